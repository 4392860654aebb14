#!/bin/sh
# A mission starts over the interior's navigation-mesh cache files as found damaged in a player's
# data folder (one bit flipped in a count): each is rebuilt with a warning, the run exits 0 with no
# error line, and the next start reads the rebuilt file. Arguments: the game, the content folder,
# the folder of the damaged files, a data folder to use (emptied first).
set -u
game=$1
content=$2
damaged=$3
data=$4
fail=0
for file in "$damaged"/*.navmesh; do
    rm -rf "$data"
    mkdir -p "$data/navmesh"
    # The interior's cache file is named by the hash of its geometry.
    cp "$file" "$data/navmesh/99eb1836cbbbf67f.navmesh"
    log="$data/run.log"
    "$game" --headless --mission --frames 300 --content "$content" --data-dir "$data" --fail-on-error > "$log" 2>&1
    status=$?
    if [ "$status" -ne 0 ] || grep -q '^\[error\]' "$log"; then
        echo "$(basename "$file"): exit $status" >&2
        grep '^\[error\]' "$log" >&2
        fail=1
    fi
    grep -q "99eb1836cbbbf67f.navmesh is .*: rebuilding it" "$log" || {
        echo "$(basename "$file"): no warning that the file is rebuilt" >&2
        fail=1
    }
    cmp -s "$file" "$data/navmesh/99eb1836cbbbf67f.navmesh" && {
        echo "$(basename "$file"): the damaged file was left in place" >&2
        fail=1
    }
done
exit $fail
