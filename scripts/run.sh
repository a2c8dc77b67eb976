#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests and tools) and
# starts it. Arguments go to the program (a design file to open). With no
# display the program says so in one line and ends with 1.
set -euo pipefail
cd "$(dirname "$0")/.."
TRAZEL_TARGET=trazel scripts/setup.sh
exec build/src/trazel "$@"
