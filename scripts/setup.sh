#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build Trazel, configures the build
# in build/ with the CMake preset TRAZEL_PRESET (plain unless set; scripts/test.sh
# sets werror) and builds it: everything, or only the target TRAZEL_TARGET names
# (scripts/run.sh: the program). Arguments are passed on to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

# poppler-utils: the printing tests read the printed PDF pages back as a reader would.
# qt6-translations-l10n: Qt's own Spanish texts (standard buttons, file and print dialogs).
# libssl-dev: the update checks signatures and hashes with OpenSSL.
# openssl, python3: the update tests make a certificate and keys and serve an
# edition over https on the loopback address.
# binutils-mingw-w64-x86-64: the version-information tests build real Windows
# executables at test time.
# qt6-svg-dev: the program's own icons are SVG drawings.
# locales: a Spanish locale with a decimal comma (es_ES.UTF-8, generated below)
# so the test that number output ignores the user's locale really runs.
# libbenchmark-dev: the benchmarks (bench/), built and given one short run with
# the tests so they keep compiling and measuring.
# clang, libclang-rt-dev: the fuzz targets (libFuzzer and clang's sanitizer
# runtimes), which CI builds and runs briefly.
# ccache: a rebuild compiles only what changed (the build uses it when present).
packages=(build-essential cmake libgtest-dev libgmock-dev qt6-base-dev qt6-multimedia-dev poppler-utils
          qt6-translations-l10n libssl-dev openssl python3 binutils-mingw-w64-x86-64 qt6-svg-dev locales
          libbenchmark-dev clang libclang-rt-dev ccache)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

if ! locale -a 2>/dev/null | grep -qix 'es_ES.utf-\?8'; then
  if [ "$(id -u)" -eq 0 ]; then
    sed -i 's/^# *\(es_ES.UTF-8 UTF-8\)/\1/' /etc/locale.gen 2>/dev/null || true
    grep -q '^es_ES.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'es_ES.UTF-8 UTF-8' >>/etc/locale.gen
    locale-gen >/dev/null
  else
    echo "The es_ES.UTF-8 locale is missing. Run as root:" >&2
    echo "  sed -i 's/^# *es_ES.UTF-8 UTF-8/es_ES.UTF-8 UTF-8/' /etc/locale.gen && locale-gen" >&2
  fi
fi

preset=${TRAZEL_PRESET:-plain}
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)" ${TRAZEL_TARGET:+--target "$TRAZEL_TARGET"}
