#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors (and the benchmarks)
# and runs every test headless. Warnings fail the build here so that CI, which
# runs this script, lets no new one land.
set -euo pipefail
cd "$(dirname "$0")/.."
TRAZEL_PRESET=werror scripts/setup.sh "$@"
ctest --preset werror -j"$(nproc)"
