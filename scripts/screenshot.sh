#!/usr/bin/env bash
# Makes docs/main-window.png: starts the dictionary on a virtual X screen and grabs its window.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
if ! command -v import >/dev/null || ! command -v xwininfo >/dev/null; then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends imagemagick x11-utils >&2
fi
out=${1:-$root/docs/main-window.png}
mkdir -p "$(dirname "$out")"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" & program=$!
  for _ in $(seq 50); do
    xwininfo -name "Orvo e-Dictionary" >/dev/null 2>&1 && break
    sleep 0.2
  done
  sleep 1
  /usr/bin/import -window "$(xwininfo -name "Orvo e-Dictionary" | awk "/Window id:/ {print \$4}")" "$2"
  kill $program' _ "$root/build/orvo-dictionary" "$out"
echo "$out"
