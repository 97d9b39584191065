#!/usr/bin/env bash
# Listens to one screen with Orca as a blind pupil would: the program's real window
# on a virtual X server, the AT-SPI bus, Orca with its speech written to its debug
# log, and the keys sent through XTEST. Prints what Orca spoke, one line a phrase,
# with a "# keys" line before what each step made it say.
#
#   tools/ascolto/orca.sh [--build DIR] SCREEN "I N I N ..." STEP...
#
# The draws are pairs I N as virgolandia-ascolto takes them. A step is keys for
# xdotool ("Tab", "shift+Tab", "space", "Return", "Down"), "type:TEXT" to type, or
# "say" for Orca's "where am I" (KP_Enter); "type:" types after Ctrl+A, over
# what the box holds. Needs Xvfb, xdotool, orca, at-spi2-core.
set -u
build=build-test
if [ "${1:-}" = --build ]; then build=$2; shift 2; fi
cd "$(dirname "$0")/../.."
[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && exec dbus-run-session -- "$0" --build "$build" "$@"
schermo=$1
estrazioni=$2
shift 2

cartella=$(mktemp -d)
export XDG_RUNTIME_DIR=$cartella XDG_CONFIG_HOME=$cartella/config
# No sound card: without an output module that needs none, speech-dispatcher stops
# and Orca with it. This one runs a command instead of playing; what Orca says is
# read from its debug log.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "scritto" "sd_generic" "scritto.conf"
DefaultModule scritto
LanguageDefaultModule "it" "scritto"
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/scritto.conf" <<'CONF'
GenericExecuteSynth "printf '%s\n' \'\$DATA\' >> \$XDG_RUNTIME_DIR/parlato.txt"
AddVoice "it" "MALE1" "it"
CONF
schermo_x=:$((60 + RANDOM % 30))
export DISPLAY=$schermo_x
Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 & XPID=$!
sleep 1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LANG=C.UTF-8
export ASAN_OPTIONS=detect_leaks=0
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & BPID=$!
sleep 2
orca --debug-file="$cartella/orca.log" >/dev/null 2>&1 & OPID=$!
sleep 12
segna() { echo "MARK $*" >>"$cartella/passi.log"; date +%H:%M:%S.%N >>"$cartella/passi.log"; }
segna arrival
# shellcheck disable=SC2086
"$build/virgolandia-ascolto" "$schermo" $estrazioni >"$cartella/app.log" 2>&1 & APID=$!
sleep 6
finestra=$(xdotool search --onlyvisible --name Virgolandia | head -1)
[ -n "$finestra" ] && xdotool windowactivate "$finestra" 2>/dev/null
sleep 4
for passo in "$@"; do
  segna "$passo"
  case "$passo" in
    type:*) xdotool key ctrl+a; xdotool type --delay 120 "${passo#type:}" ;;
    say) xdotool key KP_Enter ;;
    *) xdotool key --delay 150 $passo ;;
  esac
  sleep "${PAUSA:-3}"
done
sleep 8
segna end
# Orca writes its log in blocks: Shift presses, which say nothing, push the last one out.
for _ in $(seq 20); do xdotool key shift; sleep 0.3; done
sleep 2
kill $APID $OPID $BPID $XPID 2>/dev/null
wait 2>/dev/null
# Orca's speech and our steps, in time order.
python3 tools/ascolto/parlato.py "$cartella/orca.log" "$cartella/passi.log"
[ -n "${TENERE:-}" ] && echo "kept: $cartella" || rm -rf "$cartella"
