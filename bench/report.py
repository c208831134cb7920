#!/usr/bin/python3
"""Prints the benchmark tables from the JSON files bench/run.sh wrote.

usage: report.py RESULTS_DIR SET...
       report.py --peers RESULTS_DIR     the decoding table alone
"""
import json
import os
import re
import sys


def load_runs(path):
    """Benchmarks of one file; a program that died mid-run leaves a JSON
    file cut short, so read as many whole entries as there are."""
    try:
        with open(path) as f:
            text = f.read()
    except OSError:
        return []
    try:
        return json.loads(text).get("benchmarks", [])
    except ValueError:
        pass
    start = text.find('"benchmarks": [')
    if start < 0:
        return []
    runs, pos, decoder = [], start + len('"benchmarks": ['), json.JSONDecoder()
    while True:
        m = re.compile(r"\s*,?\s*").match(text, pos)
        pos = m.end()
        try:
            entry, pos = decoder.raw_decode(text, pos)
        except ValueError:
            return runs
        runs.append(entry)


def collect(results, sets):
    by_name, failed = {}, {}
    for s in sets:
        for side in ("ours", "peer", "process"):
            for run in load_runs(os.path.join(results, f"{s}-{side}.json")):
                # With repetitions the median stands for the case; a case
                # that failed has no aggregates, only its failed run.
                if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
                    continue
                name = run.get("run_name", run["name"]).replace("/manual_time", "")
                if run.get("run_type") != "aggregate" and by_name.get(name, {}).get("run_type") == "aggregate":
                    continue
                by_name[name] = run
            marker = os.path.join(results, f"{s}-{side}.failed")
            if os.path.exists(marker):
                failed[(s, side)] = open(marker).read().strip()
    return by_name, failed


def mbps(run):
    if not run or run.get("error_occurred"):
        return None
    return run["bytes_per_second"] / 1e6


def cell(value, fmt="{:.0f}"):
    return fmt.format(value) if value is not None else "-"


def ratio(a, b):
    return a / b if a is not None and b else None


def len_of(run):
    """Files in the set of a per-file run: its input over the largest file
    is not it, so the count comes with the run."""
    return run.get("files", 1) or 1


