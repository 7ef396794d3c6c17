#!/usr/bin/env python3
"""scripts/tidy_database.py on a planted checkout and build folder: every
source of a unity batch gets its entry, with the batch's flags, and no
tracked source is left unlisted, wherever the build folder lies (inside the
checkout, outside it as VEXO_BUILD_DIR puts it, or reached through a link)
and whatever the checkout's path holds (a space, a folder named "build"
above it); generated files get no entry; a changed header touches the
sources that include it.

  tidy_database_test.py SCRIPT
Exit 0 when every case holds, 1 naming the ones that do not.
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPT = sys.argv[1]
SOURCES = ["engine/core/a.cpp", "app/files/b.cpp", "app/files/c.cpp", "gui/kit/d.cpp"]
failures = []


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def plant(root, build):
    """A checkout at root with four sources (c.cpp includes the header
    e.h), built into build: a.cpp on its own, b.cpp and c.cpp in one
    unity batch, d.cpp in another; a generated source of the build."""
    for rel in SOURCES:
        write(root / rel, '#include "files/e.h"\n' if rel.endswith("c.cpp") else "int f();\n")
    write(root / "app/files/e.h", "#pragma once\n")
    # A command line as CMake writes it, a path with a space quoted.
    command = ["g++", "-DX", "-Werror", "-Winvalid-pch", "-include", f"{build}/app/CMakeFiles/t.dir/cmake_pch.hxx",
               "-o", "a.o", "-c", str(root / SOURCES[0])]
    entries = [{"directory": str(build), "file": str(root / SOURCES[0]), "command": shlex.join(command)}]
    for n, members in enumerate([SOURCES[1:3], SOURCES[3:]]):
        batch = build / f"app/CMakeFiles/t.dir/Unity/unity_{n}_cxx.cxx"
        write(batch, "".join(f'/* generated */\n#include "{root / m}"\n' for m in members))
        entries.append({"directory": str(build), "file": str(batch),
                        "arguments": ["g++", "-DY", "-Werror", "-o", f"u{n}.o", "-c", str(batch)]})
    moc = build / "app/t_autogen/mocs_compilation.cpp"
    write(moc, "\n")
    entries.append({"directory": str(build), "file": str(moc), "command": shlex.join(["g++", "-c", str(moc)])})
    write(build / "compile_commands.json", json.dumps(entries))


def check(what, condition, detail=""):
    if not condition:
        failures.append(f"{what}: {detail}")


def run_case(name, root, build, database=None):
    plant(root, build)
    database = database or build / "compile_commands.json"
    out = Path(tempfile.mkdtemp(dir=root.parent)) / "compile_commands.json"
    listed = subprocess.run([sys.executable, SCRIPT, str(database), str(out), str(root)],
                            input="\n".join(SOURCES) + "\n", capture_output=True, text=True)
    check(f"{name}: the run", listed.returncode == 0, listed.stderr)
    check(f"{name}: sources not listed", listed.stdout.strip() == "", listed.stdout)
    if not out.exists():
        check(f"{name}: the database", False, "not written")
        return
    entries = json.load(open(out))
    files = [e["file"] for e in entries]
    check(f"{name}: the entries", sorted(files) == sorted(str(root / s) for s in SOURCES), files)
    for e in entries:
        args = e["arguments"]
        check(f"{name}: {e['file']} is compiled", args[args.index("-c") + 1] == e["file"], args)
        check(f"{name}: {e['file']} keeps no -Werror or precompiled header",
              "-Werror" not in args and not any("cmake_pch" in a for a in args), args)
        batch = e["file"].endswith(("b.cpp", "c.cpp", "d.cpp"))
        check(f"{name}: {e['file']} has its batch's flags", ("-DY" in args) == batch, args)
    touched = subprocess.run([sys.executable, SCRIPT, "--affected", str(out), str(root)],
                             input="app/files/e.h\n", capture_output=True, text=True)
    check(f"{name}: a changed header touches its includer", touched.stdout.split("\n")[:1] ==
          [str(root / "app/files/c.cpp")] and touched.stdout.count("\n") <= 1, touched.stdout + touched.stderr)


with tempfile.TemporaryDirectory() as scratch:
    base = Path(scratch)
    inside = base / "checkout one/vexo"
    run_case("a build folder inside the checkout", inside, inside / "build")
    outside = base / "checkout two/vexo"
    run_case("a build folder outside the checkout", outside, base / "elsewhere/vexo build")
    below_build = base / "build/ci/vexo"
    run_case("a checkout below a folder named build", below_build, base / "out")
    linked_root = base / "checkout three/vexo"
    real_build = base / "real build"
    (base / "links").mkdir()
    os.symlink(real_build, base / "links/build")
    run_case("a build folder reached through a link", linked_root, real_build, base / "links/build/compile_commands.json")

for failure in failures:
    print("FAILED", failure)
sys.exit(1 if failures else 0)
