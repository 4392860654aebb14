#!/bin/sh
# The main road's losing variant in two launches on a fresh data folder: Play, a new campaign in the
# first slot, C01_M01 at seed 0 taken off and aborted a few seconds on (the soak run stops its fight
# and lands the ship at home), its debriefing as lost, whose end writes the loss into the campaign
# file, and the home base after it; then, as a new process, Continue into that
# campaign, which finds no mission complete and goes straight into the first offered mission again.
# Both runs must exit 0 and log no error line.
# Arguments: the game, the content folder, a data folder to use (emptied first).
set -eu
game=$1
content=$2
folder=$3
. "$(dirname "$0")/headless_run.sh"
# headless_run sets $data and $log: the campaign's folder and the first launch's log.
headless_run "lost main road" "$folder/campaign" "$game" --headless --content "$content" --seed 0 --soak-run \
    --frames 16000 --input-script "$content/input/MainRoadLost.txt"
first=$log
grep -q '\[MISSION START\] C01_M01 with seed 0' "$first" || { echo "the lost road never started C01_M01" >&2; exit 1; }
grep -q '\[SOAK\] The mission is given up' "$first" || { echo "the lost road's mission was never aborted" >&2; exit 1; }
grep -q '\[MISSION\] Mission ended: lost, ' "$first" || { echo "the lost road's mission did not end lost" >&2; exit 1; }
grep -q 'GoToDebrief: mission .*C01_M01.*, seed 0, not complete' "$first" ||
    { echo "the home base never received the lost mission's debriefing" >&2; exit 1; }
grep -q '"m_debriefingHistory":\[{"m_deadCrew":\[\],"m_missionComplete":false' "$data/Veltranix_Main_0.dat" ||
    { echo "the lost debriefing never reached the campaign file" >&2; exit 1; }
# The second launch keeps the first one's folder: headless_run would empty it.
second="$folder/continue.log"
status=0
"$game" --headless --content "$content" --seed 0 --frames 1500 --input-script "$content/input/MainRoadContinue.txt" \
    --data-dir "$data" --fail-on-error > "$second" 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "the lost road's Continue run exited with $status" >&2; exit 1; }
if grep -q '^\[error\]' "$second"; then
    grep '^\[error\]' "$second" >&2
    exit 1
fi
# With nothing complete, Continue flies the first offered mission again.
grep -q '\[MENU\] Campaign: 0 mission(s) complete' "$second" ||
    { echo "Continue found the lost mission complete" >&2; exit 1; }
grep -q '\[MENU\] Route: straight to the first offered mission' "$second" ||
    { echo "Continue did not offer the lost mission again" >&2; exit 1; }
