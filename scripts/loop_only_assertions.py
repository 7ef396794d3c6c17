#!/usr/bin/env python3
"""Finds GoogleTest bodies whose every assertion sits inside a loop, an `if`
branch or a lambda: a loop that runs zero times, a branch never taken or a
lambda never called passes with nothing checked. Such a body needs one check
outside them (the loop's count, the branch taken).

  loop_only_assertions.py [--list] [--max N] <folder or file>...

Prints the count (and with --list each body, file:line suite.name and where
its assertions sit); exits 1 when more than N bodies (default 0) are found.
The sources are tokenised, not compiled: comments and literals are dropped,
then statements are followed through for/while/do, if/else/switch,
try/catch, blocks and lambdas.
"""
import argparse
import os
import re
import sys

# Checks that can pass; a loop that only reports failures (ADD_FAILURE) is
# sound with zero turns.
ASSERTION = re.compile(r"^(EXPECT|ASSERT)_[A-Z0-9_]+$")
TEST_MACRO = {"TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P"}
TOKEN = re.compile(r"[A-Za-z_][A-Za-z0-9_]*|\d[\w.']*|::|->|&&|\|\||<=|>=|==|!=|[^\s]")


def strip(text):
    """Comments and literals out, line breaks kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            k = text.find("(", i + 2)
            delim = ")" + text[i + 2:k] + '"'
            j = text.find(delim, k)
            j = n if j < 0 else j + len(delim)
            out.append('""' + "\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            # A digit separator (1'000) is no character literal.
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum() and out and out[-1][-1:].isdigit():
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def tokens(text):
    result = []
    for line_no, line in enumerate(text.split("\n"), 1):
        if line.lstrip().startswith("#"):
            continue  # preprocessor lines
        for m in TOKEN.finditer(line):
            result.append((m.group(0), line_no))
    return result


CASTS = {"size_t", "int", "unsigned", "uint32_t", "int64_t", "float", "double", "long"}
CLOSE = {"(": ")", "[": "]", "{": "}"}


class Body:
    def __init__(self, toks, file_tables):
        self.t = toks
        self.file_tables = file_tables
        self.found = []  # (context tuple, assertion name, line)
        self.tables = set()  # the body's own arrays: name[...] = {...} or std::array

    def tok(self, i):
        return self.t[i][0] if i < len(self.t) else ""

    def group(self, i):
        """Index after the bracket group opening at i."""
        depth = 0
        while i < len(self.t):
            v = self.t[i][0]
            if v in "([{":
                depth += 1
            elif v in ")]}":
                depth -= 1
                if depth == 0:
                    return i + 1
            i += 1
        return i

    def fixed(self, a, b):
        """Whether the loop header t[a:b] runs a count the test itself fixes:
        over a braced list, a table of the test or of the file, or up to a
        number or a constant."""
        head = [v for v, _ in self.t[a:b]]
        depth = 0
        colon = semis = None
        for k, v in enumerate(head):
            if v in "([{":
                depth += 1
            elif v in ")]}":
                depth -= 1
            elif depth == 0 and v == ":" and colon is None:
                colon = k
            elif depth == 0 and v == ";":
                semis = (semis or []) + [k]
        if colon is not None:
            rng = head[colon + 1:]
            return bool(rng) and (rng[0] == "{" or (len(rng) == 1 and self.constant(rng[0])))
        if semis and len(semis) == 2:
            cond = head[semis[0] + 1:semis[1]]
            if len(cond) >= 3 and cond[1] in ("<", "<=", "!=", ">", ">="):
                return self.fixed_expression(cond[2:])
            return False
        return False

    def fixed_expression(self, expr):
        """Numbers, the file's constants and the fixed loops' variables (and
        their members), in arithmetic; std::size and sizeof of anything."""
        if expr[:3] == ["std", "::", "size"] or expr[:1] == ["sizeof"]:
            return True
        for k, v in enumerate(expr):
            if v[0].isdigit() or v in "()*+-/%" or v in (".", "->") or v in CASTS:
                continue
            if k > 0 and expr[k - 1] in (".", "->"):
                continue  # a member of what came before
            if not self.constant(v):
                return False
        return True

    def bind(self, a, b):
        """The variables a fixed loop declares count as fixed inside it."""
        head = [v for v, _ in self.t[a:b]]
        if ":" in head:
            decl = head[:head.index(":")]
            if "[" in decl:
                self.tables.update(v for v in decl[decl.index("["):] if re.match(r"^[A-Za-z_]\w*$", v))
            elif decl:
                self.tables.add(decl[-1])
        elif ";" in head:
            decl = head[:head.index(";")]
            if "=" in decl:
                self.tables.add(decl[decl.index("=") - 1])

    def constant(self, name):
        # A table or number the test's own file writes down; a production
        # table or constant may be empty or zero, so it is no fixed count.
        return name in self.tables or name in self.file_tables

    def block(self, i, ctx):
        """Statements from after a `{` to its `}`; index after the `}`."""
        while i < len(self.t) and self.tok(i) != "}":
            i = self.statement(i, ctx)
        return i + 1

    def statement(self, i, ctx):
        v = self.tok(i)
        if v == "{":
            return self.block(i + 1, ctx)
        if v in ("for", "while"):
            end = self.expression(i + 1, ctx, until_group=True)
            kind = "fixed" if v == "for" and self.fixed(i + 2, end - 1) else "loop"
            if kind == "fixed":
                self.bind(i + 2, end - 1)
            return self.statement(end, ctx + (kind,))
        if v == "do":
            i = self.statement(i + 1, ctx + ("fixed",))  # runs at least once
            if self.tok(i) == "while":
                i = self.expression(i + 1, ctx, until_group=True)
            return i + 1 if self.tok(i) == ";" else i
        if v in ("if", "switch"):
            i += 1
            if self.tok(i) == "constexpr":
                i += 1
            i = self.expression(i, ctx, until_group=True)
            i = self.statement(i, ctx + ("if",))
            if self.tok(i) == "else":
                i = self.statement(i + 1, ctx + ("if",))
            return i
        if v == "try":
            i = self.statement(i + 1, ctx)
            while self.tok(i) == "catch":
                i = self.group(i + 1)
                i = self.statement(i, ctx + ("if",))
            return i
        if v in ("case", "default"):
            while i < len(self.t) and self.tok(i) != ":":
                i += 1
            return i + 1
        return self.expression(i, ctx)

    def expression(self, i, ctx, until_group=False):
        """An expression statement up to its `;` (or, for a statement's
        header, the one bracket group at i); assertions and lambdas in it."""
        depth = 0
        start = i
        while i < len(self.t):
            v = self.tok(i)
            if until_group and i == start and v != "(":
                return i
            if depth == 0 and not until_group and v in (";", "}"):
                return i + 1 if v == ";" else i
            if (v[:1].isalpha() or v[:1] == "_") and self.tok(i + 1) == "[" and self.tok(i - 1) not in (".", "->", "::"):
                j = self.group(i + 1)
                if self.tok(j) in ("=", "{"):
                    self.tables.add(v)
            if ASSERTION.match(v):
                self.found.append((ctx, v, self.t[i][1]))
            if v == "{":
                prev = self.tok(i - 1)
                lambda_body = prev in (")", "]", "mutable", "noexcept") or self.is_return_type(i)
                if lambda_body:
                    i = self.block(i + 1, ctx + ("lambda",))
                    if until_group and depth == 0:
                        return i
                    continue
                depth += 1
            elif v in "([":
                depth += 1
            elif v in ")]}":
                depth -= 1
                if until_group and depth == 0:
                    return i + 1
            i += 1
        return i

    def is_return_type(self, i):
        # [](...) -> Type {  : look back for `->` after a `)` within a few tokens
        for k in range(i - 1, max(i - 8, 0), -1):
            v = self.tok(k)
            if v == "->":
                return True
            if v in (";", "{", "}", "(", "="):
                return False
        return False


def bodies(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = strip(f.read())
    toks = tokens(text)
    file_tables = set(re.findall(r"\b([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)+(?:=|\{)", text))
    file_tables |= set(re.findall(r"std::array<[^;{]*>\s*([A-Za-z_]\w*)\s*(?:=|\{)", text))
    # Integer constants, also several in one declaration (const int w = 9, h = 20;).
    for decl in re.findall(r"\b(?:constexpr|const)\s+(?:int|size_t|unsigned|auto|long|int64_t|uint32_t)\s+([^;]*);", text):
        file_tables |= set(re.findall(r"(?:^|,)\s*([A-Za-z_]\w*)\s*=\s*[-\d]", decl))
    i = 0
    while i < len(toks):
        v, line = toks[i]
        if v in TEST_MACRO and i + 1 < len(toks) and toks[i + 1][0] == "(":
            j = i + 2
            parts, depth = [], 1
            while j < len(toks) and depth:
                if toks[j][0] == "(":
                    depth += 1
                elif toks[j][0] == ")":
                    depth -= 1
                elif depth == 1 and toks[j][0] != ",":
                    parts.append(toks[j][0])
                j += 1
            if j < len(toks) and toks[j][0] == "{":
                body = Body(toks, file_tables)
                end = body.block(j + 1, ())
                name = ".".join(parts[:2]) if len(parts) >= 2 else "?"
                yield line, name, body.found
                i = end
                continue
        i += 1


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--max", type=int, default=0)
    ap.add_argument("--any-loop", action="store_true", help="count loops of a fixed count too")
    ap.add_argument("paths", nargs="+")
    a = ap.parse_args()
    files = []
    for p in a.paths:
        if os.path.isdir(p):
            for root, _, names in os.walk(p):
                files += [os.path.join(root, n) for n in names if n.endswith((".cpp", ".h"))]
        else:
            files.append(p)
    kinds = {"loop": 0, "if": 0, "lambda": 0}
    hits = []
    for path in sorted(files):
        for line, name, found in bodies(path):
            guards = [[g for g in ctx if g != "fixed" or a.any_loop] for ctx, _, _ in found]
            if not found or any(not g for g in guards):
                continue
            where = {g[0] for g in guards}
            kind = "loop" if "loop" in where or "fixed" in where else sorted(where)[0]
            kinds[kind] += 1
            hits.append((path, line, name, kind))
    if a.list:
        for path, line, name, kind in hits:
            print(f"{path}:{line}: {name} ({kind})")
    print(f"{len(hits)} bodies assert only inside a loop, branch or lambda "
          f"(loop {kinds['loop']}, if {kinds['if']}, lambda {kinds['lambda']})")
    return 1 if len(hits) > a.max else 0


if __name__ == "__main__":
    sys.exit(main())
