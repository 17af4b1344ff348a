# Debian source packages of the third-party libraries: deb-src entry, download, unpack with the Debian
# patches applied. Sources go to build-windows/sources/, never into the repository.

# Adds a deb-src entry for the system's Debian mirror when apt has none, so that apt-get source works.
ensure_deb_src() {
  grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/ && return
  local mirror codename
  mirror=$(grep -hsE '^(URIs:|deb )' /etc/apt/sources.list.d/*.sources /etc/apt/sources.list \
    | grep -oE 'https?://[^ ]*debian/?' | grep -v security | head -n1)
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  say "adding a deb-src entry for ${mirror:-http://deb.debian.org/debian} $codename"
  printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: %s\n' \
    "${mirror:-http://deb.debian.org/debian}" "$codename" "$codename" \
    /usr/share/keyrings/debian-archive-keyring.gpg \
    | as_root tee /etc/apt/sources.list.d/quarvel-deb-src.sources >/dev/null
}

# Reads, once per run (apt takes a second a call), where each source package's files are:
# lines "'URI' file size SHA256:hash". Updates apt's lists when they lack the packages.
load_source_index() {
  local packages
  ensure_deb_src
  packages=$(recipe_packages)
  # shellcheck disable=SC2086 # one word per package
  SOURCE_INDEX=$(apt-get source --print-uris -q $packages 2>/dev/null) || {
    as_root apt-get update -q
    SOURCE_INDEX=$(apt-get source --print-uris -q $packages)
  }
}

source_uris() { grep "^'[^']*' $1_" <<<"$SOURCE_INDEX"; }

# The Debian version of the source package apt would fetch, e.g. 1.3.5-3.
source_version() {
  source_uris "$1" | awk '{print $2}' | grep '\.dsc$' | sed -E 's/^[^_]*_(.*)\.dsc$/\1/'
}

# Downloads and unpacks a source package with its Debian patches; prints the unpacked tree.
fetch_source() {
  local package=$1 version dir
  version=$(source_version "$package")
  dir=$SOURCES/$package
  if [ ! -f "$dir/$version/.unpacked" ]; then
    mkdir -p "$dir" && rm -rf "${dir:?}/$version"
    (cd "$dir" && apt-get source --download-only -q "$package" >/dev/null 2>&1 &&
      dpkg-source -q -x "${package}_$version.dsc" "$version" >/dev/null) ||
      { echo "could not fetch and unpack $package $version" >&2; return 1; }
    touch "$dir/$version/.unpacked"
  fi
  echo "$dir/$version"
}

# For a package whose Debian part is missing on the mirror: downloads its original tarball from the
# mirror's pool by URL, checks its hash and unpacks it; prints the unpacked tree.
fetch_original_tarball() {
  local package=$1 uri file hash dir
  read -r uri file _ hash < <(source_uris "$package" | grep '\.orig\.tar\.')
  dir=$SOURCES/$package/${file%.orig.tar.*}
  if [ ! -f "$dir/.unpacked" ]; then
    mkdir -p "$dir"
    [ -f "$SOURCES/$package/$file" ] ||
      /usr/lib/apt/apt-helper -q download-file "${uri//\'/}" "$SOURCES/$package/$file" "$hash" >/dev/null
    tar -xf "$SOURCES/$package/$file" -C "$dir" --strip-components=1
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}
