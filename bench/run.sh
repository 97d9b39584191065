#!/usr/bin/env bash
# Runs the benchmarks of a built tree and prints one table: start-up against a
# bare Qt Widgets program, screen changes, and memory over many changes.
#
#   bench/run.sh [--xvfb] [--screen WxH] [BUILD_DIR] [driver options]
#
# BUILD_DIR defaults to build-bench. Everything runs on Qt's offscreen platform
# unless --xvfb is given: then on one virtual X server (xvfb-run -a) through the
# xcb platform. The screen is 1024x768 on both, as scripts/run.sh uses.
# Driver options: --runs N, --trips N, --warmup N, --per-screen N, --button NAME,
# --verbose (see bench/driver.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."

xvfb=0
schermo=1024x768
while (($#)); do
  case "$1" in
    --xvfb) xvfb=1; shift ;;
    --screen) schermo=$2; shift 2 ;;
    *) break ;;
  esac
done
build=build-bench
if (($#)) && [[ "$1" != --* ]]; then
  build=$1
  shift
fi

driver="$build/bench/bench_driver"
if [ ! -x "$driver" ]; then
  echo "run.sh: $driver is missing; build it first:" >&2
  echo "  cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build $build" >&2
  exit 1
fi
tipo=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
if [ "$tipo" != Release ]; then
  echo "run.sh: warning: $build is a '${tipo:-no type}' build; only a Release build gives meaningful figures." >&2
fi
if grep -q '^VIRGOLANDIA_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "run.sh: warning: $build is built with sanitizers; its figures are not the program's." >&2
fi

larghezza=${schermo%x*}
altezza=${schermo#*x}
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
# Without it Qt warns at every start, and the warning costs time in both programs.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$lavoro/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
# The user's style or scale settings would change what is painted.
unset QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORMTHEME

if ((xvfb)); then
  echo "run.sh: platform xcb on Xvfb ${schermo}x24 (xvfb-run -a)" >&2
  export QT_QPA_PLATFORM=xcb
  xvfb-run -a -s "-screen 0 ${larghezza}x${altezza}x24" "$driver" "$@"
else
  echo "run.sh: platform offscreen, screen $schermo" >&2
  cat >"$lavoro/offscreen.json" <<EOF
{ "screens": [ { "name": "bench", "x": 0, "y": 0, "width": $larghezza, "height": $altezza,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
EOF
  export QT_QPA_PLATFORM="offscreen:configfile=$lavoro/offscreen.json"
  # The offscreen plugin would otherwise look for an X display to make GL contexts.
  export QT_QPA_OFFSCREEN_NO_GLX=1
  "$driver" "$@"
fi
