#!/bin/sh
# Runs the default test mission headless with the player's taps of MissionDefencePurge.txt: the
# defence officer is selected, the defence panel shows and its medical bay button runs a purge to
# its end. The run must exit 0, log no error line and log the purge pressed, venting and over.
# Arguments: the game, the content folder, the script, a data folder to use (emptied first).
set -eu
game=$1
content=$2
script=$3
data=$4
. "$(dirname "$0")/headless_run.sh"
headless_run "defence purge" "$data" "$game" --headless --mission --frames 2000 --content "$content" --input-script "$script"
for line in 'Defence panel: purge MedicalBay' 'Defence panel: purging' 'Defence panel: the purge is over'; do
    grep -q "$line" "$log" || { echo "never logged: $line" >&2; exit 1; }
done
