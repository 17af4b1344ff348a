#!/usr/bin/env bash
# scripts/build-windows's deb-src step against the apt layouts a machine may have: apt reads each
# fixture (through APT_CONFIG) as it reads the system's, and the step must add one deb-src entry for
# the Debian mirror, add none when one is there, and stop with a clear error when there is no mirror.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../../.." && pwd)
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The source texts the cases combine.
declare -A text=(
  [deb822_main]="Types: deb
URIs: http://mirror.example/debian
Suites: $codename $codename-updates
Components: main"
  [deb822_with_src]="Types: deb deb-src
URIs: http://mirror.example/debian
Suites: $codename
Components: main"
  [deb822_security]="Types: deb
URIs: http://mirror.example/debian-security
Suites: $codename-security
Components: main"
  [one_line_main]="deb http://mirror.example/debian $codename main"
  [one_line_src]="deb-src http://mirror.example/debian $codename main"
)

# Makes an apt configuration under $work/<case> whose sources are the given deb822 and one-line texts.
make_fixture() {
  local root=$work/$1
  mkdir -p "$root/etc/apt/sources.list.d" "$root/etc/apt/apt.conf.d" "$root/state/lists/partial" "$root/cache"
  [ -z "$2" ] || printf '%s\n' "$2" >"$root/etc/apt/sources.list.d/debian.sources"
  [ -z "$3" ] || printf '%s\n' "$3" >"$root/etc/apt/sources.list"
  printf 'Dir::Etc "%s/etc/apt";\nDir::State "%s/state";\nDir::Cache "%s/cache";\n' "$root" "$root" "$root" \
    >"$root/apt.conf"
}

# Runs the step on one fixture; prints its exit status and output.
run_step() {
  APT_CONFIG=$work/$1/apt.conf bash -c '
    source "$0/scripts/lib/steps.sh"
    source "$0/scripts/windows/common.sh"
    source "$0/scripts/windows/sources.sh"
    ensure_deb_src' "$repo" >"$work/$1.out" 2>&1 && echo 0 || echo $?
}

fail() { echo "FAIL $1: $2"; sed 's/^/    /' "$work/$1.out"; failures=$((failures + 1)); }

# case, deb822 text, one-line text, expected: "adds" (a deb-src entry for the mirror), "keeps" or "error"
while IFS='|' read -r name deb822 one_line expected; do
  make_fixture "$name" "${deb822:+${text[$deb822]}}" "${one_line:+${text[$one_line]}}"
  status=$(run_step "$name")
  added=$work/$name/etc/apt/sources.list.d/quarvel-deb-src.sources
  case $expected in
    adds)
      [ "$status" = 0 ] || { fail "$name" "exited with $status"; continue; }
      [ -f "$added" ] || { fail "$name" "added no deb-src entry"; continue; }
      targets=$(APT_CONFIG=$work/$name/apt.conf apt-get indextargets --no-release-info \
        --format '$(TARGET_OF) $(REPO_URI) $(RELEASE)')
      grep -qx "deb-src http://mirror.example/debian/ $codename" <<<"$targets" ||
        { fail "$name" "apt does not read a deb-src entry for the mirror: $targets"; continue; } ;;
    keeps)
      [ "$status" = 0 ] || { fail "$name" "exited with $status"; continue; }
      [ ! -e "$added" ] || { fail "$name" "added an entry where one was"; continue; } ;;
    error)
      [ "$status" != 0 ] || { fail "$name" "succeeded without a Debian mirror"; continue; }
      grep -q "no Debian mirror" "$work/$name.out" || { fail "$name" "no clear error"; continue; } ;;
  esac
  echo "ok   $name"
done <<'CASES'
deb822_only|deb822_main||adds
one_line_only||one_line_main|adds
both|deb822_security|one_line_main|adds
deb_src_in_deb822|deb822_with_src||keeps
deb_src_one_line|deb822_main|one_line_src|keeps
no_debian_mirror|deb822_security||error
CASES
exit $((failures > 0))
