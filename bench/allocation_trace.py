#!/usr/bin/env python3
"""Folds a trace written by the benchmarks' allocation counter (VELTRANIX_ALLOCATION_TRACE) by caller.

usage: allocation_trace.py TRACE [FRAMES_PER_RUN] [DEPTH]
Prints, most frequent first, the first project frames of each allocation's stack; with
FRAMES_PER_RUN the counts are also shown per frame.
"""
import collections
import subprocess
import sys

LIBRARY_PREFIXES = ("std::", "__gnu_cxx::", "operator new", "__", "void std::", "bench::")


def symbolise(stacks):
    by_module = collections.defaultdict(set)
    for stack in stacks:
        for frame in stack:
            module, _, offset = frame.rpartition("+")
            by_module[module].add(offset)
    names = {}
    for module, offsets in by_module.items():
        offsets = sorted(offsets)
        out = subprocess.run(["addr2line", "-Cf", "-e", module, *offsets], capture_output=True, text=True).stdout
        lines = out.splitlines()
        for i, offset in enumerate(offsets):
            function = lines[2 * i] if 2 * i < len(lines) else "?"
            where = lines[2 * i + 1].rsplit("/", 1)[-1] if 2 * i + 1 < len(lines) else "?"
            names[module + "+" + offset] = f"{function.split('(')[0]} ({where})"
    return names


def main():
    path = sys.argv[1]
    frames = float(sys.argv[2]) if len(sys.argv) > 2 else 0.0
    depth = int(sys.argv[3]) if len(sys.argv) > 3 else 4
    stacks = [line.split() for line in open(path) if line.strip() and not line.startswith("#")]
    names = symbolise(stacks)
    folded = collections.Counter()
    for stack in stacks:
        own = [names[f] for f in stack if not names[f].startswith(LIBRARY_PREFIXES) and not names[f].startswith("?")]
        folded[" <- ".join(own[:depth])] += 1
    def show(title, counter, limit):
        print(f"== {title}")
        for key, count in counter.most_common(limit):
            share = f"{count / frames:7.3f}/frame " if frames else ""
            print(f"{count:7d} {share}{key}")

    # What the frame called: the frame just under the frame loop, and the first project frame.
    by_entry = collections.Counter()
    for stack in stacks:
        named = [names[f] for f in stack]
        loop = next((i for i, n in enumerate(named) if n.startswith("engine::Runtime::Step")), None)
        entry = named[loop - 1] if loop else "(outside the frame loop)"
        own = next((n for n in named if not n.startswith(LIBRARY_PREFIXES) and not n.startswith("?")), "?")
        by_entry[entry.split(" (")[0] + "  ::  " + own] += 1
    show("by what the frame called, and the allocating frame", by_entry, 40)
    show("by the first project frames", folded, 60)


if __name__ == "__main__":
    main()
