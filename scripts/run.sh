#!/usr/bin/env bash
# Sets up, builds a Release program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
# Only the program and its sound module: tests, gallery and benchmarks are not needed to run it.
cmake --build "$build" --parallel --target virgolandia

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display here; starting Virgolandia on a virtual X screen (xvfb-run)." >&2
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$build/virgolandia"
fi
exec "$build/virgolandia"
