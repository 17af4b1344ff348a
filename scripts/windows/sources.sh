# Debian source packages of the third-party libraries: deb-src entry, download, unpack with the Debian
# patches applied. Sources go to build-windows/sources/, never into the repository.

# apt's configured indexes as apt itself reads them (deb822 or one-line files, wherever APT_CONFIG
# points): lines "<deb|deb-src> <uri> <suite>".
apt_index_targets() {
  apt-get indextargets --no-release-info --format '$(TARGET_OF) $(REPO_URI) $(RELEASE)' | sort -u
}

# Adds a deb-src entry for the system's Debian mirror when apt has none for this release, so that
# apt-get source works.
ensure_deb_src() {
  local codename targets mirror parts entry signed_by=""
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  targets=$(apt_index_targets)
  grep -qE "^deb-src [^ ]+ $codename\$" <<<"$targets" && return
  mirror=$(awk -v suite="$codename" '$1 == "deb" && $3 == suite {print $2; exit}' <<<"$targets")
  if [ -z "$mirror" ]; then
    echo "apt has no Debian mirror for $codename (no 'deb' source with suite $codename), so the" \
      "third-party source packages cannot be fetched: add the Debian mirror to apt's sources" >&2
    return 1
  fi
  eval "$(apt-config shell parts Dir::Etc::sourceparts/d)"
  entry=${parts%/}/quarvel-deb-src.sources
  [ -f /usr/share/keyrings/debian-archive-keyring.gpg ] &&
    signed_by="Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
  say "adding a deb-src entry for $mirror $codename ($entry)"
  printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\n%s\n' \
    "$mirror" "$codename" "$codename" "$signed_by" | write_as_needed "$entry"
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