def main():
    results, sets = sys.argv[1], sys.argv[2:]
    runs, failed = collect(results, sets)

    def get(name):
        return runs.get(name)

    def missing_note(s, side):
        return f" ({failed[(s, side)]})" if (s, side) in failed else ""

    print("\n### In one process: MB/s (CPU time)\n")
    print("| input | MB | ours parse | ours serialize | ours round trip | GMime parse "
          "| GMime write | GMime round trip | memchr | round trip ours / GMime |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for s in sets:
        anyrun = next((get(f"{k}/{s}") for k in ("memchr/count", "ours/roundtrip", "gmime/roundtrip")
                       if get(f"{k}/{s}")), None)
        size = anyrun["input_MB"] if anyrun else None
        o = [mbps(get(f"ours/{op}/{s}")) for op in ("parse", "serialize", "roundtrip")]
        g = [mbps(get(f"gmime/{op}/{s}")) for op in ("parse", "write", "roundtrip")]
        m = mbps(get(f"memchr/count/{s}"))
        note = missing_note(s, "ours") + missing_note(s, "peer")
        print(f"| {s}{note} | {cell(size, '{:.1f}')} | " + " | ".join(cell(v) for v in o + g + [m]) +
              f" | {cell(ratio(o[2], g[2]), '{:.2f}x')} |")

    print("\n### Whole processes: round trip MB/s (children's CPU time; wall time in brackets) "
          "and peak memory growth / input\n")
    print("| input | ours | GMime | ours / GMime | mimetree | memchr | floor | ours / memchr "
          "| peak ours | peak GMime | peak mimetree |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for s in sets:
        p = {k: get(f"process/{k}/{s}") for k in ("ours", "gmime", "mimetree", "memchr", "floor")}
        speed = {k: mbps(v) for k, v in p.items()}

        def both(k):
            v = p[k]
            if not v:
                return "-"
            if v.get("error_occurred"):
                return "failed: " + v.get("error_message", "")
            return f"{speed[k]:.0f} ({v['wall_MBps']:.0f})"

        def peak(k):
            v = p[k]
            return f"{v['peak_per_input']:.2f}x" if v and not v.get("error_occurred") else "-"

        print(f"| {s}{missing_note(s, 'process')} | {both('ours')} | {both('gmime')} | "
              f"{cell(ratio(speed['ours'], speed['gmime']), '{:.2f}x')} | {both('mimetree')} | "
              f"{both('memchr')} | {both('floor')} | {cell(ratio(speed['ours'], speed['memchr']), '{:.2f}')} | "
              f"{peak('ours')} | {peak('gmime')} | {peak('mimetree')} |")

    print("\n### Page faults per run (whole processes; mimetree: per file)\n")
    print("| input | ours | GMime | mimetree | memchr | floor |")
    print("|---|---:|---:|---:|---:|---:|")
    for s in sets:
        row = []
        for k in ("ours", "gmime", "mimetree", "memchr", "floor"):
            v = get(f"process/{k}/{s}")
            ok = v and not v.get("error_occurred") and "page_faults" in v
            faults = v["page_faults"] / (len_of(v) if k == "mimetree" else 1) if ok else None
            row.append(cell(faults, "{:,.0f}"))
        print(f"| {s} | " + " | ".join(row) + " |")

    print("\n### mimetree --serialize FILE beside GMime's program, one process per file, interleaved\n")
    print("Times are ratios of children's CPU time (wall time in brackets); peak is the whole "
          "high-water mark per input byte; page faults per run.\n")
    print("| input | MB | mimetree / GMime | floor / GMime | peak mimetree | peak GMime | peak floor "
          "| faults mimetree | faults GMime | faults floor |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    versus = {}
    for s in sets:
        v = get(f"process/versus/{s}")
        if not v:
            continue
        if v.get("error_occurred"):
            print(f"| {s} | failed: {v.get('error_message', '')} |")
            continue
        versus[s] = v
        print(f"| {s} | {v['input_MB']:.1f} "
              f"| {v['mimetree_per_gmime']:.2f}x ({v['mimetree_per_gmime_wall']:.2f}x) "
              f"| {v['floor_per_gmime']:.2f}x ({v['floor_per_gmime_wall']:.2f}x) "
              f"| {v['peak_mimetree_per_input']:.2f}x | {v['peak_gmime_per_input']:.2f}x "
              f"| {v['peak_floor_per_input']:.2f}x | {v['faults_mimetree']:,.0f} "
              f"| {v['faults_gmime']:,.0f} | {v['faults_floor']:,.0f} |")

    print("\n### Targets\n")
    corpus = "corpus"
    siblings = next((s for s in sets if s.startswith("siblings-")), None)
    nesting = next((s for s in sets if s == "nesting-10000"), None)

    def judge(label, value, goal, fmt="{:.2f}x"):
        if value is None:
            print(f"- {label}: not measured")
        else:
            verdict = "met" if value >= goal else "MISSED"
            print(f"- {label}: {fmt.format(value)} (goal {fmt.format(goal)}) - {verdict}")

    judge("corpus, whole processes, round trip ours / GMime",
          ratio(mbps(get(f"process/ours/{corpus}")), mbps(get(f"process/gmime/{corpus}"))), 1.5)
    judge("corpus, in one process, round trip ours / GMime",
          ratio(mbps(get(f"ours/roundtrip/{corpus}")), mbps(get(f"gmime/roundtrip/{corpus}"))), 1.5)
    for s in (siblings, nesting):
        if s:
            judge(f"{s}, in one process, round trip ours / GMime",
                  ratio(mbps(get(f"ours/roundtrip/{s}")), mbps(get(f"gmime/roundtrip/{s}"))), 10)
            judge(f"{s}, whole processes, round trip ours / GMime",
                  ratio(mbps(get(f"process/ours/{s}")), mbps(get(f"process/gmime/{s}"))), 10)
    def judge_at_most(label, value, goal, fmt="{:.2f}x"):
        if value is None:
            print(f"- {label}: not measured")
        else:
            verdict = "met" if value <= goal else "MISSED"
            print(f"- {label}: {fmt.format(value)} (goal at most {fmt.format(goal)}) - {verdict}")

    big_message = next((s for s in sets if s.startswith("message-")), None)
    attachment = next((s for s in sets if s.startswith("attachment-")), None)
    line = next((s for s in sets if s.startswith("line-")), None)
    for s, goal in ((big_message, 0.40), (attachment, 0.60), (siblings, 0.10), (nesting, 0.10)):
        if s:
            v = versus.get(s)
            judge_at_most(f"{s}, mimetree --serialize time / GMime's",
                          v["mimetree_per_gmime"] if v else None, goal)
    for s in (big_message, attachment):
        if s:
            v = versus.get(s)
            judge_at_most(f"{s}, peak memory of mimetree / input",
                          v["peak_mimetree_per_input"] if v else None, 1.8)
    for s in (big_message, attachment, line):
        if s:
            judge(f"{s}, in one process, round trip ours / GMime",
                  ratio(mbps(get(f"ours/roundtrip/{s}")), mbps(get(f"gmime/roundtrip/{s}"))), 1.0)
    judge("corpus, in one process, round trip ours / GMime (kept)",
          ratio(mbps(get(f"ours/roundtrip/{corpus}")), mbps(get(f"gmime/roundtrip/{corpus}"))), 1.9)
    for s in sets:
        v = get(f"process/ours/{s}")
        if not v or v.get("error_occurred"):
            print(f"- peak memory of our whole process on {s}: not measured")
            continue
        verdict = "met" if v["peak_per_input"] <= 3 else "MISSED"
        print(f"- peak memory of our whole process on {s}: {v['peak_per_input']:.2f}x the input "
              f"(goal at most 3x) - {verdict}")


def peers_main(results):
    """The table of mimetree's decoding modes beside the other tools, from
    peers.json (peer_runs.py); nothing when that was not run."""
    try:
        with open(os.path.join(results, "peers.json")) as f:
            measured = json.load(f)
    except (OSError, ValueError):
        return
    rows = measured["rows"]
    print("\n### Decoding: whole processes beside the tools people use\n")
    print(f"Wall time is the median of {measured['repetitions']} runs (the tools in turn), MB/s of input; "
          "peak is the process's maximum resident set; output is what it wrote.  Versions: "
          + ", ".join(f"{k} {v}" for k, v in measured.get("versions", {}).items()) + ".\n")
    print("| job | input | tool | wall s | MB/s | peak MB | output MB | peak / (input + output) "
          "| mimetree's time / tool's | notes |")
    print("|---|---|---|---:|---:|---:|---:|---:|---:|---|")
    ours = {r["job"]: r for r in rows if r["tool"] == "mimetree"}
    goals = []
    for r in rows:
        mb = r["input_bytes"] / 1e6
        job = f"{r['job']}: {r['describe']}"
        notes = "; ".join(x for x in (r.get("note"), r.get("reason")) if x)
        if r["status"] != "ok" or not r.get("wall_seconds"):
            status = r["status"] if r["status"] != "ok" else "not timed"
            print(f"| {job} | {r['input']} | {r['tool']} | {status} | | | | | | {notes} |")
            if r["tool"] != "mimetree" and r["status"] != "not offered":
                goals.append((f"{r['job']}, {r['tool']}: {status}, so no time to hold mimetree's against", None, None))
            continue
        wall, peak, out = r["wall_seconds"], r.get("peak_bytes"), r.get("output_bytes") or 0
        share = peak / (r["input_bytes"] + out) if peak else None
        mine = ours.get(r["job"])
        versus = (mine["wall_seconds"] / wall if mine and mine.get("status") == "ok" and mine.get("wall_seconds")
                  else None)
        print(f"| {job} | {r['input']} | {r['tool']} | {wall:.3f} | {mb / wall:.0f} | "
              f"{cell(peak / 1e6 if peak else None, '{:.1f}')} | {out / 1e6:.1f} | {cell(share, '{:.2f}x')} | "
              f"{cell(versus, '{:.2f}x') if r['tool'] != 'mimetree' else ''} | {notes} |")
        if r["tool"] == "mimetree":
            goals.append((f"{r['job']}, peak memory of mimetree / (input + output)", share, 1.0))
        elif versus is not None:
            goals.append((f"{r['job']}, mimetree's time / {r['tool']}'s", versus, 1.0))
    print("\n### Decoding goals\n")
    for job, r in ours.items():
        if r["status"] != "ok":
            print(f"- {job}: mimetree {r['status']}: {r.get('reason', '')} - MISSED")
    for label, value, goal in goals:
        if goal is None:
            print(f"- {label}")
        elif value is None:
            print(f"- {label}: not measured")
        else:
            print(f"- {label}: {value:.2f}x (goal below {goal:.2f}x) - {'met' if value < goal else 'MISSED'}"
                  if "time" in label else
                  f"- {label}: {value:.2f}x (goal at most {goal:.2f}x) - {'met' if value <= goal else 'MISSED'}")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--peers":
        peers_main(sys.argv[2])
    else:
        main()
        peers_main(sys.argv[1])
