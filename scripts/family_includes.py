#!/usr/bin/env python3
"""The include graph between the operator families (the folders of
engine/operators; frame/ is their shared driver frame and no family).

  scripts/family_includes.py            edges (from -> to: includes), the
                                        total, and the include cycles
                                        (strongly connected components of
                                        more than one folder)
  scripts/family_includes.py --files    also every include between families

Includes are resolved as the compiler does: the including file's folder
first, then the engine's include root.
"""
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ENGINE = os.path.join(ROOT, "engine")
OPERATORS = os.path.join(ENGINE, "operators")
SHARED = {"frame"}
DIRECTIVE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def family_of(path):
    rel = os.path.relpath(path, OPERATORS)
    if rel.startswith("..") or os.sep not in rel:
        return None
    top = rel.split(os.sep, 1)[0]
    return None if top in SHARED else top


def resolve(including, name):
    for base in (os.path.dirname(including), ENGINE):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate):
            return candidate
    return None


def includes():
    """(from family, to family, file, include) for every include between two
    families."""
    found = []
    for dirpath, _, names in os.walk(OPERATORS):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp", ".c")):
                continue
            path = os.path.join(dirpath, name)
            source = family_of(path)
            if source is None:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = DIRECTIVE.match(line)
                    if not m:
                        continue
                    target = resolve(path, m.group(1))
                    if target is None:
                        continue
                    family = family_of(target)
                    if family is not None and family != source:
                        found.append((source, family, os.path.relpath(path, ROOT), m.group(1)))
    return found


def components(nodes, edges):
    """Tarjan's strongly connected components."""
    index, low, stack, on_stack, result = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            result.append(sorted(component))

    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return result


def main():
    families = sorted(d for d in os.listdir(OPERATORS)
                      if os.path.isdir(os.path.join(OPERATORS, d)) and d not in SHARED)
    found = includes()
    counts = defaultdict(int)
    edges = defaultdict(set)
    for source, target, _, _ in found:
        counts[(source, target)] += 1
        edges[source].add(target)
    for (source, target), n in sorted(counts.items()):
        print(f"{source} -> {target}: {n}")
    if "--files" in sys.argv[1:]:
        for _, _, path, name in sorted(found):
            print(f"  {path}: {name}")
    cycles = [c for c in components(families, edges) if len(c) > 1]
    print(f"includes between families: {len(found)} ({len(counts)} folder pairs, {len(families)} families)")
    largest = max((len(c) for c in cycles), default=0)
    print(f"largest include cycle: {largest} of {len(families)} families")
    for c in cycles:
        print(f"  cycle of {len(c)}: {' '.join(c)}")


if __name__ == "__main__":
    main()
