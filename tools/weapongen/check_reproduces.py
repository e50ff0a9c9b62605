#!/usr/bin/env python3
"""Reruns weapongen on a copy of the content and fails when a weapon template it writes, or its
numbers table, differs from the shipped file: a rerun must never undo hand-made or tuned weapons.

    python3 tools/weapongen/check_reproduces.py [assets dir]
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
NUMBER_TABLE = os.path.join(HERE, "weapon_numbers.json")


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets")
    weapons = os.path.join(assets, "templates", "weapons")
    with open(NUMBER_TABLE, "rb") as f:
        shipped_numbers = f.read()
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, "assets")
        shutil.copytree(assets, copy)
        rerun_numbers = os.path.join(scratch, "weapon_numbers.json")
        subprocess.run([sys.executable, os.path.join(HERE, "weapongen.py"), copy], check=True,
                       stdout=subprocess.DEVNULL, env={**os.environ, "WEAPONGEN_NUMBER_TABLE": rerun_numbers})
        with open(rerun_numbers, "rb") as f:
            numbers_same = f.read() == shipped_numbers
        compare = filecmp.dircmp(weapons, os.path.join(copy, "templates", "weapons"))
        problems = []
        for common in walk(compare, ""):
            problems += [f"{common}{name}: differs from the shipped file" for name in compare_files(common, compare)]
        problems += [f"{name}: removed by the generator" for name in removed(compare, "")]
        if not numbers_same:
            problems.append("tools/weapongen/weapon_numbers.json: differs from the shipped table")
    for problem in problems:
        print("weapongen rerun:", problem)
    return 1 if problems else 0


def walk(compare, prefix):
    yield prefix
    for name, sub in compare.subdirs.items():
        yield from walk(sub, f"{prefix}{name}/")


def compare_files(prefix, root):
    node = root
    for part in filter(None, prefix.split("/")):
        node = node.subdirs[part]
    _, mismatch, errors = filecmp.cmpfiles(node.left, node.right, node.common_files, shallow=False)
    return mismatch + errors


def removed(compare, prefix):
    names = [f"{prefix}{name}" for name in compare.left_only]
    for name, sub in compare.subdirs.items():
        names += removed(sub, f"{prefix}{name}/")
    return names


if __name__ == "__main__":
    sys.exit(main())
