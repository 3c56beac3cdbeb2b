#!/usr/bin/env bash
# The libraries' graph as the build checks it (cmake/CheckLayers.cmake): the
# sources as they are pass; one include reaching up, or a graph with a cycle,
# fails with the file and the include named.
#
# usage: layers-test.sh SOURCE_ROOT LAYERS_FILE
set -euo pipefail

root="$1"
layers="$2"
check="$root/cmake/CheckLayers.cmake"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() { printf 'FAIL: %s\n' "$*" >&2; failures=$((failures + 1)); }

run_check() { cmake -DSOURCE_DIR="$1" -DLAYERS_FILE="$2" -P "$check" >"$scratch/out" 2>&1; }

run_check "$root/src" "$layers" || { cat "$scratch/out" >&2; fail "the sources as they are were refused"; }

# A core header that includes the engine.
cp -r "$root/src" "$scratch/src"
printf '#include "engine/DownloadJob.h"\n' >>"$scratch/src/core/DownloadRequest.h"
if run_check "$scratch/src" "$layers"; then
    fail "core including the engine passed"
elif ! grep -q 'core/DownloadRequest.h: #include "engine/DownloadJob.h"' "$scratch/out"; then
    cat "$scratch/out" >&2
    fail "the refusal does not name the file and its include"
fi

# A headless library that includes the window.
cp "$root/src/core/DownloadRequest.h" "$scratch/src/core/DownloadRequest.h"
printf '#include "ui/shell/MainWindow.h"\n' >>"$scratch/src/engine/DownloadJob.h"
run_check "$scratch/src" "$layers" && fail "the engine including the window passed"

# A graph that loops.
sed 's/^core:.*/core: engine/' "$layers" >"$scratch/looping.txt"
if run_check "$root/src" "$scratch/looping.txt"; then
    fail "a graph with a cycle passed"
elif ! grep -q 'cycle' "$scratch/out"; then
    cat "$scratch/out" >&2
    fail "the refusal of a cycle does not say so"
fi

exit $((failures > 0))
