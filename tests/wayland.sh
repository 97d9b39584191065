#!/usr/bin/env bash
# Runs a test executable on Qt's Wayland platform, under a headless weston of
# its own (its own runtime folder and socket), and stops the compositor after.
set -euo pipefail
eseguibile=$1
shift

cartella=$(mktemp -d)
chmod 700 "$cartella"
export XDG_RUNTIME_DIR=$cartella
presa=virgolandia-prova
weston --backend=headless-backend.so --socket="$presa" --width=1024 --height=768 \
  --shell=kiosk-shell.so --idle-time=0 --no-config --log="$cartella/weston.log" &
compositore=$!
trap 'kill "$compositore" 2>/dev/null; wait "$compositore" 2>/dev/null; rm -rf "$cartella"' EXIT

for _ in $(seq 100); do
  [ -S "$cartella/$presa" ] && break
  if ! kill -0 "$compositore" 2>/dev/null; then
    echo "weston did not start:" >&2
    cat "$cartella/weston.log" >&2
    exit 1
  fi
  sleep 0.1
done
[ -S "$cartella/$presa" ] || { echo "weston opened no socket" >&2; exit 1; }

WAYLAND_DISPLAY=$presa QT_QPA_PLATFORM=wayland "$eseguibile" "$@"
