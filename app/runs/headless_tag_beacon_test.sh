#!/bin/sh
# Runs the default test mission headless with the player's input of MissionTagBeacon.txt: after
# take-off, tagging mode's view turned onto the navigation beacon tags it, and the ship flies there.
# The run must exit 0, log no error line, log the beacon tagged and then the ship in orbit round it,
# nearer the beacon than where the tag found it.
# Arguments: the game, the content folder, the script, a data folder to use (emptied first).
set -eu
game=$1
content=$2
script=$3
data=$4
. "$(dirname "$0")/headless_run.sh"
headless_run "tagging" "$data" "$game" --headless --mission --frames 2600 --content "$content" --input-script "$script"
tagged=$(grep -m1 '\[NAVIGATION\] Tagged NavigationBeacon at' "$log") || { echo "the beacon was never tagged" >&2; exit 1; }
orbit=$(sed -n '/\[NAVIGATION\] Tagged NavigationBeacon at/,$p' "$log" | grep -m1 '\[NAVIGATION\] In orbit of NavigationBeacon') ||
    { echo "the ship never reached the beacon" >&2; exit 1; }
echo "$tagged"
echo "$orbit"
# "(x, y, z)" of the beacon, of the ship at the tag and of the ship in orbit.
point() { echo "$1" | sed -n "s/.*$2 (\([-0-9]*\), \([-0-9]*\), \([-0-9]*\)).*/\1 \2 \3/p"; }
beacon=$(point "$tagged" 'NavigationBeacon at')
start=$(point "$tagged" 'the ship is at')
end=$(point "$orbit" 'the ship is at')
echo "$beacon $start $end" | awk '{
    before = sqrt(($1-$4)^2 + ($2-$5)^2 + ($3-$6)^2); after = sqrt(($1-$7)^2 + ($2-$8)^2 + ($3-$9)^2)
    printf "the ship came from %.0f to %.0f units of the beacon\n", before, after
    exit !(after < before - 200) }' || { echo "the ship did not close on the beacon" >&2; exit 1; }
