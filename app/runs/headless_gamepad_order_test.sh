#!/bin/sh
# Runs the default test mission headless with a controller alone, the stick and button events of
# MissionGamepadOrder.txt: back held with a tilt picks the crew member without a station, the right
# trigger's order cursor is steered onto the defence station's console and South orders them there.
# The run must exit 0, log no error line, log the order and then the same member at the station.
# Arguments: the game, the content folder, the script, a data folder to use (emptied first).
set -eu
game=$1
content=$2
script=$3
data=$4
. "$(dirname "$0")/headless_run.sh"
headless_run "gamepad order" "$data" "$game" --headless --mission --frames 1200 --content "$content" \
    --input-script "$script"
order=$(grep -m1 '\[CONTROL\] Order: .* to Security$' "$log") || { echo "no order to the defence station" >&2; exit 1; }
member=$(echo "$order" | sed 's/.*\[CONTROL\] Order: \(.*\) to Security$/\1/')
sed -n '/\[CONTROL\] Order: .* to Security$/,$p' "$log" | grep -q "\[CREW\] $member is at the station Security" ||
    { echo "$member never sat at the defence station" >&2; exit 1; }
echo "$order"
