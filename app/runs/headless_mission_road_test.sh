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
. "$(dirname "$0")/headless_run.sh"
headless_run "mission road" "$data" "$game" --headless --mission C01_M01 --seed 5 --soak-run --frames 14400 --content "$content" \
    --input-script "$script"
grep -q '\[MISSION\] Mission ended: won, ' "$log" || { echo "the mission road run did not end won" >&2; exit 1; }
