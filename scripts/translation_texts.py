#!/usr/bin/env python3
"""Lists the texts the program passes to its translation functions and merges
written translations into resources/translations/*.ts.

  scripts/translation_texts.py missing        every (context, text) the code
                                              names that a .ts file lacks
  scripts/translation_texts.py check          as missing, and fails (exit 1) when
                                              anything is missing (a test runs it)
  scripts/translation_texts.py all            every (context, text) the code names
  scripts/translation_texts.py merge FILE     adds the entries of FILE to the
                                              three .ts files (existing ones stay)

The code looks texts up through small wrappers with a fixed context
(`Tr("...")`, `Tip("...")`, `T("...")`, `TrSeries(...)`, lambdas named `tr`),
wrappers taking the context first (`Tr("CCropTopControls", "...")`),
`QCoreApplication::translate("ctx", "...")`, `QT_TRANSLATE_NOOP("ctx", "...")`
and `tr("...")` in QObject members; the operator definition files'
texts use the file name as their context. Texts reaching a lookup through a table
variable are found by the widget walk of the tests instead.

FILE holds one entry per block, blocks separated by a blank line:
  @Context
  source text
  comment: body          (optional: the disambiguation; a tool tip's body
                          is the heading's source with the comment "body")
  de: German text ("=": the source text itself)
  en: English text
  fr: French text
A block may name only a source and its context ("@Context" once sets it for
the blocks after it, until the next "@...").
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path
from xml.sax.saxutils import escape

ROOT = Path(__file__).resolve().parent.parent
SOURCES = [ROOT / d for d in ("app", "gui", "plugin")]
TS = {lang: ROOT / "resources" / "translations" / f"translation_{lang}.ts" for lang in ("de_DE", "en_GB", "fr_FR")}

LIT = r'"(?:[^"\\\n]|\\.)*"'
LITS = rf'{LIT}(?:\s*{LIT})*'  # adjacent literals join


def decode(lits):
    out = ""
    for m in re.finditer(LIT, lits):
        body = m.group(0)[1:-1]
        out += re.sub(r'\\(.)', lambda e: {"n": "\n", "t": "\t"}.get(e.group(1), e.group(1)), body)
    return out


def strip_comments(text):
    # Keeps string literals, drops // and /* */ comments.
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i)
            i = n if j < 0 else j + 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def constants(text):
    found = {}
    for m in re.finditer(rf'\b(k\w+)(?:\[\])?\s*=\s*({LIT})', text):
        found[m.group(1)] = decode(m.group(2))
    return found


def context_of(expr, consts):
    expr = expr.strip()
    if expr.startswith('"'):
        return decode(expr)
    return consts.get(expr)


def wrappers(text, consts, one, two):
    """Adds the file's translation wrappers: name -> context, and names taking
    the context as first argument."""
    param = r'const\s+char\s*\*\s*(\w+)'
    head1 = rf'(?:QString\s+(\w+)|auto\s+(\w+)\s*=\s*\[[^\]]*\])\s*\(\s*{param}\s*\)\s*(?:->\s*QString\s*)?\{{'
    for m in re.finditer(head1, text):
        name, arg = m.group(1) or m.group(2), m.group(3)
        body = text[m.end():m.end() + 400]
        body = body[:body.find("}")] if "}" in body else body
        t = re.search(rf'translate\(\s*({LIT}|\w+)\s*,\s*{arg}\s*\)', body)
        if t:
            ctx = context_of(t.group(1), consts)
            if ctx:
                one[name] = ctx
            continue
        inner = re.search(rf'\b(\w+)\(\s*{arg}\s*\)', body)
        if inner and inner.group(1) in one:
            one[name] = one[inner.group(1)]
            continue
        # A wrapper that names its context to a two-argument one.
        inner = re.search(rf'\b(\w+)\(\s*({LIT}|\w+)\s*,\s*{arg}\s*\)', body)
        if inner and inner.group(1) in two:
            ctx = context_of(inner.group(2), consts)
            if ctx:
                one[name] = ctx
    head2 = rf'QString\s+(\w+)\s*\(\s*{param}\s*,\s*{param}\s*\)\s*\{{'
    for m in re.finditer(head2, text):
        body = text[m.end():m.end() + 400]
        if re.search(rf'translate\(\s*{m.group(2)}\s*,\s*{m.group(3)}\s*\)', body):
            two.add(m.group(1))


def class_contexts(text):
    """(offset, class) of every member definition, for tr(), with the
    named namespaces open at the definition."""
    opened = {m.end() - 1: (m.group(1) or "") for m in re.finditer(r'\bnamespace\s+(\w+)?\s*\{', text)}
    defs = [(m.start(), m.group(1)) for m in re.finditer(
        r'^[\w:<>,\s\*&]*?\b([A-Z_]\w*)::~?\w+\s*\([^;{]*\)\s*(?:const\s*)?(?::[^{;]*)?\{', text, re.M)]
    out, stack, depth, k = [], [], 0, 0
    for i, c in enumerate(text):
        while k < len(defs) and defs[k][0] == i:
            prefix = "".join(n + "::" for _, n in stack if n)
            out.append((i, prefix + defs[k][1]))
            k += 1
        if c == "{":
            depth += 1
            if i in opened:
                stack.append((depth, opened[i]))
        elif c == "}":
            if stack and stack[-1][0] == depth:
                stack.pop()
            depth -= 1
    return out


def harvest():
    texts = set()
    files = [p for d in SOURCES for p in d.rglob("*") if p.suffix in (".cpp", ".h", ".inc")]
    shared_one = {}
    shared_two = set()
    raw = {p: strip_comments(p.read_text(encoding="utf-8", errors="replace")) for p in files}
    # Wrappers a header declares are defined in the .cpp of the same name.
    for p, text in raw.items():
        if p.suffix == ".cpp" and (p.with_suffix(".h")).exists():
            one, two = {}, set()
            wrappers(text, constants(text), one, two)
            header = raw.get(p.with_suffix(".h"), "")
            for name, ctx in one.items():
                if re.search(rf'QString\s+{name}\s*\(\s*const\s+char\s*\*', header):
                    shared_one[(p.with_suffix(".h").name, name)] = ctx
            for name in two:
                if re.search(rf'QString\s+{name}\s*\(\s*const\s+char\s*\*\s*\w*\s*,', header):
                    shared_two.add((p.with_suffix(".h").name, name))
    for p, text in raw.items():
        consts = constants(text)
        one, two = {}, set()
        for (header, name), ctx in shared_one.items():
            if f'"{header}"' in text or f'/{header}"' in text:
                one[name] = ctx
        for header, name in shared_two:
            if f'"{header}"' in text or f'/{header}"' in text:
                two.add(name)
        wrappers(text, consts, one, two)
        for m in re.finditer(rf'(?:QCoreApplication|QApplication)::translate\(\s*({LIT}|\w+)\s*,\s*({LITS})', text):
            ctx = context_of(m.group(1), consts)
            if ctx:
                texts.add((ctx, decode(m.group(2))))
        for m in re.finditer(rf'QT_TRANSLATE_NOOP\(\s*({LIT}|\w+)\s*,\s*({LITS})\s*\)', text):
            ctx = context_of(m.group(1), consts)
            if ctx:
                texts.add((ctx, decode(m.group(2))))
        for m in re.finditer(rf'(?<![\w:.>])(?:\w+::)?(\w+)\(\s*({LIT}|\w+)\s*,\s*({LITS})\s*\)', text):
            if m.group(1) in two:
                ctx = context_of(m.group(2), consts)
                if ctx:
                    texts.add((ctx, decode(m.group(3))))
        # A lambda wrapper may be defined again with another context further
        # down the file: a call takes the nearest definition before it.
        lambdas = {}
        for d in re.finditer(rf'auto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\([^)]*\)\s*(?:->\s*\w+\s*)?\{{\s*return\s+'
                             rf'(?:QCoreApplication|QApplication)::translate\(\s*({LIT}|\w+)', text):
            ctx = context_of(d.group(2), consts)
            if ctx:
                lambdas.setdefault(d.group(1), []).append((d.start(), ctx))
        for m in re.finditer(rf'(?<![\w.>])(?:\w+::)?(\w+)\(\s*({LITS})\s*\)', text):
            name = m.group(1)
            if name in one and name not in two:
                ctx = one[name]
                before = [c for off, c in lambdas.get(name, []) if off < m.start()]
                if before:
                    ctx = before[-1]
                texts.add((ctx, decode(m.group(2))))
        members = class_contexts(text)
        for m in re.finditer(rf'(?<![\w.>:])tr\(\s*({LITS})\s*[,)]', text):
            if "tr" in one:
                continue  # a lambda named tr, handled above
            owner = [c for off, c in members if off < m.start()]
            if owner:
                texts.add((owner[-1], decode(m.group(1))))
    # The operator definition files: their names, tool tips and end texts are
    # looked up with the file's name as the context.
    for name in ("PPOperators.xml", "HDROperators.xml"):
        path = ROOT / "resources" / name
        if not path.exists():
            continue
        for element in ET.parse(path).getroot().iter():
            for attribute in ("name", "tooltip", "low", "high"):  # end texts: HDROperators.xml only
                value = element.get(attribute, "")
                if value.strip() and value not in ("-", "+"):
                    texts.add((name, value))
    # The film types' names, looked up with the file's name as the context.
    films = ROOT / "resources" / "filmtypes_vexo.xml"
    if films.exists():
        for element in ET.parse(films).getroot().iter("operator"):
            name = element.get("name", "")
            if name.strip() and "Separator" not in name:
                texts.add(("filmtypes_vexo.xml", name))
    # The sliders of PPOperators.xml take their labels and end texts from the
    # operators' argument tables: slider k of an operator is the argument of
    # row k.
    path = ROOT / "resources" / "PPOperators.xml"
    if path.exists():
        labels = slider_labels()
        for element in ET.parse(path).getroot().iter("operator"):
            rows = labels.get(element.get("kernel", ""), {})
            for row in range(len(element.findall("slider"))):
                for text in rows.get(row, ()):
                    if text not in ("-", "+") and not re.fullmatch(r"\d+", text):  # numbers stay as they are
                        texts.add(("PPOperators.xml", text))
    return {t for t in texts if t[1].strip()}


ARG = re.compile(r'\{\s*(\d+),\s*0,\s*1,\s*MP_ArgKind::(\w+),\s*"\w+",\s*"([^"]*)"([^{}]*)\}')
# A row's end texts: the unit, low and high literals that close it.
ENDS = re.compile(r'"[^"]*",\s*"([^"]*)",\s*"([^"]*)"\s*$')


def slider_labels():
    """Operator name -> {row: (label, end texts...)} of the one-cell arguments
    at column 0 that a slider shows, from the engine's argument tables."""
    tables, names = {}, {}
    sources = list((ROOT / "engine" / "operators").rglob("*_args.h"))
    sources += [ROOT / "engine" / "network" / "ai_operators_args.cpp"]
    sources += [p for p in (ROOT / "engine" / "operators").rglob("*.cpp")]
    for path in sources:
        text = path.read_text(encoding="utf-8")
        for m in re.finditer(r'constexpr MP_Arg (\w+)\[\] = \{(.*?)\n\};', text, re.S):
            rows = {}
            for a in ARG.finditer(m.group(2)):
                if a.group(2) not in ("Curve", "Areas", "Position", "Colour"):
                    ends = ENDS.search(a.group(4))
                    rows[int(a.group(1))] = (a.group(3),) + (ends.groups() if ends else ())
            tables[(path if m.group(1).startswith("k") else None, m.group(1))] = rows
        for m in re.finditer(r'MP_RegisterOperatorArgs\("(\w+)",\s*(\w+)\)', text):
            names[m.group(1)] = (path if m.group(2).startswith("k") else None, m.group(2))
    return {name: tables.get(key, {}) for name, key in names.items()}


