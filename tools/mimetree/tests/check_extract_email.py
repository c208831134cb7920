#!/usr/bin/python3
"""Checks that mimetree --extract decodes every part of real mail as
Python's email package does.

usage: check_extract_email.py MIMETREE FOLDER [PATTERN]
       check_extract_email.py MIMETREE --python-email-data [PATTERN]

For each message of FOLDER whose name matches PATTERN (default
"msg_*.txt"), every part that holds a body of its own is decoded twice:
by `mimetree --extract PATH FILE` and by Python's email package
(email.policy.default, get_payload(decode=True)), and the two must be the
same bytes.  Parts are matched by their place in the tree, numbered the
way an IMAP server numbers sections: "0" the message, "1.2" its first
child's second child; the children of the message inside a message/rfc822
part numbered below that part's number (2.1, 2.2), or 2.1 alone for that
message's body when it has no parts.  The numbering is worked out here,
on Python's tree and on the tree mimetree prints with --json, and the two
must agree on the type at every place Python has a part.

The messages are given to both with CR LF line ends (mail's own form,
which mimetree stores) and without a mailbox's "From " line in front
(Python takes it as the envelope line, not a header), so that a body's
line ends and headers are the same bytes on both sides.

Where Python says the message's multipart structure is broken (a start
or closing boundary that never came, a multipart without a boundary) two
readers may fairly split it differently: a part whose type differs at
the same place is then listed as read differently, not as a failure.
Where Python says a base64 body is broken, mimetree may exit with status
1 as long as it says why on standard error; its bytes must still match.
Anything else that differs, a missing folder, a folder without messages,
or mimetree failing fails the check.  Prints one line per failure and a
summary.
"""
import email.errors
import email.policy
import fnmatch
import json
import os
import re
import sys
import tempfile
from email.parser import BytesParser

sys.dont_write_bytecode = True  # no compiled copy of the shared helpers beside the sources
from mimetree_checks import fail, python_email_data, report, runner  # noqa: E402

# Defects by which Python says the tree may be read another way: where a
# part's headers end, or where its parts begin and end.
STRUCTURE_DEFECTS = (email.errors.StartBoundaryNotFoundDefect, email.errors.CloseBoundaryNotFoundDefect,
                     email.errors.NoBoundaryInMultipartDefect, email.errors.MultipartInvariantViolationDefect,
                     email.errors.MissingHeaderBodySeparatorDefect)
BASE64_DEFECTS = (email.errors.InvalidBase64PaddingDefect, email.errors.InvalidBase64CharactersDefect,
                  email.errors.InvalidBase64LengthDefect)


def as_given(data):
    """The message with CR LF line ends and no "From " line in front."""
    if data.startswith(b"From "):
        data = data.split(b"\n", 1)[1] if b"\n" in data else b""
    return re.sub(rb"\r?\n", b"\r\n", data)


def numbered_below(numbers, held):
    """Where the parts inside a message/rfc822 part numbered numbers go:
    below its IMAP number, which for the outermost part ("0" here) is 1,
    the number IMAP gives a message's body when it is no multipart."""
    return numbers or [1]


def python_parts(msg):
    """(path, type, has children, part) for every part of Python's tree,
    in order."""
    found = []

    def visit(part, numbers):
        inner = part.get_payload() if part.get_content_type() == "message/rfc822" else None
        base = numbers
        if isinstance(inner, list) and inner:
            held = inner[0]
            below = held.get_payload() if held.is_multipart() else [held]
            base = numbered_below(numbers, held)
        elif part.is_multipart() and part.get_content_maintype() == "multipart":
            below = part.get_payload()
        else:
            below = []
        found.append((".".join(map(str, numbers)) or "0", part.get_content_type(), bool(below), part))
        for index, child in enumerate(below, 1):
            visit(child, base + [index])

    visit(msg, [])
    return found


def mimetree_parts(tree):
    """{path: (type, has children)} for mimetree's --json tree, by the same
    numbering, and the places whose own path (where it prints one) is not
    the one the numbering gives."""
    parts, misnumbered = {}, []

    def visit(node, numbers):
        path = ".".join(map(str, numbers)) or "0"
        if "path" in node and node["path"] != path:
            misnumbered.append(f"{node['path']} where {path} was expected")
        held = node.get("message")
        below = node.get("children") or []
        base = numbers
        if held is not None:
            below = held.get("children") or [held]
            base = numbered_below(numbers, held)
        parts[path] = (f"{node['type']}/{node['subType']}".lower(), bool(below))
        for index, child in enumerate(below, 1):
            visit(child, base + [index])

    visit(tree, [])
    return parts, misnumbered


