#!/usr/bin/env bash
# Runs the fuzz harnesses of the checking build (scripts/sanitize.sh builds them), each for SECONDS, with
# its seed corpus from fuzz/corpus/<name>. New inputs are kept in build-sanitize/fuzz-corpus/<name>, not
# in the repository; an input that fails is written to build-sanitize/fuzz-findings/ and ends the run
# with a failing status. Copy a finding into fuzz/corpus/<name>/ once it is fixed: ctest then replays it.
#   scripts/fuzz.sh [SECONDS] [NAME...]     30 seconds and every harness when not given
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-sanitize"
seconds=${1:-30}
shift || true
names=("$@")
if ((${#names[@]} == 0)); then
  for source in "$root"/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    names+=("$name")
  done
fi

source "$root/scripts/sanitizer-options.sh"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/fuzz-findings"
status=0
for name in "${names[@]}"; do
  harness="$build/fuzz/fuzz_$name"
  if [ ! -x "$harness" ]; then
    echo "fuzz: $harness is not built (run scripts/sanitize.sh first)" >&2
    exit 2
  fi
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  echo "fuzz: $name for ${seconds}s"
  # One input may take at most 10 s and 2 GB; a slower or larger one is a finding too.
  if ! "$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/fuzz-findings/$name-" "$corpus" "$root/fuzz/corpus/$name" \
      > "$build/fuzz-findings/$name.log" 2>&1; then
    echo "fuzz: $name found a failing input (log: $build/fuzz-findings/$name.log)"
    tail -40 "$build/fuzz-findings/$name.log"
    status=1
  else
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$build/fuzz-findings/$name.log" | sed "s/^/  /"
  fi
done
exit $status
