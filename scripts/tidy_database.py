#!/usr/bin/env python3
"""The compile database scripts/clang-tidy checks with, and the sources a
change touches.

  tidy_database.py BUILD_DB OUT_DB ROOT < tracked-sources
      writes OUT_DB from the build's database: the project's own sources
      only, one entry per source of a unity batch (with the batch's flags),
      without precompiled headers and -Werror; prints the tracked sources
      (paths relative to ROOT, one a line on stdin) that no entry lists.
      The build folder is the one BUILD_DB lies in, inside the checkout or
      anywhere else (VEXO_BUILD_DIR); what it generates is no source.
  tidy_database.py --affected OUT_DB ROOT < changed-paths
      prints the sources of OUT_DB that a change of the given paths
      (relative to ROOT) touches: a changed source itself, and every source
      that includes a changed header, directly or through other headers.
      A changed .clang-tidy touches every source.
"""
import json
import os
import re
import shlex
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def clean(args, source):
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-include", "-Xclang", "-o", "-MF", "-MT", "-MQ"):
            skip = True  # the precompiled header, its clang-only switch, or an output
            continue
        if a in ("-MD", "-MMD", "-Werror") or a.startswith("-Winvalid-pch") or re.match(r"-include.*cmake_pch", a):
            continue
        out.append(a)
    # The source compiled is the last argument after -c.
    if "-c" in out:
        i = out.index("-c")
        out[i + 1] = source
    return out


def below(path, folder):
    return path == folder or path.startswith(folder.rstrip("/") + "/")


def build(src, dst, root):
    # The build folders: the database's own (as given and as the system
    # resolves it) and the checkout's build*/ folders, whose files are
    # generated, not the project's.
    here = os.path.dirname(os.path.abspath(src))
    builds = {here, os.path.realpath(here)}

    def generated(path):
        if any(below(path, b) for b in builds):
            return True
        return below(path, root) and os.path.relpath(path, root).split(os.sep)[0].startswith("build")

    def own(path):
        return below(path, root) and path != root and not generated(path)

    entries = []
    for e in json.load(open(src)):
        f = e["file"]
        if not os.path.isabs(f):
            f = os.path.normpath(os.path.join(e["directory"], f))
        args = shlex.split(e["command"]) if "command" in e else list(e["arguments"])
        if generated(f) and "/Unity/unity_" in f:
            text = Path(f).read_text(encoding="utf-8")
            for inc in INCLUDE.findall(text):
                if own(inc):
                    entries.append({"directory": e["directory"], "file": inc, "arguments": clean(args, inc)})
            continue
        if not own(f):
            continue
        entries.append({"directory": e["directory"], "file": f, "arguments": clean(args, f)})
    # A source compiled into two targets keeps its first entry.
    listed, unique = set(), []
    for e in entries:
        if e["file"] not in listed:
            listed.add(e["file"])
            unique.append(e)
    json.dump(unique, open(dst, "w"), indent=0)
    for line in sys.stdin:
        rel = line.strip()
        if rel and root + "/" + rel not in listed:
            print(rel)


def affected(db, root):
    sources = sorted({e["file"] for e in json.load(open(db))})
    changed = {root + "/" + line.strip() for line in sys.stdin if line.strip()}
    if root + "/.clang-tidy" in changed:
        print("\n".join(sources))
        return
    # Who includes whom, among the project's files; an include names a file
    # by its path below one of the include roots, so it matches every
    # project file whose path ends in it.
    # The checkout's build*/ folders hold no project file (the checkout's own
    # path may hold "/build" anywhere above it).
    files = [p for p in Path(root).rglob("*") if p.suffix in (".h", ".hpp", ".cpp")
             and not p.relative_to(root).parts[0].startswith("build")]
    by_tail = {}
    for p in files:
        parts = p.relative_to(root).parts
        for k in range(1, len(parts) + 1):
            by_tail.setdefault("/".join(parts[-k:]), []).append(str(p))
    included_by = {}
    for p in files:
        try:
            text = p.read_text(encoding="utf-8", errors="replace")
        except OSError:
            continue
        for inc in INCLUDE.findall(text):
            for target in by_tail.get(inc.lstrip("./"), []):
                included_by.setdefault(target, set()).add(str(p))
    touched, todo = set(), [c for c in changed if Path(c).exists()]
    while todo:
        f = todo.pop()
        if f in touched:
            continue
        touched.add(f)
        todo.extend(included_by.get(f, ()))
    print("\n".join(s for s in sources if s in touched))


if __name__ == "__main__":
    if sys.argv[1] == "--affected":
        affected(sys.argv[2], sys.argv[3])
    else:
        build(sys.argv[1], sys.argv[2], sys.argv[3])
