#!/usr/bin/env bash
# The enlargement x2 of the 3000 x 2000 photograph collage (6 -> 24 MP,
# BM_ZoomCollage at the engine's defaults) at 1, 3 and 6 engine threads,
# by an earlier build of sr_zoom_bench and by this one, run alternately in
# one session, and OpenCV's Lanczos4 of the same collage (this build's
# BM_Lanczos4Collage) in every round. Prints every run with the load average
# before it, then per thread count the median wall and processor time of
# each build, the speed-up of this build over the earlier one and its time
# over Lanczos4's.
#
#   bench/sr_zoom_compare.sh EARLIER_BINARY THIS_BINARY [ROUNDS]
#
# EARLIER_BINARY: sr_zoom_bench built from the commit to compare with (for
# example a `git archive` of it configured and built in a folder of its own,
# with this sr_zoom_bench.cpp, which has the 3-thread case). Both run pinned
# to the cores in VEXO_BENCH_CPUS (default 9-14, six cores); the thread
# counts in VEXO_BENCH_COUNTS (default "1 3 6"). Renders that differ from
# the earlier build's at the same thread count are reported (the checksum
# each run prints).
set -euo pipefail

earlier="${1:?earlier sr_zoom_bench}"
this="${2:?this sr_zoom_bench}"
rounds="${3:-3}"
cpus="${VEXO_BENCH_CPUS:-9-14}"
counts="${VEXO_BENCH_COUNTS:-1 3 6}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

run() {  # run NAME BINARY FILTER
  local name=$1 bin=$2 filter=$3 n
  n=$(ls "$out" | wc -l)
  echo "load $(cut -d' ' -f1-3 /proc/loadavg) before $name $filter" >&2
  taskset -c "$cpus" "$bin" --benchmark_filter="$filter" --benchmark_out="$out/$n.$name.json" \
    --benchmark_out_format=json >/dev/null 2>"$out/$n.$name.err"
  grep -h "checksum" "$out/$n.$name.err" | sed "s/^/  $name: /" >&2 || true
}

for r in $(seq "$rounds"); do
  for t in $counts; do
    run earlier "$earlier" "BM_ZoomCollage/0/$t/2/"
    run this "$this" "BM_ZoomCollage/0/$t/2/"
  done
  run lanczos4 "$this" "BM_Lanczos4Collage/2/"
done

python3 - "$out" <<'EOF'
import glob, json, os, re, statistics, sys
runs = {}
sums = {}
for path in sorted(glob.glob(os.path.join(sys.argv[1], "*.json"))):
    who = path.split(".")[-2]
    with open(path) as f:
        data = json.load(f)
    err = open(path[:-5] + ".err").read()
    for b in data.get("benchmarks", []):
        m = re.match(r"BM_ZoomCollage/0/(\d+)/2/", b["name"])
        key = (who, int(m.group(1))) if m else (who, 0)
        runs.setdefault(key, []).append((b["real_time"], b.get("cpu_ms", 0.0), b.get("label", "")))
        c = re.search(r"checksum ([0-9a-f]+)", err)
        if m and c:
            sums.setdefault(int(m.group(1)), {}).setdefault(who, set()).add(c.group(1))
for (who, t), rs in sorted(runs.items(), key=lambda kv: (kv[0][1], kv[0][0])):
    if who == "lanczos4":
        continue
    print(f"{who:>8} {t} threads: " + ", ".join(f"{w:.0f} ms ({c / 1000:.2f} s cpu, {l})" for w, c, l in rs))
lz = [w for w, _, _ in runs.get(("lanczos4", 0), [])]
lzm = statistics.median(lz) if lz else float("nan")
print(f"Lanczos4 x2 of the collage: median {lzm:.0f} ms over {len(lz)} runs")
print(f"{'threads':>7} {'earlier ms':>11} {'this ms':>9} {'earlier cpu':>12} {'this cpu':>9} "
      f"{'speed-up':>9} {'cpu ratio':>9} {'x Lanczos4':>10}")
for t in sorted({k[1] for k in runs if k[0] == "this"}):
    e = runs.get(("earlier", t), [])
    n = runs.get(("this", t), [])
    if not e or not n:
        continue
    ew, nw = statistics.median(w for w, _, _ in e), statistics.median(w for w, _, _ in n)
    ec, nc = statistics.median(c for _, c, _ in e), statistics.median(c for _, c, _ in n)
    print(f"{t:>7} {ew:>11.0f} {nw:>9.0f} {ec:>12.0f} {nc:>9.0f} {ew / nw:>8.2f}x {ec / nc:>8.2f}x "
          f"{nw / lzm:>9.1f}x")
    s = sums.get(t, {})
    if s.get("earlier") != s.get("this"):
        print(f"        {t} threads: checksums differ: earlier {s.get('earlier')}, this {s.get('this')}")
EOF
