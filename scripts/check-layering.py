#!/usr/bin/env python3
"""Fails when a file includes a header of a higher subsystem (see scripts/layers.txt).

A subsystem may also order its own folders: a rank "a.b" puts a folder b-th inside subsystem a
(whole numbers, so 0.10 is above 0.9); such a folder may include its own headers, those of lower
folders of its subsystem, the subsystem's top-level files and lower subsystems. Once a subsystem
orders its folders, every folder of it holding sources must be listed. A test (Name_test.cpp) may
use the higher folders of its own subsystem: nothing includes it, so it ties no folders together.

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


def has_sources(directory):
    return any(name.endswith((".h", ".cpp")) for _, _, files in os.walk(directory) for name in files)


def above(target, own):
    """Whether a header ranked `target` lies above a file ranked `own`. A subsystem's top-level
    files (rank "a") sit under its ordered folders ("a.b"); between subsystems only "a" counts."""
    if target[0] != own[0]:
        return target[0] > own[0]
    return target > own


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    layers = []  # (rank as a tuple, rank as written, name, folder)
    for line in read_lines(os.path.join(root, "scripts", "layers.txt")):
        rank, name, folder = line.split()
        layers.append((tuple(int(part) for part in rank.split(".")), rank, name, folder))
    # Longest folder first, so that a nested folder wins over its parent.
    layers.sort(key=lambda entry: -len(entry[3]))

    def layer_of(path):
        for rank, written, name, folder in layers:
            if path.startswith(folder):
                return rank, written, name
        return None

    exceptions = set()
    for line in read_lines(os.path.join(root, "scripts", "layering-exceptions.txt")):
        source, header = (part.strip() for part in line.split(":", 1))
        exceptions.add((source, header))

    found = set()
    problems = []
    # A subsystem that orders some of its folders must order all of them.
    for rank, _, name, folder in layers:
        if len(rank) != 1 or not any(len(r) > 1 and r[0] == rank[0] for r, _, _, _ in layers):
            continue
        listed = {f for r, _, _, f in layers if len(r) > 1 and r[0] == rank[0]}
        for entry in sorted(os.listdir(os.path.join(root, folder))):
            sub = folder + entry + "/"
            if os.path.isdir(os.path.join(root, sub)) and sub not in listed and has_sources(os.path.join(root, sub)):
                problems.append(f"{sub}: a folder of {name} with no place in its order; add it to scripts/layers.txt")
    for top in sorted({folder.split("/")[0] for _, _, _, folder in layers}):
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
                        if target is None or not above(target[0], own[0]):
                            continue
                        # Nothing includes a test, so a test cannot tie a subsystem's folders into
                        # a cycle: inside a subsystem it may use its higher folders.
                        if name.endswith("_test.cpp") and target[0][0] == own[0][0]:
                            continue
                        if (path, match.group(1)) in exceptions:
                            found.add((path, match.group(1)))
                            continue
                        problems.append(f"{path}:{number}: {own[2]} ({own[1]}) includes {match.group(1)} of "
                                        f"{target[2]} ({target[1]}); call up through a narrow interface instead")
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
