# Sourced by the headless run tests: `headless_run NAME DATA GAME ARGS...` empties the data folder,
# runs the game with ARGS and `--data-dir DATA --fail-on-error`, its output in "$log" (DATA/run.log),
# and stops the test unless it exited 0 without an error line. NAME names the run in the messages.
headless_run() {
    name=$1
    data=$2
    shift 2
    rm -rf "$data"
    mkdir -p "$data"
    log="$data/run.log"
    status=0
    "$@" --data-dir "$data" --fail-on-error > "$log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || { echo "the $name run exited with $status" >&2; exit 1; }
    if grep -q '^\[error\]' "$log"; then
        grep '^\[error\]' "$log" >&2
        exit 1
    fi
}

# step FROM LINE MESSAGE: LINE is logged at or after the first line matching FROM (it is shown),
# or the run fails with MESSAGE.
step() {
    sed -n "/$1/,\$p" "$log" | grep -m1 "$2" || { echo "$3" >&2; exit 1; }
}
