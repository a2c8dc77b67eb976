#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test headless.
# Warnings fail the build here so that CI, which runs this script, lets no new one land.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh -DTRAZEL_WERROR=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --timeout 300 -j"$(nproc)"
