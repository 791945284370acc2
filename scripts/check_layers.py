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
    program of its own that starts the game's builds,
  - a file of the drawing (render/) reaches the game's records other than
    through the frame view the shell hands it: it includes a header of
    gameplay/ or missions/ that is not one of the read-only ones (the records,
    the view chain, the tuning tables), or it calls one of the process-wide
    accessors those layers declare (`gameState()`, `hud()`, `gameObjects()`,
    `missionTable()`, ...: every function of theirs that takes nothing and
    hands out a non-const reference).

    scripts/check_layers.py [SOURCE_ROOT]
    scripts/check_layers.py --self-test   (the checks against small trees made to fail them)
"""
import re
import sys
import tempfile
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

# The drawing reads the game's records and writes none. Of the layers below
# it that hold them, it may include only these headers: they declare records,
# pure functions of them and numbers, and nothing that reaches or changes the
# game's one instance.
READER = "render"
RECORD_LAYERS = ["gameplay", "missions"]
READ_ONLY_HEADERS = {
    "gameplay/game_records.h",
    "gameplay/hud_records.h",
    "gameplay/view_chain.h",
    "missions/mission_records.h",
}
READ_ONLY_PATTERN = re.compile(r"^gameplay/\w+_tuning\.h$")
# `Type& name();` at the start of a line: a process-wide accessor.
ACCESSOR = re.compile(r"^\s*(?!const\b)[\w:<>, ]*?[\w>]\s*&\s*(\w+)\s*\(\s*\)\s*;", re.MULTILINE)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
STRING = re.compile(r'"(?:\\.|[^"\\])*"')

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


def record_accessors(root):
    """The process-wide accessors the record layers declare, by name."""
    names = set()
    for folder in RECORD_LAYERS:
        for path in sorted((root / folder).rglob("*.h")):
            text = COMMENT.sub("", path.read_text(encoding="utf-8", errors="replace"))
            names.update(ACCESSOR.findall(text))
    return names


def reader_failures(root):
    """Every place where render/ reaches past its frame view."""
    failures = []
    accessors = record_accessors(root)
    call = re.compile(r"(?<![\w.>:])(?:::)?(" + "|".join(sorted(accessors)) + r")\s*\(") if accessors else None
    for path in sorted((root / READER).rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        where = path.relative_to(root)
        for number, line in enumerate(text.splitlines(), start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            if included.split("/")[0] in RECORD_LAYERS and included not in READ_ONLY_HEADERS \
                    and not READ_ONLY_PATTERN.match(included):
                failures.append(f"{where}:{number}: #include \"{included}\": {READER}/ reads the game's records"
                                f" through its frame view and may include only their read-only headers"
                                f" ({', '.join(sorted(READ_ONLY_HEADERS))}, gameplay/*_tuning.h)")
        if call is None:
            continue
        # Comments and strings may name an accessor; only code counts. Line
        # numbers survive because both keep their newlines.
        code = STRING.sub('""', COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), text))
        for number, line in enumerate(code.splitlines(), start=1):
            for found in call.finditer(line):
                failures.append(f"{where}:{number}: calls {found.group(1)}(): {READER}/ reads the game's records"
                                f" only through the frame view the shell hands it")
    return failures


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


def self_test():
    """The reader rule against small trees: a clean one passes, each fault fails."""
    records = {
        "gameplay/game_state.h": "#pragma once\nstruct GameState {};\nGameState& gameState();\n",
        "gameplay/game_records.h": "#pragma once\nstruct GameState { int x; };\n",
        "gameplay/hud.h": "#pragma once\nstruct Hud {};\nHud& hud();\nconst Hud& hudView();\n",
        "missions/missions.h": "#pragma once\nstruct MissionTable {};\nMissionTable& missionTable();\n",
    }
    clean = '#include "gameplay/game_records.h"\n// gameState() is named in a comment\n' \
            'const char* text = "hud()";\nint f(const GameState& g) { return g.x; }\nint hudViewCount();\n'
    cases = [
        ("clean", clean, 0),
        ("an accessor's header", '#include "gameplay/game_state.h"\n', 1),
        ("a missions header", '#include "missions/missions.h"\n', 1),
        ("a call to gameState()", 'int f() { return gameState().x; }\n', 1),
        ("a call to hud()", 'void f() { auto& h = hud(); }\n', 1),
        ("a qualified call to missionTable()", 'void f() { ::missionTable(); }\n', 1),
        ("two faults on two lines", 'void f() {\n  gameState();\n  hud();\n}\n', 2),
    ]
    failed = 0
    for name, source, expected in cases:
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for relative, text in records.items():
                (root / relative).parent.mkdir(parents=True, exist_ok=True)
                (root / relative).write_text(text)
            (root / READER).mkdir()
            (root / READER / "drawing.cpp").write_text(source)
            found = reader_failures(root)
        if len(found) != expected:
            failed += 1
            print(f"self-test FAILED: {name}: {len(found)} problem(s) found, {expected} expected")
            print("".join(f"    {f}\n" for f in found), end="")
    if failed:
        return 1
    print(f"layer check self-test: {len(cases)} trees judged as expected")
    return 0


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--self-test":
        return self_test()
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

    failures.extend(reader_failures(root))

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
