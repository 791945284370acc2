#!/usr/bin/env python3
"""Checks that the game's folders keep their layers.

Reads every `#include "..."` of the game's sources (the folders named in
LAYERS; tests/, tools/ and bench/ stand outside and may use any layer) and
fails, naming the file, the line and the include, when

  - a file includes from a layer above its own,
  - a file includes from outside the game (tests/, tools/, bench/) or from a
    folder that belongs to no layer,
  - folders include each other in a loop (two folders of one layer, say),
  - the data generator (tools/datagen/) includes anything outside itself
    other than contract/: it needs no window and no game rules, only the few
    facts it shares with the game (the task order),
  - the launcher (launcher/) includes anything outside itself: it is a
    program of its own that starts the game's builds.

    scripts/check_layers.py [SOURCE_ROOT]
"""
import re
import sys
from pathlib import Path

# Lowest first. A folder may include from its own layer and those below it.
LAYERS = [
    ("shared with the data generator", ["contract"]),
    ("platform", ["platform"]),
    ("readers, queries and sound", ["assets", "collision", "audio"]),
    ("gameplay and tasks", ["gameplay", "missions"]),
    ("drawing", ["render"]),
    ("shell", ["shell"]),
]
# Folders outside the layers that must stand alone, each with the only game
# folders it may include from besides itself.
STANDALONE = {"tools/datagen": ["contract"], "launcher": []}
SOURCE_SUFFIXES = {".cpp", ".h"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')

layer_of = {folder: rank for rank, (_, folders) in enumerate(LAYERS) for folder in folders}


def layer_text(folder):
    rank = layer_of[folder]
    return f"{folder}/ ({LAYERS[rank][0]})"


def includes_below(root, folder):
    """Yields (file, line number, included path) for every source below `folder`."""
    for path in sorted((root / folder).rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), start=1):
            match = INCLUDE.match(line)
            if match:
                yield path.relative_to(root), number, match.group(1)


def read_includes(root):
    """Yields (file, line number, own folder, included path, included folder)."""
    for folder in layer_of:
        for path, number, included in includes_below(root, folder):
            # A path without a folder is found beside the including file.
            target = included.split("/")[0] if "/" in included else folder
            yield path, number, folder, included, target


def folder_loops(edges):
    """Every loop of the folder graph, each once, as a list of folders."""
    loops, seen = [], set()

    def walk(start, node, trail):
        for nxt in sorted(edges.get(node, ())):
            if nxt == start:
                loop = trail[:]
                key = frozenset(loop)
                if key not in seen:
                    seen.add(key)
                    loops.append(loop)
            elif nxt not in trail and nxt > start:
                walk(start, nxt, trail + [nxt])

    for start in sorted(edges):
        walk(start, start, [start])
    return loops


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    failures = []
    edges = {}      # folder -> folders it includes from
    witness = {}    # (folder, folder) -> the first include that makes the edge
    files, includes = set(), 0
    for path, number, folder, included, target in read_includes(root):
        files.add(path)
        includes += 1
        where = f"{path}:{number}: #include \"{included}\""
        if target not in layer_of:
            failures.append(f"{where}: {target}/ is in no layer of the game"
                            f" ({layer_text(folder)} may include only from the game's layers)")
            continue
        if layer_of[target] > layer_of[folder]:
            failures.append(f"{where}: {layer_text(folder)} includes from {layer_text(target)}, a layer above it")
        if target != folder:
            edges.setdefault(folder, set()).add(target)
            witness.setdefault((folder, target), where)

    for folder, allowed in STANDALONE.items():
        for path, number, included in includes_below(root, folder):
            if "/" not in included or included.startswith(folder + "/"):
                continue
            if included.split("/")[0] not in allowed:
                also = "".join(f" and {a}/" for a in allowed)
                failures.append(f"{path}:{number}: #include \"{included}\": {folder}/ stands alone"
                                f" and may include only from itself{also}")

    for loop in folder_loops(edges):
        steps = [witness[(a, b)] for a, b in zip(loop, loop[1:] + loop[:1])]
        failures.append("folders include each other: " + " -> ".join(f"{f}/" for f in loop + loop[:1])
                        + "".join(f"\n    {step}" for step in steps))

    if failures:
        print("\n".join(failures))
        print(f"layer check FAILED: {len(failures)} problem(s) in {len(files)} files")
        return 1
    order = " < ".join(", ".join(f"{f}/" for f in folders) for _, folders in LAYERS)
    print(f"layers hold: {len(files)} files, {includes} includes; {order}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
