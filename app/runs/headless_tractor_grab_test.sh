#!/bin/sh
# Runs the default test mission headless with the player's input of MissionTractorGrab.txt: after
# take-off, tagging mode's view turned onto the salvage crate tags it and the ship lines its cargo
# bay up with it; the free crew member walks to the tractor beam's console and its panel grabs the
# crate. The run must exit 0, log no error line, and log in order the crate tagged, the member at
# the beam, the panel's grab and the crate aboard.
# Arguments: the game, the content folder, the script, a data folder to use (emptied first).
set -eu
game=$1
content=$2
script=$3
data=$4
. "$(dirname "$0")/headless_run.sh"
headless_run "tractor grab" "$data" "$game" --headless --mission --frames 3400 --content "$content" --input-script "$script"
grep -m1 '\[NAVIGATION\] Tagged SalvageCrate at' "$log" || { echo "the crate was never tagged" >&2; exit 1; }
step 'Tagged SalvageCrate at' 'is at the station CargoBay' "nobody sat down at the tractor beam"
step 'is at the station CargoBay' 'Tractor beam panel: grab' "the panel never grabbed"
step 'Tractor beam panel: grab' '\[TRACTOR\] SalvageCrate is aboard' "the crate never came aboard"
