#!/usr/bin/env bash
# Start-up of the program against a bare Qt window, both timed the same way from
# outside: the shared startmeter on one Xvfb at 1920x1080 (first map, first
# paint, settled, peak memory), the programs taking turns, without the
# accessibility bridge.
#
#   bench/avvio_fuori.sh [--runs N] [--meter DIR] [PROGRAM...]
#
# PROGRAM defaults to build-bench/virgolandia (a Release build); several programs
# (two builds of it, say) take turns with the bare window in every round. N runs
# of each (20) after one discarded round (page cache, font cache). DIR
# (../shared/tools/meter) holds startmeter.c and baseline/, built here with the
# system's Qt into build-bench/meter-avvio.
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
giri=20
meter=$radice/../shared/tools/meter
while (($#)); do
  case "$1" in
    --runs) giri=$2; shift 2 ;;
    --meter) meter=$2; shift 2 ;;
    *) break ;;
  esac
done
programmi=("$@")
((${#programmi[@]})) || programmi=("$radice/build-bench/virgolandia")
for p in "${programmi[@]}"; do
  [ -x "$p" ] || { echo "avvio_fuori.sh: $p is missing" >&2; exit 1; }
done

banco=$radice/build-bench/meter-avvio
mkdir -p "$banco"
[ -x "$banco/startmeter" ] || cc -O2 -o "$banco/startmeter" "$meter/startmeter.c" -lX11 -lXdamage -lXfixes
if [ ! -x "$banco/baseline/baseline" ]; then
  cmake -S "$meter/baseline" -B "$banco/baseline" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$banco/baseline" >/dev/null
fi

lavoro=$(mktemp -d)
schermo=:$((150 + RANDOM % 40))
Xvfb "$schermo" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$lavoro"' EXIT
export DISPLAY=$schermo QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=0
export XDG_RUNTIME_DIR="$lavoro/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORMTHEME
sleep 1

risultati=$banco/avvio.txt
: > "$risultati"
carico=$(cut -d' ' -f1-3 /proc/loadavg)
for i in $(seq 0 "$giri"); do
  for p in "$banco/baseline/baseline" "${programmi[@]}"; do
    riga=$("$banco/startmeter" --settle-ms 500 --timeout-s 30 --changed-px 50 -- "$p" 2>/dev/null)
    # The meter ends the program with a signal: its lock file is left behind.
    rm -f "$XDG_RUNTIME_DIR"/virgolandia*.lock
    if ((i > 0)); then
      echo "prog=$(basename "$p") $riga" >> "$risultati"
    fi
  done
done
echo "avvio_fuori.sh: $giri runs each, xcb on Xvfb 1920x1080, load average $carico at the start, $(cut -d' ' -f1-3 /proc/loadavg) at the end"
nomi=()
for p in "${programmi[@]}"; do nomi+=("$(basename "$p")"); done
"$radice/bench/mediane.py" "$risultati" baseline "${nomi[@]}"
