#!/usr/bin/env bash
# Runs one cross-built Windows program under Wine, as CTest's emulator: the
# program's exit code is Wine's.
set -euo pipefail
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
exec wine "$@"
