#!/usr/bin/env python3
"""Writes blend_modes_golden.h: expected results of every blend mode for a set
of base/result colours, computed here independently in emulated single
precision (each operation rounded to float32; +, -, *, / and sqrt rounded
from double are exact float32 results).

Run: python3 blend_modes_golden.py > blend_modes_golden.h
"""
import math
import struct


def f(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def sqrt(x):
    if x != x or x < 0:
        return float('nan')
    return f(math.sqrt(x))


K333 = f(0.333)
K33333 = f(0.33333)
G = f(0.001)


def add(a, b): return f(a + b)
def sub(a, b): return f(a - b)
def mul(a, b): return f(a * b)
def div(a, b): return f(a / b)


def fmax(a, b): return a if a >= b else b
def fmin(a, b): return a if b >= a else b


def mix(c, e, w):
    return [add(mul(sub(1.0, w), c[i]), mul(w, e[i])) for i in range(3)]


def mode19(c, e):
    if c <= 0.5:
        return sub(1.0, div(sub(1.0, e), add(mul(2.0, c), G)))
    return div(e, add(mul(2.0, sub(1.0, c)), G))


def per_channel(mode, c, e, q0):
    if mode == 1: return fmax(c, e)
    if mode == 2: return fmin(c, e)
    if mode == 3: return mul(c, e)
    if mode == 4: return mul(add(c, e), 0.5)
    if mode == 5: return sqrt(mul(mul(add(e, c), mul(e, c)), 0.5))
    if mode == 6: return add(mul(sub(e, c), 2.0), c)
    if mode == 7: return abs(sub(e, c))
    if mode == 8: return sub(1.0, abs(sub(sub(1.0, e), c)))
    if mode == 9: return sub(1.0, mul(sub(1.0, c), sub(1.0, e)))
    if mode == 10: return sub(add(c, e), mul(mul(2.0, c), e))
    if mode == 11:
        if e > c: return div(mul(c, c), add(e, G))
        return div(mul(e, e), add(c, G))
    if mode == 12:
        if e < 0: e = 0.0
        if c <= 0.5: return add(e, mul(sub(e, mul(e, e)), sub(mul(2.0, c), 1.0)))
        return add(e, mul(sub(sqrt(e), e), sub(mul(2.0, c), 1.0)))
    if mode == 13:
        if c <= 0.5: return mul(mul(2.0, c), e)
        return sub(1.0, mul(mul(2.0, sub(1.0, c)), sub(1.0, e)))
    if mode == 14: return div(e, add(sub(1.0, c), G))
    if mode == 15: return sub(1.0, div(sub(1.0, e), add(c, G)))
    if mode == 16: return add(c, e)
    if mode == 17: return sub(add(c, e), 1.0)
    if mode == 18: return sub(add(mul(2.0, c), e), 1.0)
    if mode == 19: return mode19(c, e)
    if mode == 20:
        if sub(mul(2.0, c), 1.0) > e: return sub(mul(2.0, c), 1.0)
        if e > mul(2.0, c): return mul(2.0, c)
        return e
    if mode == 21: return 0.0 if mode19(c, e) < 0.5 else 1.0
    if mode == 22: return div(mul(e, e), add(sub(1.0, c), G))
    if mode == 23: return div(mul(c, c), add(fmax(sub(1.0, e), 0.0), G))
    if mode == 24: return add(sub(fmin(c, e), fmax(c, e)), 1.0)
    if mode == 25: return div(e, add(c, G))
    if mode == 26: return sqrt(add(mul(mul(c, c), c), mul(mul(e, e), e)))
    if mode == 27: return sqrt(mul(add(mul(e, e), mul(c, c)), 0.5))
    if mode == 31: return add(mul(sub(1.0, e), e), c)
    if mode == 45: return fmin(add(c, e), 1.0)
    if mode == 46: return fmin(add(mul(e, sub(1.0, q0)), c), 1.0)
    if mode == 47: return fmin(add(abs(sub(e, c)), e), 1.0)
    raise ValueError(mode)


def blend(mode, c, e):
    c = [f(v) for v in c]
    e = [f(v) for v in e]
    q0 = mul(add(add(c[0], c[1]), c[2]), K333)
    qe = mul(add(add(e[0], e[1]), e[2]), K333)
    s0 = mul(add(add(abs(sub(q0, c[0])), abs(sub(q0, c[1]))), abs(sub(q0, c[2]))), K333)
    if mode == 0 or mode not in MODES:
        return e
    if mode == 28: return [sub(e[i], mul(sub(qe, c[i]), 0.5)) for i in range(3)]
    if mode == 29: return [add(e[i], mul(sub(qe, c[i]), 0.5)) for i in range(3)]
    if mode == 30:
        m = mul(add(add(e[0], e[1]), e[2]), K33333)
        if m < 0.5:
            return [mul(mul(2.0, c[i]), e[i]) for i in range(3)]
        return [sub(1.0, mul(mul(2.0, sub(1.0, c[i])), sub(1.0, e[i]))) for i in range(3)]
    weights = {
        32: lambda: sub(1.0, q0),
        33: lambda: sub(1.0, mul(abs(sub(0.5, q0)), 2.0)),
        34: lambda: q0,
        35: lambda: mul(mul(mul(sub(1.0, s0), sub(1.0, s0)), sub(1.0, s0)), sub(1.0, s0)),
        36: lambda: sqrt(sqrt(s0)),
        43: lambda: mul(sub(1.0, q0), sub(1.0, q0)),
        44: lambda: mul(q0, q0),
        82: lambda: sqrt(sub(1.0, q0)),
        83: lambda: sqrt(q0),
    }
    if mode in weights:
        return mix(c, e, weights[mode]())
    picks = {37: 'ecc', 38: 'cec', 39: 'cce', 40: 'cee', 41: 'ece', 42: 'eec'}
    if mode in picks:
        return [(e if picks[mode][i] == 'e' else c)[i] for i in range(3)]
    return [per_channel(mode, c[i], e[i], q0) for i in range(3)]


def with_opacity(mode, c, e, opacity):
    c = [f(v) for v in c]
    o = f(opacity)
    r = blend(mode, c, e) if mode > 0 else [f(v) for v in e]
    if o < 1.0:
        r = [add(mul(sub(1.0, o), c[i]), mul(o, r[i])) for i in range(3)]
    out = []
    for v in r:
        if v < 0: v = 0.0
        elif v > 1: v = 1.0
        out.append(v)
    return out


MODES = list(range(0, 48)) + [82, 83]

CASES = [
    ((0.2, 0.4, 0.6), (1.0, 1.0, 1.0)),
    ((0.75, 0.3, 0.05), (0.25, 0.6, 0.9)),
    ((0.5, 0.5, 0.5), (0.5005, 0.5, 0.5)),
    ((0.5, 0.5, 0.5), (0.5, 0.5, 0.5)),
    ((1.0, 0.0, 0.9), (0.5, -0.1, 0.0)),
    ((0.1, 0.55, 0.999), (0.7, 0.05, 0.333)),
]
OPACITY = 0.35


def lit(v):
    if v != v:
        return 'NAN'
    if v == 0:
        return '-0.0f' if math.copysign(1, v) < 0 else '0.0f'
    return v.hex() + 'f'


def main():
    print('// Generated by blend_modes_golden.py; do not edit.')
    print('#pragma once')
    print('#include <cmath>')
    print()
    print('struct BlendGoldenCase { float c[3]; float e[3]; };')
    print('inline constexpr float kBlendGoldenOpacity = %s;' % lit(f(OPACITY)))
    print('inline constexpr BlendGoldenCase kBlendGoldenCases[] = {')
    for c, e in CASES:
        print('    {{%s}, {%s}},' % (', '.join(lit(f(v)) for v in c), ', '.join(lit(f(v)) for v in e)))
    print('};')
    print('struct BlendGoldenRow { int mode; int caseIndex; float blend[3]; float opacity[3]; };')
    print('inline const BlendGoldenRow kBlendGoldenRows[] = {')
    for mode in MODES:
        for i, (c, e) in enumerate(CASES):
            b = blend(mode, c, e)
            o = with_opacity(mode, c, e, OPACITY)
            print('    {%d, %d, {%s}, {%s}},' % (mode, i, ', '.join(lit(v) for v in b),
                                                ', '.join(lit(v) for v in o)))
    print('};')


if __name__ == '__main__':
    main()
