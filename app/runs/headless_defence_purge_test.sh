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
rm -rf "$data"
mkdir -p "$data"
log="$data/run.log"
status=0
"$game" --headless --mission --frames 2000 --content "$content" --data-dir "$data" --input-script "$script" \
    --fail-on-error > "$log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "the defence purge run exited with $status" >&2; exit 1; }
if grep -q '^\[error\]' "$log"; then
    grep '^\[error\]' "$log" >&2
    exit 1
fi
for line in 'Defence panel: purge MedicalBay' 'Defence panel: purging' 'Defence panel: the purge is over'; do
    grep -q "$line" "$log" || { echo "never logged: $line" >&2; exit 1; }
done
