#!/usr/bin/env python3
"""Writes cmake/UnityGroups.cmake: the unity batches of the targets that
vexo_unity (cmake/Toolchain.cmake) compiles in batches.

    scripts/unity_groups.py [build folder]     # default: build/

Takes the targets' sources from the build's compile_commands.json (a
configured gcc build with VEXO_UNITY=ON), groups them in path order, at
most SIZE a batch, checks every batch with `g++ -fsyntax-only`, and moves
apart two sources whose file-local names meet (a redefinition, a
conflicting declaration). A source that conflicts with a header another
source of its batch brought in compiles on its own. Repeats until every
batch compiles, then leaves the table for the next build. A source the
table does not name (a new file) compiles on its own until the next run.
A target the build does not compile in batches keeps its batches of the
table: the operator families batch only with -DVEXO_UNITY_OPERATORS=ON
(a fuzz build's default), so configure the gcc build with it for them.
"""
import concurrent.futures
import json
import os
import re
import subprocess
import sys

SIZE = 16
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(ROOT, "cmake", "UnityGroups.cmake")
# The targets vexo_unity batches, and the folder each one's sources are
# named relative to in the table.
FOLDERS = {
    "vexo_app": "app",
    "vexo_engine_operators": "engine",
    "vexo_gui_kit": "gui",
    "vexo_gui_windows": "gui",
    "vexo_gui_mainwindow": "gui",
    "vexo_engine_tests": "tests",
    "vexo_app_tests": "tests",
    "vexo_gui_kit_tests": "tests",
    "vexo_gui_windows_tests": "tests",
    "vexo_gui_postprocessing_tests": "tests",
    "vexo_gui_mainwindow_tests": "tests",
}
# What a file-local name met twice reads as: the name, as gcc quotes it.
REDEFINED = re.compile(r"(?:redefinition of|conflicting declaration(?: of)?) ‘(?:[^’]*?)([\w:{}]+)(?:\(|’)")
PREVIOUS = re.compile(r"previous (?:definition|declaration) (?:of )?‘(?:[^’]*?)([\w:{}]+)(?:\(|’)")
SKIP = re.compile(r"(mocs_compilation\.cpp|/qrc_[^/]*\.cpp|cmake_pch\.hxx\.cxx)$")


def folder(target):
    return os.path.join(ROOT, FOLDERS[target])


def read_commands(build):
    """Per target: {source: command}, and the unity batch files."""
    sources, batches = {}, {}
    for c in json.load(open(os.path.join(build, "compile_commands.json"))):
        m = re.search(r"CMakeFiles/([^/]+)\.dir/", c["command"])
        if not m:
            continue
        target = m.group(1)
        cmd = re.sub(r"^.*?/ccache ", "", c["command"])
        if re.search(r"/Unity/unity_[^/]*\.cxx$", c["file"]):
            batches.setdefault(target, []).append((c["file"], c["directory"], cmd))
            for line in open(c["file"]):
                inc = re.match(r'#include "(.*)"', line)
                if inc:
                    sources.setdefault(target, {})[inc.group(1)] = (c["directory"], cmd)
        elif not SKIP.search(c["file"]):
            sources.setdefault(target, {})[c["file"]] = (c["directory"], cmd)
    return sources, batches


def check(batch_file, directory, cmd):
    """The pairs and lone sources a batch's errors name."""
    cmd = re.sub(r" -o \S+", " ", cmd)
    cmd = re.sub(r" -M[DTF](?= )( \S+\.d| \S+\.o)?", "", cmd)
    cmd = cmd.replace(" -c ", " -fsyntax-only -fmax-errors=200 ")
    run = subprocess.run(cmd, shell=True, cwd=directory, capture_output=True, text=True)
    if run.returncode == 0:
        return set(), set(), {}, ""
    members, lines = {}, list(open(batch_file))
    for i, line in enumerate(lines):
        inc = re.match(r'#include "(.*)"', line)
        if inc:
            members[i + 1] = inc.group(1)
    names = set(members.values())
    pairs, alone, current, error_file = set(), set(), None, None
    defined = {}  # a file-local name met twice: the sources that define it
    where = re.compile(re.escape(batch_file) + r":(\d+)")
    for line in run.stderr.split("\n"):
        at = where.search(line)
        if at:
            current = members.get(int(at.group(1)))
        loc = re.match(r"^(/[^:\s]+):\d+:\d+: (error|fatal error|note): ", line)
        if not loc:
            continue
        path, kind = loc.group(1), loc.group(2)
        if kind != "note":
            error_file = path if path in names else current
            if error_file:
                alone.add(error_file)
                name = REDEFINED.search(line)
                if name:
                    defined.setdefault(name.group(1), set()).add(error_file)
        elif error_file and ("previous" in line or "previously" in line) and path in names and path != error_file:
            pairs.add(tuple(sorted((path, error_file))))
            alone.discard(error_file)
            name = PREVIOUS.search(line)
            if name:
                defined.setdefault(name.group(1), set()).add(path)
    return pairs, alone, defined, run.stderr


