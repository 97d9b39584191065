#!/usr/bin/env bash
# The listening tool's reading of Orca's log: every phrase Orca spoke, after the
# step that made it, one a line, a text of several lines (a message box's) whole.
set -euo pipefail
lettore="$1"
cartella="$(mktemp -d)"
trap 'rm -rf "$cartella"' EXIT
cat >"$cartella/passi.log" <<'LOG'
MARK Tab
05:04:53.361311301
MARK space
05:04:56.566335241
MARK end
05:05:07.845119464
LOG
# As Orca 43 writes it, continuation lines indented.
cat >"$cartella/orca.log" <<'LOG'
05:04:53.512000 - INFO: Looking at [push button | Conferma] from [application | virgolandia-ascolto]
05:04:53.520411 - SPEECH OUTPUT: 'tab ' {'established': False}
05:04:53.602317 - SPEECH OUTPUT: 'Conferma push button.'{'established': False}
05:04:53.602400 - TOTAL PROCESSING TIME: 0.0012
05:04:57.204716 - SPEECH OUTPUT: 'alert Virgolandia.'{'established': False}
05:04:57.204853 - SPEECH OUTPUT: '0,3 è maggiore di 0,25.
                  Premi il bottone Ricomincia e riprova.'{'established': False}
05:04:57.205559 - ORCA: Region of interest: [alert | Virgolandia] (0, 0)
05:04:57.301002 - SPEECH OUTPUT: 'OK push button.'{'established': False}
05:05:12.374315 - SPEECH OUTPUT: 'left shift ' {'established': False}
LOG
atteso="# Tab
tab 
Conferma push button.
# space
alert Virgolandia.
0,3 è maggiore di 0,25. Premi il bottone Ricomincia e riprova.
OK push button."
letto="$(python3 "$lettore" "$cartella/orca.log" "$cartella/passi.log")"
if [ "$letto" != "$atteso" ]; then
  diff <(echo "$atteso") <(echo "$letto") || true
  exit 1
fi
echo "read as Orca spoke it"
