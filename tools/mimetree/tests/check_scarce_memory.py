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
import sys

sys.dont_write_bytecode = True  # no compiled copy of the shared helpers beside the sources
from mimetree_checks import check, expect, fail, report, runner  # noqa: E402

run_spared, run_scarce = (runner(tool, timeout=60) for tool in sys.argv[1:3])
FIXTURES = sys.argv[3]


message = os.path.join(FIXTURES, "nested_multipart.eml")
# A mailbox's messages are answered one by one: once memory has run out,
# what was printed is the answers of the messages before, whole.
mailbox = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures", "crlf.mbox")
for mode, path in [(mode, path) for path in (message, mailbox)
                   for mode in ([], ["--json"], ["--serialize"], ["--find", "text/html"], ["--header", "content-type"],
                                ["--header", "content-type", "--decode"], ["--text"],
                                ["--extract", "1.1" if path == message else "2:1"])]:
    args = mode + [path]
    full = run_spared(args)
    expect(full.returncode, 0, f"{args} with memory to spare: status")
    ran_out = answered = 0
    for granted in range(0, 500):
        result = run_scarce(args, env=dict(os.environ, MIMETREE_GRANTED=str(granted)))
        what = f"{args} with {granted} allocations"
        if result.returncode == 0:
            expect((result.stdout, result.stderr), (full.stdout, full.stderr), f"{what}: answer")
            answered = granted
            break
        ran_out += 1
        expect(result.returncode, 1, f"{what}: status (stderr {result.stderr!r})")
        check(b"not enough memory" in result.stderr, f"{what}: says so")
        if path == mailbox:
            check(full.stdout.startswith(result.stdout), f"{what}: output, the answers before memory ran out")
        elif b": not enough memory\n" in result.stderr:
            expect(result.stdout, b"", f"{what}: output of a failed parse")
    # The loop must have seen both sides: refusals, then the whole answer.
    if ran_out == 0 or answered == 0:
        fail(f"{args}: {ran_out} runs out of memory, answered at {answered}")

sys.exit(report("mimetree on scarce memory"))
