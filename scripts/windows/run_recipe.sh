#!/usr/bin/env bash
# Builds one library recipe for one triple into a prefix: run_recipe.sh <triple> <recipe> <prefix>.
# Its own process, so that any failing step stops it whatever context its caller runs it in.
source "$(dirname "$0")/../lib/steps.sh"
source "$(dirname "$0")/common.sh"
source "$WINDOWS_SCRIPTS/sources.sh"
source "$WINDOWS_SCRIPTS/recipe_tools.sh"
TRIPLE=$1
PREFIX=$3
source "$WINDOWS_SCRIPTS/recipes/$2.sh"
SRC=$("${RECIPE_FETCH:-fetch_source}" "$RECIPE_PACKAGE")
BUILD=$OUT/thirdparty-build/$TRIPLE/$2
rm -rf "$BUILD" && mkdir -p "$BUILD"
build_recipe
