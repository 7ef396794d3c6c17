#!/usr/bin/env python3
"""Fails on a Markdown table that renders broken: a row whose cell count
differs from its header's, a header without its delimiter row, or a table
line that does not start and end with a pipe. Pipes inside code spans and
escaped pipes do not separate cells.

Usage: check_markdown_tables.py FILE_OR_FOLDER...   (exit 1 and one line per
fault; a folder is searched for *.md files, build folders left out)
"""
import os
import re
import sys


def cells(line):
    """Cell count of a table row: pipes outside code spans and escapes."""
    count, in_code, i = 0, False, 0
    text = line.strip()
    while i < len(text):
        c = text[i]
        if c == '\\':
            i += 2
            continue
        if c == '`':
            in_code = not in_code
        elif c == '|' and not in_code:
            count += 1
        i += 1
    return count - 1


def check(path):
    faults = []
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    in_fence = False
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.lstrip().startswith('```'):
            in_fence = not in_fence
        if in_fence or not line.startswith('|'):
            i += 1
            continue
        start = i
        block = []
        while i < len(lines) and lines[i].startswith('|'):
            block.append(lines[i])
            i += 1
        header = cells(block[0])
        if len(block) < 2 or not re.fullmatch(r'\|(\s*:?-+:?\s*\|)+\s*', block[1]):
            faults.append(f'{path}:{start + 1}: table without a delimiter row')
            continue
        for n, row in enumerate(block):
            if not row.rstrip().endswith('|'):
                faults.append(f'{path}:{start + n + 1}: table row does not end with a pipe')
            elif cells(row) != header:
                faults.append(f'{path}:{start + n + 1}: {cells(row)} cells, header has {header}')
        # A line right after the table that is neither blank nor a table row
        # would be swallowed into the last cell by some renderers.
        if i < len(lines) and lines[i].strip() and not lines[i].startswith('|'):
            faults.append(f'{path}:{i + 1}: text directly under a table')
    return faults


def markdown_files(path):
    if not os.path.isdir(path):
        return [path]
    found = []
    for folder, dirs, files in os.walk(path):
        dirs[:] = sorted(d for d in dirs if not d.startswith(('build', '.')) and d != 'corpus')
        found += [os.path.join(folder, f) for f in sorted(files) if f.endswith('.md')]
    return found


def main(paths):
    faults = [f for p in paths for m in markdown_files(p) for f in check(m)]
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
