#!/usr/bin/env bash
# The checking build: everything built with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# into build-sanitize/, the whole test suite run there (the first report fails its test), then every fuzz
# harness for a while (scripts/fuzz.sh).
#   scripts/sanitize.sh [SECONDS]   seconds a fuzz harness, 30 when not given; 0 runs no fuzzing
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-sanitize"
seconds=${1:-30}

# What the program needs (and its normal build), then the compiler with the sanitizer and fuzzer runtimes.
"$root/scripts/setup.sh"
missing=()
for package in clang libclang-rt-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if ((${#missing[@]})); then
  echo "sanitize: installing ${missing[*]}" >&2
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVO_SANITIZE=ON \
    -DORVO_CLIP_TOP=2000 >&2
fi
cmake --build "$build" -j "$(nproc)" >&2

source "$root/scripts/sanitizer-options.sh"
export QT_QPA_PLATFORM=offscreen
echo "sanitize: the test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
(cd "$build" && ctest --output-on-failure -j "$(nproc)")

if [ "$seconds" -gt 0 ]; then
  "$root/scripts/fuzz.sh" "$seconds"
fi
