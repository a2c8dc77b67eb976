#!/usr/bin/env bash
# Installs what is missing, builds and starts Trazel. Arguments go to the program
# (a design file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/src/trazel "$@"
