#!/bin/sh
# Runs the first campaign's tutorial headless with the player's input of TutorialLessons.txt: the
# lines and prompts go on with their continue buttons, the camera lessons, the launch, the gate to
# Kessler Drift tagged and jumped to, the reactor, the fire put out, the raiders met at the front and
# rear guns, tagged and shot down, the commander's word home that ends the lessons, then the way
# home: the gate to Haven tagged and jumped to, the landing at the home station, the mission won and
# its debriefing at the home base. The run must exit 0, log no error line, and log the lessons'
# steps and the way home in this order.
# Arguments: the game, the content folder, the script, a data folder to use (emptied first).
set -eu
game=$1
content=$2
script=$3
data=$4
. "$(dirname "$0")/headless_run.sh"
headless_run "tutorial" "$data" "$game" --headless --mission C01_Tutorial --seed 5 --frames 10550 --content "$content" \
    --input-script "$script"
step '^' '\[TUTORIAL\] Step Welcome' "the tutorial never began"
step 'Step Welcome' '\[TUTORIAL\] Step CrewCards' "the welcome's continue button never moved the tutorial on"
step 'Step CrewCards' '\[TUTORIAL\] Step PanCamera' "the crew-card prompts never went on"
step 'Step PanCamera' '\[TUTORIAL\] Step ZoomCamera' "the camera was never panned outside"
step 'Step ZoomCamera' '\[TUTORIAL\] Step SelectCaptain' "the camera lessons never ended"
step 'Step SelectCaptain' 'Pilot panel: take off' "the captain's panel never launched the ship"
step 'Pilot panel: take off' '\[NAVIGATION\] Tagged the jump gate HyperSpaceWaypoint_KesslerDrift' \
    "the gate to Kessler Drift was never tagged"
step 'Tagged the jump gate' '\[TUTORIAL\] Step Hyperjump' "the captain was never selected for the jump"
step 'Step Hyperjump' 'Pilot panel: engage the jump' "the jump was never engaged"
step 'engage the jump' '\[TUTORIAL\] Step Reactor' "the ship never arrived at Kessler Drift"
step 'Step Reactor' 'Engineer panel: add power to Shields' "the engineer's panel never fed the shields"
step 'add power to Shields' '\[TUTORIAL\] Step PutOut' "the engineer never fetched the extinguisher"
step 'Step PutOut' '\[TUTORIAL\] Step Stow' "the fire was never put out"
step 'Step Stow' '\[TUTORIAL\] Step Fight' "the raiders never came"
step 'Step Fight' 'is at the station WeaponFront' "the gunner never took the front gun"
step 'is at the station WeaponFront' 'is at the station WeaponRear' "the comms officer never took the rear gun"
step 'is at the station WeaponRear' '\[TUTORIAL\] Step GoHome' "the raiders were never shot down"
step 'Step GoHome' '\[TUTORIAL\] Step HomeLine' "the way home never opened"
step 'Step HomeLine' '\[TUTORIAL\] The playlist is done' "the lessons never ended"
step 'Step GoHome' '\[NAVIGATION\] Tagged the jump gate HyperSpaceWaypoint_Haven' \
    "the gate to Haven was never tagged"
step 'Tagged the jump gate HyperSpaceWaypoint_Haven' 'Pilot panel: engage the jump' "the jump home was never engaged"
step 'engage the jump' '\[NAVIGATION\] Landed at HomeStation' "the ship never landed at home"
step 'Landed at HomeStation' '\[MISSION\] Mission ended: won, ' "the tutorial did not end won"
step 'Mission ended: won' 'GoToDebrief: mission MissionData_C01_Tutorial, seed 5, complete' \
    "the home base never received the tutorial's debriefing"
