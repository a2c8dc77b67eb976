#!/usr/bin/env bash
# Builds the core and its tests with the address and undefined-behaviour
# sanitizers and the standard library's assertions, in build-sanitize/, and
# runs them. No Qt: the windows are left to scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAZEL_GUI=OFF -DTRAZEL_SANITIZE=ON \
      -DTRAZEL_WERROR=ON "$@" >/dev/null
cmake --build build-sanitize -j"$(nproc)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir build-sanitize --output-on-failure --timeout 600 -j"$(nproc)"