# Keys the program looks up although no translation gives them wording: the
# order page's address (none is shipped; without one the entry does nothing).
NO_WORDING = {("HDRMainWindow", "Orderpage URL")}


def read_ts(path, comments=False):
    """The (context, source) pairs a .ts file holds; with `comments`, the
    (context, source, disambiguation) triples ("" without one)."""
    have = set()
    for ctx in ET.parse(path).getroot().iter("context"):
        name = ctx.findtext("name")
        for msg in ctx.iter("message"):
            key = (name, msg.findtext("source") or "")
            have.add(key + (msg.findtext("comment") or "",) if comments else key)
    return have


def parse_entries(path):
    entries, ctx = [], None
    for block in re.split(r'\n\s*\n', Path(path).read_text(encoding="utf-8")):
        lines = [l for l in block.split("\n") if l.strip() and not l.startswith("#")]
        if lines and lines[0].startswith("@"):
            ctx = lines.pop(0)[1:].strip()
        if not lines:
            continue
        source = lines[0]
        tr = {}
        for l in lines[1:]:
            key, _, val = l.partition(":")
            tr[key.strip()] = val[1:] if val.startswith(" ") else val
        missing = [k for k in ("de", "en", "fr") if not tr.get(k)]
        if missing:
            sys.exit(f"entry {ctx!r} {source!r} lacks {missing}")
        source = source.replace("\\n", "\n")
        comment = tr.pop("comment", "")
        # "=" stands for the source text itself (a German source in German).
        entries.append((ctx, source, comment,
                        {k: source if v == "=" else v.replace("\\n", "\n") for k, v in tr.items()}))
    return entries


