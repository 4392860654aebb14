#!/usr/bin/env python3
"""Fails when a file includes a header of a higher subsystem (see scripts/layers.txt).

Known upward includes are listed in scripts/layering-exceptions.txt, one "file: header" a line;
that list may only shrink: an entry that no longer happens is an error too, so it is removed as
soon as its include is gone. Usage: check-layering.py [source root]
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_lines(path):
    """The lines of a list file, blank lines and "#" comment lines left out."""
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                yield line


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    layers = []  # (rank, name, folder)
    for line in read_lines(os.path.join(root, "scripts", "layers.txt")):
        rank, name, folder = line.split()
        layers.append((int(rank), name, folder))
    # Longest folder first, so that a nested folder would win over its parent.
    layers.sort(key=lambda entry: -len(entry[2]))

    def layer_of(path):
        for rank, name, folder in layers:
            if path.startswith(folder):
                return rank, name
        return None

    exceptions = set()
    for line in read_lines(os.path.join(root, "scripts", "layering-exceptions.txt")):
        source, header = (part.strip() for part in line.split(":", 1))
        exceptions.add((source, header))

    found = set()
    problems = []
    for top in sorted({folder.split("/")[0] for _, _, folder in layers}):
        for directory, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")
                own = layer_of(path)
                if own is None:
                    continue
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    for number, text in enumerate(f, 1):
                        match = INCLUDE.match(text)
                        if not match:
                            continue
                        target = layer_of(match.group(1))
                        if target is None or target[0] <= own[0]:
                            continue
                        if (path, match.group(1)) in exceptions:
                            found.add((path, match.group(1)))
                            continue
                        problems.append(f"{path}:{number}: {own[1]} ({own[0]}) includes {match.group(1)} of "
                                        f"{target[1]} ({target[0]}); call up through a narrow interface instead")
    for source, header in sorted(exceptions - found):
        problems.append(f"scripts/layering-exceptions.txt: \"{source}: {header}\" no longer happens; remove it")
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"layering: ok ({len(found)} listed exceptions left)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
