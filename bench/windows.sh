#!/usr/bin/env bash
# Start-up of the Windows program under Wine against a bare Qt window built with
# the same Qt and toolchain, both timed the same way from outside: the shared
# startmeter on Xvfb (first map, first paint, settled, peak memory), in
# interleaved runs.
#
#   bench/windows.sh BUILD-WINDOWS METER-FOLDER [RUNS]
#
# BUILD-WINDOWS is the build folder of scripts/windows.sh; METER-FOLDER holds
# startmeter.c and baseline/ (the shared meter tool).
set -euo pipefail
build=$(cd "$1" && pwd)
meter=$(cd "$2" && pwd)
giri=${3:-15}
radice=$(cd "$(dirname "$0")/.." && pwd)
qt=${VIRGOLANDIA_QT_WINDOWS:-/var/cache/virgolandia/qt-6.4.2-mingw64-static}
export WINEPREFIX=${VIRGOLANDIA_WINEPREFIX:-/var/cache/virgolandia/wine}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

banco=$build/banco
mkdir -p "$banco"
cc -O2 -o "$banco/startmeter" "$meter/startmeter.c" -lX11 -lXdamage -lXfixes
cmake -S "$meter/baseline" -B "$banco/baseline" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$radice/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_EXE_LINKER_FLAGS="-static" >/dev/null
cmake --build "$banco/baseline" >/dev/null

schermo=:$((190 + RANDOM % 50))
Xvfb "$schermo" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null; kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$schermo
sleep 1
# One Wine server for every run, started before them: each run then times the
# program, not Wine's own start.
wineserver -p
wine cmd /c exit 0 >/dev/null 2>&1 || true

risultati=$banco/avvio.txt
: > "$risultati"
for i in $(seq "$giri"); do
  for programma in "$banco/baseline/baseline.exe" "$build/pacchetto/virgolandia.exe"; do
    "$banco/startmeter" --settle-ms 700 --timeout-s 60 --changed-px 50 -- wine "$programma" |
      sed "s|^|prog=$(basename "$programma") |" >> "$risultati"
  done
done

python3 - "$risultati" <<'PY'
import re, statistics, sys
righe = [dict(re.findall(r'(\w+)=(\S+)', r)) for r in open(sys.argv[1])]
def mediana(prog, campo):
    v = [float(r[campo]) for r in righe if r.get('prog') == prog and r.get('status') == 'ok' and r.get(campo, 'NA') != 'NA']
    return (statistics.median(v), min(v), max(v), len(v)) if v else None
for campo in ('first_paint_ms', 'settled_ms', 'rss_kb'):
    b, p = mediana('baseline.exe', campo), mediana('virgolandia.exe', campo)
    if b and p:
        print(f"{campo}: bare {b[0]:.0f} ({b[1]:.0f}-{b[2]:.0f}, n={b[3]})  virgolandia {p[0]:.0f} ({p[1]:.0f}-{p[2]:.0f}, n={p[3]})  ratio {p[0]/b[0]:.2f}")
PY
ls -la "$build/virgolandia-setup.exe" "$build/pacchetto/virgolandia.exe" | awk '{print $5, $9}'