def group(files, conflicts, alone):
    groups = []
    for f in sorted(files):
        if f in alone:
            continue
        for g in groups:
            if len(g) < SIZE and not any(tuple(sorted((f, o))) in conflicts for o in g):
                g.append(f)
                break
        else:
            groups.append([f])
    return [g for g in groups if len(g) > 1]


def write(tables):
    out = [
        "# The unity batches of the targets vexo_unity compiles in batches",
        "# (cmake/Toolchain.cmake), written by scripts/unity_groups.py: no two",
        "# sources of a batch share a file-local name. Per target, relative to",
        "# its folder; a source named nowhere compiles on its own.",
    ]
    for target in sorted(tables):
        for n, g in enumerate(tables[target]):
            base = folder(target)
            out.append(f"vexo_unity_group({target} {n}")
            out.extend("  " + os.path.relpath(f, base) for f in g)
            out[-1] += ")"
    open(TABLE, "w").write("\n".join(out) + "\n")


def read_table():
    """The batches the table holds now, per target, as absolute paths."""
    tables, target = {}, None
    if not os.path.exists(TABLE):
        return tables
    for line in open(TABLE):
        head = re.match(r"vexo_unity_group\((\S+) \d+", line)
        if head:
            target = head.group(1)
            tables.setdefault(target, []).append([])
        elif target and line.startswith("  "):
            tables[target][-1].append(os.path.join(folder(target), line.strip().rstrip(")")))
    return tables


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    sources, batches = read_commands(build)
    table = read_table()
    targets = sorted(t for t in sources if t in FOLDERS and (t in batches or t not in table))
    kept = {t: g for t, g in table.items() if t not in targets}
    files = {t: sorted(sources[t]) for t in targets}
    # What earlier runs learnt, kept in the build folder.
    learnt = os.path.join(build, "unity_conflicts.json")
    conflicts, alone, defined = set(), set(), {}
    if os.path.exists(learnt):
        saved = json.load(open(learnt))
        conflicts = {tuple(p) for p in saved["pairs"]}
        alone = set(saved["alone"])
        defined = {k: set(v) for k, v in saved["defined"].items()}
    for round_ in range(1, 30):
        for same in defined.values():
            conflicts |= {tuple(sorted((a, b))) for a in same for b in same if a < b}
        write({**kept, **{t: group(files[t], conflicts, alone) for t in targets}})
        subprocess.run(["cmake", build], check=True, stdout=subprocess.DEVNULL)
        _, batches = read_commands(build)
        jobs = [b for t in targets for b in batches.get(t, [])]
        with concurrent.futures.ThreadPoolExecutor(int(os.environ.get("VEXO_JOBS", "4"))) as pool:
            results = list(pool.map(lambda b: check(*b), jobs))
        new_pairs = set().union(*(r[0] for r in results)) - conflicts
        new_alone = set().union(*(r[1] for r in results)) - alone
        for r in results:
            for k, v in r[2].items():
                defined.setdefault(k, set()).update(v)
        print(f"round {round_}: {len(jobs)} batches, {len(new_pairs)} new pairs, {len(new_alone)} on their own")
        if not new_pairs and not new_alone:
            failed = [r[3] for r in results if r[3]]
            if failed:
                sys.exit("a batch fails without naming a source:\n" + failed[0][:4000])
            return
        conflicts |= new_pairs
        alone |= new_alone
        json.dump({"pairs": sorted(conflicts), "alone": sorted(alone),
                   "defined": {k: sorted(v) for k, v in defined.items()}}, open(learnt, "w"))
    sys.exit("the batches do not settle")


if __name__ == "__main__":
    main()
