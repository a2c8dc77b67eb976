#!/usr/bin/env bash
# Builds the core and its tests with the address and undefined-behaviour
# sanitizers and the standard library's assertions, in build-sanitize/, and
# runs them. No Qt: the windows are left to scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
# The sanitizers' options are the preset's (CMakePresets.json).
cmake --preset sanitize "$@" >/dev/null
cmake --build --preset sanitize -j"$(nproc)"
ctest --preset sanitize -j"$(nproc)"
