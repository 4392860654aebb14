#!/bin/sh
# Runs a command under an X server of its own. Xvfb picks a free display itself (-displayfd), so
# several window tests can start at once: `xvfb-run -a` guesses a number first and two servers
# starting together can pick the same one. Usage: scripts/with-xvfb.sh <command> [arguments...]
set -u
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
cleanup() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
read -r display <"$dir/display"
if [ -z "${display:-}" ]; then
  echo "with-xvfb: the X server did not start" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
