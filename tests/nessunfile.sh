#!/usr/bin/env bash
# Runs the program with empty home, configuration, cache and data folders and
# checks that they stay empty: it writes nothing but its single-copy lock, in the
# runtime folder.
set -euo pipefail
programma="$1"
radice="$(mktemp -d)"
trap 'rm -rf "$radice"' EXIT
mkdir -p "$radice"/{home,config,cache,data,state,runtime,tmp}
chmod 700 "$radice/runtime"

env -i PATH="$PATH" HOME="$radice/home" XDG_CONFIG_HOME="$radice/config" XDG_CACHE_HOME="$radice/cache" \
  XDG_DATA_HOME="$radice/data" XDG_STATE_HOME="$radice/state" XDG_RUNTIME_DIR="$radice/runtime" \
  TMPDIR="$radice/tmp" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
  LSAN_OPTIONS="${LSAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
  "$programma" &
pid=$!
# Long enough for the start screen to be built and painted, even under the sanitizers.
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
  echo "the program ended by itself" >&2
  exit 1
fi
ls -la "$radice/runtime"
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true

scritti=$(find "$radice"/{home,config,cache,data,state,tmp} -mindepth 1 | sed "s|^$radice/||")
if [ -n "$scritti" ]; then
  echo "the program wrote:" >&2
  echo "$scritti" >&2
  exit 1
fi
# Only the lock, which records the program's process.
altro=$(find "$radice/runtime" -mindepth 1 ! -name 'virgolandia*.lock' | sed "s|^$radice/||")
if [ -n "$altro" ]; then
  echo "the program wrote in the runtime folder:" >&2
  echo "$altro" >&2
  exit 1
fi
echo "no file written but the lock"
