#!/usr/bin/python3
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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../scripts"))
from check_report import check, fail, report  # noqa: E402

MIMETREE, SCARCE, FIXTURES = sys.argv[1:4]


def run(tool, args, granted=None):
    env = dict(os.environ)
    if granted is not None:
        env["MIMETREE_GRANTED"] = str(granted)
    return subprocess.run([tool] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, timeout=60)


message = os.path.join(FIXTURES, "nested_multipart.eml")
# A mailbox's messages are answered one by one: once memory has run out,
# what was printed is the answers of the messages before, whole.
mailbox = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures", "crlf.mbox")
for mode, path in [(mode, path) for path in (message, mailbox)
                   for mode in ([], ["--json"], ["--serialize"], ["--find", "text/html"], ["--header", "content-type"],
                                ["--header", "content-type", "--decode"], ["--text"],
                                ["--extract", "1.1" if path == message else "2:1"])]:
    args = mode + [path]
    full = run(MIMETREE, args)
    check(f"{args} with memory to spare: status", full.returncode, 0)
    ran_out = answered = 0
    for granted in range(0, 500):
        result = run(SCARCE, args, granted)
        what = f"{args} with {granted} allocations"
        if result.returncode == 0:
            check(f"{what}: answer", (result.stdout, result.stderr), (full.stdout, full.stderr))
            answered = granted
            break
        ran_out += 1
        check(f"{what}: status (stderr {result.stderr!r})", result.returncode, 1)
        check(f"{what}: says so", b"not enough memory" in result.stderr, True)
        if path == mailbox:
            check(f"{what}: output, the answers before memory ran out", full.stdout.startswith(result.stdout), True)
        elif b": not enough memory\n" in result.stderr:
            check(f"{what}: output of a failed parse", result.stdout, b"")
    # The loop must have seen both sides: refusals, then the whole answer.
    if ran_out == 0 or answered == 0:
        fail(f"{args}: {ran_out} runs out of memory, answered at {answered}")

sys.exit(report("mimetree on scarce memory"))
