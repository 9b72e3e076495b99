#!/usr/bin/env bash
# Set-up, build, then start the calculator with its program folder as the current directory,
# so settings, lists, pictures and libraries sit together as in an installed copy.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
program_dir="${QEL_BUILD_DIR:-build}/program"
cd "$program_dir"
if [ -x ./qel ]; then
  exec ./qel "$@"
fi
exec ./qelc "$@"
