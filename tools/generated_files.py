"""Writes a generator's files into the content folder, or with --check writes nothing and fails,
naming each committed file that differs from what the generator writes or is missing.

    generated_files.run(outputs(), "tools/gear/gear_templates.py", "change the table and run it again")
"""
import os
import sys


def run(outputs, tool, hint, argv=None):
    args = sys.argv[1:] if argv is None else argv
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    here = os.path.dirname(os.path.abspath(__file__))
    content = args[0] if args else os.path.join(here, "..", "content")
    stale = []
    for path, text in outputs.items():
        full = os.path.join(content, path)
        # Pictures come as bytes and are compared and written as they are.
        binary = isinstance(text, bytes)
        if check:
            try:
                with open(full, "rb") if binary else open(full, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append((path, "differs from"))
            except FileNotFoundError:
                stale.append((path, "is missing, unlike"))
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") if binary else open(full, "w", encoding="utf-8") as f:
            f.write(text)
    # A hand edit of a written file would be lost on the next run: the test suite fails on it.
    for path, how in stale:
        print("%s: %s what %s writes; %s" % (path, how, tool, hint))
    return 1 if stale else 0