def check_message(run, name, data, scratch):
    """(failures, compared, read differently) for one message."""
    path = os.path.join(scratch, name)
    with open(path, "wb") as f:
        f.write(data)
    msg = BytesParser(policy=email.policy.default).parsebytes(data)
    parts = python_parts(msg)
    listed = run(["--json", path])
    if listed.returncode != 0:
        return [f"--json: exit status {listed.returncode}: {listed.stderr[:200]!r}"], 0, []
    theirs, misnumbered = mimetree_parts(json.loads(listed.stdout))
    failures = [f"mimetree numbers a part {m}" for m in misnumbered]
    # Either reader saying the structure is not as it should be: Python
    # through its defects, mimetree through its notes on standard error.
    python_says = sorted({type(d).__name__ for *_, p in parts for d in p.defects if isinstance(d, STRUCTURE_DEFECTS)})
    notes = listed.stderr.decode("utf-8", "replace").replace(path, name).splitlines()
    disputed = python_says or (["mimetree: " + notes[0].split(": ", 2)[-1]] if notes else [])
    compared, different = 0, []

    def differs(line):
        (different if disputed else failures).append(line)

    for where, kind, inner, part in parts:
        if inner:
            continue  # a container: its parts are compared one by one
        before = len(part.defects)
        want = part.get_payload(decode=True)
        if want is None:
            continue  # no bytes of its own for Python: headers it holds as messages
        base64_broken = any(isinstance(d, BASE64_DEFECTS) for d in part.defects[before:])
        kind_there, parts_there = theirs.get(where, (None, False))
        if kind_there != kind:
            differs(f"{where}: Python has {kind}, mimetree {kind_there or 'no part'}")
            continue
        if parts_there:
            differs(f"{where} ({kind}): Python holds it whole, mimetree as parts")
            continue
        got = run(["--extract", where, path])
        compared += 1
        if got.returncode != 0 and not (base64_broken and got.returncode == 1 and got.stderr.strip()):
            failures.append(f"--extract {where}: exit status {got.returncode}: {got.stderr[:200]!r}")
        elif got.stdout != want:
            at = next((i for i, (a, b) in enumerate(zip(got.stdout, want)) if a != b), min(len(got.stdout), len(want)))
            differs(f"--extract {where} ({kind}): {len(got.stdout)} bytes, Python {len(want)}; "
                    f"from byte {at}: {got.stdout[at:at + 40]!r}, expected {want[at:at + 40]!r}")
    return failures, compared, [f"{line} ({'; '.join(disputed)})" for line in different]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    run = runner(sys.argv[1], timeout=60)
    folder = sys.argv[2]
    pattern = sys.argv[3] if len(sys.argv) > 3 else "msg_*.txt"
    subject = "mimetree --extract against Python's email package"
    if folder == "--python-email-data":
        folder = python_email_data()
        if folder is None:
            fail(f"no test_email/data in the test package of {sys.executable} (on Debian: libpython3.11-testsuite)")
            sys.exit(report(subject))
    if not os.path.isdir(folder):
        fail(f"no folder {folder}")
        sys.exit(report(subject))
    names = sorted(n for n in os.listdir(folder) if fnmatch.fnmatch(n, pattern))
    if not names:
        fail(f"no message in {folder} matches {pattern}")
        sys.exit(report(subject))
    failed = compared = 0
    read_differently = []
    with tempfile.TemporaryDirectory() as scratch:
        for name in names:
            with open(os.path.join(folder, name), "rb") as f:
                data = as_given(f.read())
            failures, count, different = check_message(run, name, data, scratch)
            compared += count
            read_differently += [f"{name} {d}" for d in different]
            for failure in failures:
                fail(f"{name}: {failure}")
            failed += bool(failures)
    if not compared:
        fail("no part decoded by both to compare")
    for line in read_differently:
        print(f"read differently where a reader says the structure is broken: {line}")
    sys.exit(report(subject, f"{len(names)} messages, {compared} parts decoded by both and compared, {failed} messages failed, "
                             f"{len(read_differently)} parts read differently in messages of disputed structure"))


if __name__ == "__main__":
    main()
