#!/bin/sh
# Runs the first campaign mission headless with --soak-run and the won script: the script's taps
# give the gunner order and the take-off, the soak run fights, and the ship comes home and lands.
# The run must exit 0, log no error line and log the outcome "won".
# Arguments: the game, the content folder, the script, a data folder to use (emptied first).
set -eu
game=$1
content=$2
script=$3
data=$4
rm -rf "$data"
mkdir -p "$data"
log="$data/run.log"
status=0
"$game" --headless --mission C01_M01 --seed 5 --soak-run --frames 14400 --content "$content" --data-dir "$data" \
    --input-script "$script" --fail-on-error > "$log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "the mission road run exited with $status" >&2; exit 1; }
if grep -q '^\[error\]' "$log"; then
    grep '^\[error\]' "$log" >&2
    exit 1
fi
grep -q '\[MISSION\] Mission ended: won, ' "$log" || { echo "the mission road run did not end won" >&2; exit 1; }
