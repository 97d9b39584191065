#!/usr/bin/env bash
# Runs one cross-built Windows program under Wine, as CTest's emulator: the
# program's exit code is Wine's.
set -euo pipefail
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
programma=$1
shift

# Wine does not hand QT_* variables on to Windows programs: a batch file sets
# them again inside Windows, then starts the program.
lotto=$(mktemp --suffix=.bat)
rapporto=""
trap 'rm -f "$lotto" ${rapporto:+"$rapporto"}' EXIT
{
  while IFS='=' read -r nome valore; do
    printf '@set %s=%s\r\n' "$nome" "$valore"
  done < <(env | grep -E '^QT_[A-Z_]+=' || true)
  riga="@\"$(winepath -w "$programma")\""
  # A test's report, which Wine does not bring back on standard output here,
  # is written to a file and shown when the test ends.
  case "$(basename "$programma")" in
    tst_*)
      rapporto=$(mktemp)
      riga+=" -o \"$(winepath -w "$rapporto")\",txt"
      ;;
  esac
  for a in "$@"; do
    riga+=" \"$a\""
  done
  printf '%s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$riga"
} > "$lotto"
set +e
wine cmd /c "$(winepath -w "$lotto")"
stato=$?
set -e
[ -n "$rapporto" ] && cat "$rapporto"
exit "$stato"
