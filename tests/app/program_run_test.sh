#!/bin/sh
# The built qel starts with its main window, and a termination signal ends it through the
# ordinary exit: status 0 and "Qel.ini" written into the start folder. What a killed save left
# in the start folder is cleared at the start; other files stay.
set -eu
program=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
echo "half a save" >Qel.ini.qeltmp-2147483647-a1B2c3
echo "someone's" >notes.txt
QT_QPA_PLATFORM=offscreen "$program" &
pid=$!
# The program catches SIGTERM once its windows are built; wait for that (up to 60 s).
caught=0
for _ in $(seq 600); do
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
  if [ $(( 0x${mask:-0} & 0x4000 )) -ne 0 ]; then caught=1; break; fi
  kill -0 "$pid" 2>/dev/null || { echo "qel ended before its window was up"; exit 1; }
  sleep 0.1
done
[ "$caught" -eq 1 ] || { echo "qel did not come up within 60 s"; exit 1; }
[ ! -e Qel.ini.qeltmp-2147483647-a1B2c3 ] || { echo "a stale temporary file stayed"; exit 1; }
[ -f notes.txt ] || { echo "the start removed a file of the user's"; exit 1; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "qel exited with status $status"; exit 1; }
[ -f Qel.ini ] || { echo "qel wrote no Qel.ini at exit"; exit 1; }
grep -q '^Name=QEL' Qel.ini || { echo "Qel.ini has no program stamp"; exit 1; }
echo "qel started, showed its window and exited cleanly"
