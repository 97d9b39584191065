#!/usr/bin/env bash
# Runs the benchmarks of a built tree and prints one table: start-up against a
# bare Qt Widgets program, screen changes, and memory over many changes.
#
#   bench/run.sh [--xvfb] [--screen WxH] [BUILD_DIR] [driver options]
#   bench/run.sh --fuori [--meter DIR] [--screen WxH] [BUILD_DIR] [options]
#
# BUILD_DIR defaults to build-bench. Everything runs on Qt's offscreen platform
# unless --xvfb is given: then on one virtual X server (xvfb-run -a) through the
# xcb platform. The screen is 1024x768 on both, as scripts/run.sh uses.
# Driver options: --runs N, --trips N, --warmup N, --per-screen N, --button NAME,
# --verbose (see bench/driver.cpp).
#
# --fuori times the screens from outside instead, as the pupil sees them: the
# program on Xvfb (1920x1080 unless --screen), without its accessibility bridge,
# every menu button clicked through XTEST by the meter's changemeter, beside its
# flipper floor (see bench/misura_fuori.cpp; options --rounds N, --floor N,
# --settle-ms N, --only A,B for some exercise screens). The meter tools are built from --meter DIR's sources (default
# ../shared/tools/meter beside the repository) into BUILD_DIR/meter, after
# installing their X11 libraries with apt-get when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

xvfb=0
fuori=0
schermo=
meter=../shared/tools/meter
while (($#)); do
  case "$1" in
    --xvfb) xvfb=1; shift ;;
    --fuori) fuori=1; shift ;;
    --meter) meter=$2; shift 2 ;;
    --screen) schermo=$2; shift 2 ;;
    *) break ;;
  esac
done
build=build-bench
if (($#)) && [[ "$1" != --* ]]; then
  build=$1
  shift
fi

if [ -z "$schermo" ]; then
  if ((fuori)); then schermo=1920x1080; else schermo=1024x768; fi
fi
driver="$build/bench/bench_driver"
((fuori)) && driver="$build/bench/bench_misura_fuori"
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

if ((fuori)); then
  pacchetti=(libx11-dev libxdamage-dev libxfixes-dev libxtst-dev xvfb xauth)
  mancanti=()
  for p in "${pacchetti[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || mancanti+=("$p")
  done
  if ((${#mancanti[@]})); then
    echo "run.sh: installing ${mancanti[*]} for the meter" >&2
    apt-get install -y --no-install-recommends "${mancanti[@]}" >&2
  fi
  strumenti="$build/meter"
  if [ ! -x "$strumenti/changemeter" ] || [ ! -x "$strumenti/flipper/flipper" ]; then
    if [ ! -x "$meter/build.sh" ]; then
      echo "run.sh: no meter sources in $meter (give --meter DIR)" >&2
      exit 1
    fi
    "$meter/build.sh" "$(realpath -m "$strumenti")" >&2
  fi
  echo "run.sh: from outside, xcb on Xvfb ${schermo}x24 (xvfb-run -a), QT_ACCESSIBILITY=0" >&2
  export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=0
  xvfb-run -a -s "-screen 0 ${larghezza}x${altezza}x24" "$driver" --meter "$(realpath "$strumenti")" "$@"
elif ((xvfb)); then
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
