#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translation files against the sources and against themselves.

  tools/check_translations.py [--lupdate PATH] [--sources DIR] FILE.ts...

Fails (exit 1) when a file has a message that is unfinished, vanished or
obsolete, an empty translation, a translation whose %1..%9 differ from its
source's, an access key ("&") gained or lost, or a line of the Help window
longer than its memo takes; and, with --lupdate, when the sources hold a text
the file does not (lupdate is run on a copy, so the files are left as they
are).
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d)")
# "&&" is a literal ampersand, "&x" marks x as the access key.
ACCESS_KEY = re.compile(r"&(?!&)")
# The Help window's memos: the longest source line of each kind, widened a
# tenth, is what a translated line may take (their text shrinks to fit, but
# not below a readable size).
HELP_CONTEXT = "HelpTexts"


def text_of(element):
    return "" if element is None or element.text is None else element.text


def messages(path):
    root = ET.parse(path).getroot()
    for context in root.findall("context"):
        name = text_of(context.find("name"))
        for message in context.findall("message"):
            yield name, message


def help_kind(source):
    if source.startswith("- '"):
        return "item"
    if source.startswith("Lo scopo"):
        return "rules"
    return "action"


def longest_line(text):
    return max((len(line.rstrip()) for line in text.split("\n")), default=0)


def help_limits(path):
    longest = {}
    for context, message in messages(path):
        if context != HELP_CONTEXT or message.get("numerus") == "yes":
            continue
        source = text_of(message.find("source"))
        kind = help_kind(source)
        longest[kind] = max(longest.get(kind, 0), longest_line(source))
    return {kind: int(length * 1.1) + 1 for kind, length in longest.items()}


def check_file(path):
    problems = []
    limits = help_limits(path)
    count = 0
    for context, message in messages(path):
        count += 1
        source = text_of(message.find("source"))
        translation = message.find("translation")
        where = f"{os.path.basename(path)}: {context}: {source[:60]!r}"
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("unfinished", "vanished", "obsolete", "missing"):
            problems.append(f"{where}: {kind}")
            continue
        shown = text_of(translation)
        if not shown.strip() and source.strip():
            problems.append(f"{where}: empty translation")
            continue
        if sorted(PLACEHOLDER.findall(shown)) != sorted(PLACEHOLDER.findall(source)):
            problems.append(f"{where}: placeholders {PLACEHOLDER.findall(shown)} for {PLACEHOLDER.findall(source)}")
        if len(ACCESS_KEY.findall(shown)) != len(ACCESS_KEY.findall(source)):
            problems.append(f"{where}: access keys differ ({shown!r})")
        if source.endswith("\tP") != shown.endswith("\tP"):
            problems.append(f"{where}: the key after the tab is lost")
        if context == HELP_CONTEXT:
            kind = help_kind(source)
            if kind in limits and longest_line(shown) > limits[kind]:
                problems.append(f"{where}: a line of {longest_line(shown)} characters (at most {limits[kind]})")
    if count == 0:
        problems.append(f"{path}: no messages")
    return problems


def check_current(path, lupdate, sources):
    """The file as lupdate would leave it: nothing new, nothing gone."""
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(path))
        shutil.copyfile(path, copy)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-source-language", "en", sources, "-ts", copy],
                       check=True, stdout=subprocess.DEVNULL)
        known = {(context, text_of(m.find("source"))) for context, m in messages(path)}
        problems = []
        for context, message in messages(copy):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            source = text_of(message.find("source"))
            if kind == "unfinished" and (context, source) in known:
                continue  # said already, as the file stands
            if kind in ("unfinished", "vanished", "obsolete"):
                state = "not in the file yet" if kind == "unfinished" else "no longer in the sources"
                problems.append(f"{os.path.basename(path)}: {context}: {source[:60]!r}: {state}")
        return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--lupdate")
    parser.add_argument("--sources", default=os.path.join(os.path.dirname(__file__), "..", "src"))
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    problems = []
    for path in args.files:
        problems += check_file(path)
        if args.lupdate:
            problems += check_current(path, args.lupdate, os.path.abspath(args.sources))
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s); run `cmake --build build --target kelvorn_lupdate`, then translate "
              "what is unfinished", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
