#!/usr/bin/env bash
# The first run of a fresh clone, as a new user meets it: `./revod FILE` builds the module, then
# validates. Clones this checkout's HEAD into a temporary folder, runs it there without the
# compiler cache, and prints the wall and CPU time with the machine's load before and after.
#
# Usage: bench/first_run.sh [FILE.pdf]   (default: a file of ../shared/realworld)
# The Debian packages are installed first (scripts/setup), outside the measurement.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
file=$(realpath "${1:-$root/../shared/realworld/brewtarget__manual-en.pdf}")
"$root/scripts/setup"
clone=$(mktemp -d)
trap 'rm -rf "$clone"' EXIT
git clone -q "$root" "$clone/revod"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
TIMEFORMAT="wall: %R s; cpu: %U s user, %S s system"
time CCACHE_DISABLE=1 "$clone/revod/revod" --profile 1b "$file" >/dev/null || [ $? -eq 2 ]
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
