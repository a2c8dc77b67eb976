#!/usr/bin/env bash
# Builds the fuzz targets (the `fuzz` preset, clang) and runs each named target,
# or every one, for SECONDS (60 unless given) over its starting inputs: the
# reference cases' design files and fuzz/semillas/<target>/. What a run finds
# stays in build-fuzz/corpus/<target>/ for the next one; a crash leaves its
# input as build-fuzz/<target>-crash-* (or leak-, timeout-, oom-) and stops the
# script.
#   scripts/fuzz.sh [SECONDS [TARGET...]]
#   scripts/fuzz.sh --compile   # compile the targets' own sources only, a quick check
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz >/dev/null
if [ "${1:-}" = "--compile" ]; then
  exec cmake --build --preset fuzz-sources -j"$(nproc)"
fi
segundos=${1:-60}
shift || true
cmake --build --preset fuzz -j"$(nproc)"

objetivos=("$@")
if ((${#objetivos[@]} == 0)); then
  for f in fuzz/*.cpp; do objetivos+=("$(basename "$f" .cpp)"); done
fi
for t in "${objetivos[@]}"; do
  corpus=build-fuzz/corpus/$t
  mkdir -p "$corpus"
  case $t in
    diseno) casos=tests/cases/dwelling ;;
    diseno_edificio) casos=tests/cases/building ;;
    *) casos= ;;
  esac
  if [ -n "$casos" ]; then
    for f in "$casos"/*/design.tz1; do cp "$f" "$corpus/$(basename "$(dirname "$f")")"; done
  fi
  if [ -d "fuzz/semillas/$t" ]; then cp fuzz/semillas/"$t"/* "$corpus"/; fi
  echo "== $t, ${segundos} s"
  # A target that will not start, or stops on an input, ends the script even
  # when it leaves no input behind.
  registro=build-fuzz/$t.log
  estado=0
  build-fuzz/fuzz/trazel_fuzz_"$t" "$corpus" -max_total_time="$segundos" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/"$t"- >"$registro" 2>&1 || estado=$?
  grep -E '^(stat::number_of_executed_units|stat::new_units_added|==[0-9]+==|SUMMARY|artifact_prefix)' \
    "$registro" || true
  for clase in crash leak timeout oom; do
    if compgen -G "build-fuzz/$t-$clase-*" >/dev/null; then
      echo "$t: inputs that fail in build-fuzz/$t-$clase-*" >&2
      exit 1
    fi
  done
  if ((estado != 0)); then
    tail -n 20 "$registro" >&2
    echo "$t: the fuzzer stopped with status $estado (build-fuzz/$t.log)" >&2
    exit 1
  fi
done
