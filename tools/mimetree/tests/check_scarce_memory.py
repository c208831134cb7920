#!/usr/bin/env python3
"""Runs mimetree on an allocator that runs out and checks what it says.

usage: check_scarce_memory.py MIMETREE SCARCE_MIMETREE FIXTURE_DIR

SCARCE_MIMETREE is the tool built on an allocator that grants the first
MIMETREE_GRANTED requests and refuses every later one.  For every count from
0 up to what the work needs, each mode either answers exactly as the tool
with memory to spare does, or fails with status 1 and says "not enough
memory"; a parse that ran out prints nothing at all, since its tree would be
the message's beginning only.
"""
import os
import subprocess
import sys

MIMETREE, SCARCE, FIXTURES = sys.argv[1:4]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def run(tool, args, granted=None):
    env = dict(os.environ)
    if granted is not None:
        env["MIMETREE_GRANTED"] = str(granted)
    return subprocess.run([tool] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, timeout=60)


message = os.path.join(FIXTURES, "nested_multipart.eml")
for mode in ([], ["--json"], ["--serialize"], ["--find", "text/html"], ["--header", "content-type"]):
    args = mode + [message]
    full = run(MIMETREE, args)
    check(full.returncode == 0, f"{args}: status {full.returncode} with memory to spare")
    ran_out = answered = 0
    for granted in range(0, 500):
        result = run(SCARCE, args, granted)
        if result.returncode == 0:
            check((result.stdout, result.stderr) == (full.stdout, full.stderr),
                  f"{args} with {granted} allocations: answered {result.stdout!r}, expected {full.stdout!r}")
            answered = granted
            break
        ran_out += 1
        what = f"{args} with {granted} allocations"
        check(result.returncode == 1, f"{what}: status {result.returncode}, stderr {result.stderr!r}")
        check(b"not enough memory" in result.stderr, f"{what}: stderr {result.stderr!r}")
        if b": not enough memory\n" in result.stderr:
            check(result.stdout == b"", f"{what}: a failed parse printed {result.stdout!r}")
    # The loop must have seen both sides: refusals, then the whole answer.
    check(ran_out > 0 and answered > 0, f"{args}: {ran_out} runs out of memory, answered at {answered}")

print(f"{len(failures)} failure(s)")
sys.exit(1 if failures else 0)
