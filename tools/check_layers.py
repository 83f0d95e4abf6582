#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when an include goes up a layer: core includes no Qt or SDL and
nothing of platform or windows; platform includes nothing of windows. The
same holds for the tests of each layer. Given a build's
compile_commands.json, it also fails when a core file (or a core test) is
compiled with Qt or SDL on its command line."""

import pathlib
import json
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LAYERS = ["core", "platform", "windows"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_OR_SDL = re.compile(r"^(Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/.*|SDL[A-Za-z0-9_]*\.h|SDL2/.*)$")


def forbidden(layer, bracket, name):
    rank = LAYERS.index(layer)
    if bracket == "<":
        if rank == 0 and QT_OR_SDL.match(name):
            return "Qt or SDL in the core"
        return None
    top = name.split("/", 1)[0]
    if top in LAYERS and LAYERS.index(top) > rank:
        return f"{layer} includes {top}, a layer above it"
    return None


def main():
    faults = []
    for base in ("src", "tests"):
        for layer in LAYERS:
            folder = ROOT / base / layer
            for path in sorted(folder.rglob("*")):
                if path.suffix not in (".h", ".hpp", ".cpp", ".cc"):
                    continue
                for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    why = forbidden(layer, m.group(1), m.group(2))
                    if why:
                        faults.append(f"{path.relative_to(ROOT)}:{number}: {m.group(2)}: {why}")
    if len(sys.argv) > 1:
        for unit in json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8")):
            source = pathlib.Path(unit["file"]).resolve()
            core = any(source.is_relative_to(ROOT / base / "core") for base in ("src", "tests"))
            command = unit.get("command") or " ".join(unit.get("arguments", []))
            if core and re.search(r"qt6|QtCore|SDL2", command, re.IGNORECASE):
                faults.append(f"{source.relative_to(ROOT)}: compiled with Qt or SDL in its include path")
    for fault in faults:
        print(fault)
    print(f"layering: {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
