#!/bin/sh
# The command line refuses what would quietly do the wrong thing, with a clear message, a non-zero
# exit and no file changed: empty values, an import from a folder that is not there, a content
# folder without the game, a tactical grid outside its ship. Arguments: the game, the content
# folder, the grid reproducer script, a scratch folder (emptied first).
set -u
game=$1
content=$2
gridmut=$3
scratch=$4
rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/xdg"
cp -r "$content" "$scratch/content"
# The default data folder of these runs, where a player's saves would be.
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/xdg"
unset VELTRANIX_DATA_DIR
fingerprint() { (cd "$1" && find . -type f -exec md5sum {} + | sort) ; }
before=$(fingerprint "$scratch/content")

fail=0
# expect <exit code> <text in the output> -- <arguments>
expect() {
    code=$1 text=$2
    shift 3
    "$game" "$@" > "$scratch/out.txt" 2>&1
    status=$?
    if [ "$status" -ne "$code" ]; then
        echo "veltranix $*: exit $status, expected $code" >&2
        cat "$scratch/out.txt" >&2
        fail=1
    elif ! grep -qF -- "$text" "$scratch/out.txt"; then
        echo "veltranix $*: no \"$text\" in:" >&2
        cat "$scratch/out.txt" >&2
        fail=1
    fi
}

expect 2 "option --data-dir was given an empty value" -- --new-campaign 0 --data-dir ""
expect 2 "option --content was given an empty value" -- --check-content --content ""
expect 2 "--base needs a save slot number from 0, not 'x'" -- --base x
expect 2 "--base needs a save slot number from 0, not '-1'" -- --base -1
expect 2 "--base and --mission cannot be used together" -- --base 0 --mission
expect 1 "Veltranix_Main_2.dat) cannot be opened: the slot is empty" -- --headless --frames 300 --base 2 --data-dir "$scratch/empty-data"
expect 2 "is not a folder: nothing was imported" -- --import-texts "$scratch/no-such-folder" --content "$scratch/content"
expect 2 "does not hold the game's content" -- --check-content --content /proc
expect 2 "--scene Nope: the content has no scenes/Nope.json" -- --scene Nope --content "$scratch/content"
expect 2 "--scene needs a scene name" -- --scene ../scenes/MainMenu
# The export prints the campaign's rewards and prices, a title holding a comma quoted.
expect 0 "Crew Gear Presets" -- --export-game-data --content "$scratch/content"
if [ -n "$(find "$scratch/xdg" "$scratch/home" -type f)" ]; then
    echo "a refused command wrote into the default data folder:" >&2
    find "$scratch/xdg" "$scratch/home" -type f >&2
    fail=1
fi
if [ "$(fingerprint "$scratch/content")" != "$before" ]; then
    echo "a refused command changed the content folder" >&2
    fail=1
fi

# A tactical grid square far outside the ship, then one with a row that would take gigabytes.
python3 "$gridmut" "$content" "$scratch/grid" sq.m_gridX 2147483647
expect 1 "grids/PlayerShip01_TacticalGrid.json: Tactical grid grids/PlayerShip01_TacticalGrid.json: m_grid[0].m_gridX 2147483647 is outside the grid's columns 0..21" \
    -- --check-content --content "$scratch/grid"
python3 "$gridmut" "$content" "$scratch/grid" sq.m_gridZ 2000000000 3
# Without the bound that row took tens of gigabytes: cap the memory, except under the address
# sanitizer, which reserves more address space than any cap allows.
limit="ulimit -v 4000000"
ldd "$game" 2>/dev/null | grep -q libasan && limit=true
( $limit 2>/dev/null; expect 1 "m_grid[3].m_gridZ 2000000000 is outside the grid's rows 0..37" \
    -- --check-content --content "$scratch/grid"; exit $fail ) || fail=1
exit $fail
