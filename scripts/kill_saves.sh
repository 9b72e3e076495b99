#!/usr/bin/env bash
# Kills saves with SIGKILL at varied moments and checks that no file is ever left torn: qelc
# computes a list of over 10 MB and writes its print layout (the writer every save of the
# program uses), and is killed KILLS times (default 30) at moments spread over its run. After
# every kill the layout is absent or whole, byte for byte the one an unkilled run writes: half
# the kills land while the rows are computed, half while the file is written. Then
# qel starts once in that folder and must leave no temporary file of a killed save behind.
#
#   bash scripts/kill_saves.sh [KILLS]        (needs a build: scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-30}
program=${QEL_BUILD_DIR:-build}/program
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 180,000 rows of about 60 bytes: over 10 MB.
python3 - "$work/big.sl" <<'PY'
import sys
rows = 180000
with open(sys.argv[1], "wb") as f:
    f.write(b"[Program]\r\nName=QEL (ver 1.7.0.24)\r\n[Strings]\r\n")
    f.write(b"CountStrings=%d\r\n" % rows)
    for i in range(1, rows + 1):
        f.write(b"str-%d=%d*2+1//!//!//!note of row %d, a little text\r\n" % (i, i, i))
PY
echo "list: $(stat -c %s "$work/big.sl") bytes"

cd "$work"
start=$(date +%s.%N)
"$OLDPWD/$program/qelc" --list big.sl --layout whole.txt >/dev/null
run=$(echo "$(date +%s.%N) - $start" | bc)
echo "an unkilled run: ${run} s, layout $(stat -c %s whole.txt) bytes"

torn=0 during=0
for k in $(seq "$kills"); do
  rm -f out.txt
  before=$(ls -a | grep -c '\.qeltmp-' || true)
  [ $((k % 3)) -eq 0 ] && cp whole.txt out.txt  # a third of the saves replace a whole file
  "$OLDPWD/$program/qelc" --list big.sl --layout out.txt >/dev/null &
  pid=$!
  if [ $((k % 2)) -eq 1 ]; then
    # While the rows are computed or the file is opened: 10 % to 100 % of an unkilled run.
    sleep "$(echo "$run * (10 + ($k * 37) % 90) / 100" | bc -l)"
  else
    # While the layout is being written: once the temporary file is there, 0 to 290 ms on.
    for _ in $(seq 3000); do
      ls -a | grep -q "\.qeltmp-$pid-" && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.005
    done
    sleep "$(echo "(($k * 7) % 30) / 100" | bc -l)"
  fi
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "$(ls -a | grep -c '\.qeltmp-' || true)" -gt "$before" ] && during=$((during + 1))
  if [ -e out.txt ] && ! cmp -s out.txt whole.txt; then
    torn=$((torn + 1)); echo "kill $k: out.txt is torn"
  fi
done
left=$(ls -a | grep -c '\.qeltmp-' || true)
echo "$kills kills, $during of them left a temporary file of a save cut short: $torn torn" \
  "files; temporary files in the folder: $left"

# The next start of the program clears them.
QT_QPA_PLATFORM=offscreen timeout -s KILL 20 "$OLDPWD/$program/qel" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 100); do
  [ "$(ls -a | grep -c '\.qeltmp-' || true)" -eq 0 ] && break
  sleep 0.1
done
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
after=$(ls -a | grep -c '\.qeltmp-' || true)
echo "temporary files after the next start: $after"
[ "$torn" -eq 0 ] && [ "$after" -eq 0 ]
