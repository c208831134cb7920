#!/usr/bin/env python3
"""Checks that mimetree --serialize gives every message of a folder back.

usage: check_given_back.py MIMETREE FOLDER [PATTERN]

For each file of FOLDER whose name matches PATTERN (default "*"), the
output must be the input with its line ends made CR LF and nothing changed
but closing delimiter lines added where the input lacked them: no byte
lost, moved or altered.  Both sides are compared with every line end made
CR LF, since the rest behind the outermost closing line comes back as it
stood.  Prints one line per message that fails and a summary.

CPython's email tests carry 48 messages of real mail that make a good
FOLDER; with a Python that has its test package:

    check_given_back.py mimetree \
        "$(python3 -c 'import test, os; print(os.path.dirname(test.__file__))')/test_email/data" 'msg_*.txt'
"""
import difflib
import fnmatch
import os
import re
import subprocess
import sys

CLOSING = re.compile(rb"^--.*--\r\n$")


def crlf_lines(data):
    """The lines of data, each ended by CR LF (a last line without an end
    gets one)."""
    lines = re.split(rb"\r\n|\r|\n", data)
    if lines and lines[-1] == b"":
        lines.pop()
    return [line + b"\r\n" for line in lines]


def problems(original, given_back):
    """What differs other than added closing lines; empty when nothing."""
    want, got = crlf_lines(original), crlf_lines(given_back)
    found = []
    matcher = difflib.SequenceMatcher(None, want, got, autojunk=False)
    for tag, i1, i2, j1, j2 in matcher.get_opcodes():
        if tag == "equal":
            continue
        if tag == "insert" and all(CLOSING.match(line) for line in got[j1:j2]):
            continue
        found.append(f"{tag} at line {i1 + 1}: {want[i1:i2][:3]!r} -> {got[j1:j2][:3]!r}")
    return found


def main():
    mimetree, folder = sys.argv[1], sys.argv[2]
    pattern = sys.argv[3] if len(sys.argv) > 3 else "*"
    names = sorted(n for n in os.listdir(folder) if fnmatch.fnmatch(n, pattern))
    failed = added = 0
    for name in names:
        original = open(os.path.join(folder, name), "rb").read()
        result = subprocess.run([mimetree, "--serialize", "-"], input=original, capture_output=True, timeout=60)
        found = problems(original, result.stdout) if result.returncode == 0 else [f"exit status {result.returncode}: {result.stderr!r}"]
        if found:
            failed += 1
            print(f"FAIL {name}: " + "; ".join(found[:3]))
        elif crlf_lines(original) != crlf_lines(result.stdout):
            added += 1
    print(f"{len(names)} messages: {len(names) - failed} given back ({added} with closing lines added), {failed} not")
    sys.exit(1 if failed or not names else 0)


if __name__ == "__main__":
    main()
