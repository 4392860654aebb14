#!/usr/bin/env bash
# Formats the C++ sources with .clang-format. With --check it changes nothing and fails, naming the
# files, when any source is not formatted. With file arguments only those files are handled.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
if [ "$#" -gt 0 ]; then files=("$@"); else mapfile -t files < <(git ls-files '*.cpp' '*.h'); fi
[ "${#files[@]}" -gt 0 ] || exit 0

if [ "$check" -eq 1 ]; then
  # clang-format names each file that would change in its warnings; collect those names.
  bad=$(printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P 8 clang-format --dry-run 2>&1 |
        sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
  if [ -n "$bad" ]; then
    printf 'not formatted (run scripts/format.sh): %s\n' $bad
    exit 1
  fi
else
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P 8 clang-format -i
fi
