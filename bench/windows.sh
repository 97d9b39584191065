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

"$radice/bench/mediane.py" "$risultati" baseline.exe virgolandia.exe
ls -la "$build/virgolandia-setup.exe" "$build/pacchetto/virgolandia.exe" | awk '{print $5, $9}'
