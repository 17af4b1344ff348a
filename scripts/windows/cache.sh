# A cache of built third-party prefixes outside the clone, so that a fresh clone on the same machine
# (as CI's is) copies them instead of building again. Entries are keyed by everything that shapes them.
CACHE_DIR=${XDG_CACHE_HOME:-$HOME/.cache}/quarvel/windows-thirdparty

# What shapes a triple's prefix: the recipes and their shared steps, the toolchain file, the source
# package versions and the compilers.
prefix_key() {
  local triple=$1 recipe
  {
    cat "$WINDOWS_SCRIPTS/recipe_tools.sh" "$(toolchain_file "$triple")"
    for recipe in "${RECIPES[@]}"; do
      cat "$WINDOWS_SCRIPTS/recipes/$recipe.sh"
      (source "$WINDOWS_SCRIPTS/recipes/$recipe.sh" && echo "$RECIPE_PACKAGE $(source_version "$RECIPE_PACKAGE")")
    done
    "$triple-gcc-posix" --version | head -n1
    cmake --version | head -n1
  } | sha256sum | cut -c1-16
}

cache_entry() { echo "$CACHE_DIR/$1-$2"; }

# Copies a cached prefix into place; fails when there is none.
restore_prefix() {
  local entry staging
  entry=$(cache_entry "$1" "$2")
  staging=$(staging_prefix "$1")
  [ -f "$entry/.complete" ] || return 1
  rm -rf "$staging" && mkdir -p "$(dirname "$staging")" && cp -a "$entry" "$staging"
  swap_in_prefix "$1"
}

# Stores a finished prefix under its key and drops the triple's entries under older keys.
save_prefix() {
  local triple=$1 key=$2 entry staging
  entry=$(cache_entry "$triple" "$key")
  staging=$CACHE_DIR/.staging-$triple-$$
  mkdir -p "$CACHE_DIR" && rm -rf "$staging"
  cp -a "$(thirdparty_prefix "$triple")" "$staging"
  find "$CACHE_DIR" -maxdepth 1 -name "$triple-*" ! -name "$triple-$key" -exec rm -rf {} +
  rm -rf "$entry" && mv "$staging" "$entry"
}
