#!/usr/bin/env bash
# Builds the core's fuzz harnesses with clang and libFuzzer and runs each for
# the given number of seconds (default 600), one after the other, starting
# from the committed corpus. New inputs go to build-fuzz/corpus/NAME; a broken
# property or a sanitizer report stops that harness and leaves its input as
# build-fuzz/crash-*. Usage: scripts/fuzz.sh [seconds] [harness...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREZUR_FUZZ=ON
cmake --build build-fuzz -j "$(nproc)"

harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=($(cd fuzz && ls -- *Fuzz.cpp | sed 's/\.cpp$//'))
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for name in "${harnesses[@]}"; do
  mkdir -p "build-fuzz/corpus/$name"
  echo "== $name, ${seconds} s"
  if ! (cd build-fuzz && "./fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
          -max_len=4096 "corpus/$name" "../fuzz/corpus/$name" 2>&1 | tail -n 12); then
    status=1
  fi
done
exit $status
