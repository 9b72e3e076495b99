#!/bin/sh
# The kept session survives kill -9: the built qel runs on a virtual X display, expressions are
# typed into its input line, and it is killed with SIGKILL at varied moments, some of them in
# the middle of a session write. After every kill "Qel.ini" is still the program's, and the
# next start brings back every memory row that had reached the file before the kill, in order,
# with nothing torn or doubled.
set -eu
program=$1
kills=${2:-30}
work=$(mktemp -d)
cleanup() {
  [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
cd "$work"

command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
  echo "Xvfb and xdotool are needed"; exit 1; }
# The server picks a free display itself and writes its number once it takes connections, so
# neither another server nor a slow start can leave the program without a display. Its output
# goes nowhere, so that a display outliving this script holds no pipe of the runner. It does
# not reset when its last client leaves: a start during such a reset found no display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 400); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "FAIL: the virtual display did not start"; exit 1; }
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8

fail() {
  echo "FAIL: $*"
  kill -0 "$xvfb" 2>/dev/null || echo "(the virtual display had ended)"
  [ -f qel.log ] && cat qel.log
  [ -f Qel.ini ] && tr -d '\r' <Qel.ini | head -60
  exit 1
}

# The memory rows kept in Qel.ini, one expression a line, in row order.
kept_rows() {
  [ -f Qel.ini ] || return 0
  tr -d '\r' <Qel.ini | awk '/^\[/ { in_memory = ($0 == "[SessionMemory]") }
    in_memory && /^row-[0-9]+=/ { sub(/^row-[0-9]+=/, ""); sub(/\/\/!.*/, ""); print }'
}

# Qel.ini is whole: it carries the program's stamp, and its row count matches its rows.
check_readable() {
  [ -f Qel.ini ] || return 0
  tr -d '\r' <Qel.ini | grep -q '^Name=QEL' || fail "Qel.ini lost its stamp"
  count=$(tr -d '\r' <Qel.ini | awk '/^\[/ { in_memory = ($0 == "[SessionMemory]") }
    in_memory && /^Count=/ { sub(/^Count=/, ""); print }')
  rows=$(kept_rows | wc -l)
  [ "${count:-0}" -eq "$rows" ] || fail "Qel.ini says $count rows but holds $rows"
}

# Rows 1..n of the file must be 1001, 1002, ... (the expressions typed, in order).
check_prefix() {
  n=$1
  actual=$(kept_rows | head -n "$n")
  [ "$actual" = "$(i=1; while [ $i -le "$n" ]; do echo "1000+$i"; i=$((i + 1)); done)" ] ||
    fail "rows 1..$n are not the rows typed: $(echo $actual)"
}

start_program() {
  "$program" >qel.log 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 600); do
    window=$(xdotool search --pid "$pid" --onlyvisible --name 'Калькулятор' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "qel ended at start"
    sleep 0.05
  done
  [ -n "$window" ] || fail "qel showed no window"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 0.2
}

# Types expression 1000+k over the line's text (the last result) and presses Enter.
type_row() {
  xdotool key ctrl+a
  xdotool type --delay 1 "1000+$1"
  xdotool key Return
}

wait_for_row() {
  # Generous: on a loaded machine a start and a write can take seconds.
  for _ in $(seq 1000); do
    kept_rows | grep -qx "1000+$1" && return 0
    sleep 0.02
  done
  fail "row 1000+$1 never reached Qel.ini"
}

confirmed=0
delays="0 0.001 0.003 0.005 0.01 0.02 0.04"
for round in $(seq "$kills"); do
  start_program
  check_readable
  check_prefix "$confirmed"
  [ "$(kept_rows | wc -l)" -eq "$confirmed" ] || fail "restart kept extra rows"
  # One or two rows that are waited for, then one that the kill interrupts.
  for _ in $(seq $((round % 2 + 1))); do
    type_row $((confirmed + 1))
    wait_for_row $((confirmed + 1))
    confirmed=$((confirmed + 1))
  done
  type_row $((confirmed + 1))
  delay=$(echo "$delays" | tr ' ' '\n' | sed -n "$((round % 7 + 1))p")
  sleep "$delay"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
  check_readable
  # The interrupted row is there whole or not at all.
  if kept_rows | grep -qx "1000+$((confirmed + 1))"; then confirmed=$((confirmed + 1)); fi
  check_prefix "$confirmed"
done

start_program
check_prefix "$confirmed"
[ "$(kept_rows | wc -l)" -eq "$confirmed" ] || fail "the last start kept extra rows"
kill -TERM "$pid"
wait "$pid" || fail "qel did not exit cleanly"
pid=""
check_prefix "$confirmed"
echo "$kills kills, $confirmed rows kept, Qel.ini readable after every kill"