def merge(path):
    entries = parse_entries(path)
    for lang, ts in TS.items():
        text = ts.read_text(encoding="utf-8")
        have = read_ts(ts, comments=True)
        added = 0
        for ctx, source, comment, tr in entries:
            if (ctx, source, comment) in have:
                continue
            have.add((ctx, source, comment))
            note = f"        <comment>{escape(comment)}</comment>\n" if comment else ""
            msg = (f"    <message>\n        <source>{escape(source)}</source>\n{note}"
                   f"        <translation>{escape(tr[lang[:2]])}</translation>\n    </message>\n")
            opening = f"    <name>{escape(ctx)}</name>\n"
            at = text.find(opening)
            if at >= 0:
                end = text.find("</context>", at)
                text = text[:end] + msg + text[end:]
            else:
                end = text.rfind("</TS>")
                text = text[:end] + f"<context>\n{opening}{msg}</context>\n" + text[end:]
            added += 1
        ts.write_text(text, encoding="utf-8")
        print(f"{ts.name}: {added} added")


def main():
    mode = sys.argv[1] if len(sys.argv) > 1 else "missing"
    if mode == "merge":
        merge(sys.argv[2])
        return
    texts = harvest()
    if mode in ("missing", "check"):
        # An entry counts when all three files hold it.
        have = set.intersection(*(read_ts(ts) for ts in TS.values())) | NO_WORDING
        texts = {t for t in texts if t not in have}
    for ctx, source in sorted(texts):
        print(f"@{ctx}\n{source.replace(chr(10), chr(92) + 'n')}\n")
    print(f"# {len(texts)} texts", file=sys.stderr)
    if mode == "check" and texts:
        sys.exit(1)


if __name__ == "__main__":
    main()
