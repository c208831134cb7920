#!/usr/bin/python3
"""Checks that mimetree --serialize gives every message of a folder back.

usage: check_given_back.py MIMETREE FOLDER [PATTERN]
       check_given_back.py MIMETREE --python-email-data [PATTERN]

For each file of FOLDER whose name matches PATTERN (default "*"), the
output must be the input with its line ends made CR LF and nothing changed
but closing delimiter lines added where the input lacked them: no byte
lost, moved or altered.  Both sides are compared with every line end made
CR LF, since the rest behind the outermost closing line comes back as it
stood.  Prints one line per message that fails and a summary.

CPython's email tests carry messages of real mail that make a good
FOLDER: --python-email-data stands for the folder that holds them in the
test package of the Python running this script (on Debian, the package
libpython3.11-testsuite installs it); the check fails when it is missing.

    check_given_back.py mimetree --python-email-data 'msg_*.txt'
"""
import difflib
import fnmatch
import os
import re
import sys

sys.dont_write_bytecode = True  # no compiled copy of the shared helpers beside the sources
from mimetree_checks import fail, python_email_data, report, runner  # noqa: E402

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
    run = runner(sys.argv[1], timeout=60)
    folder = sys.argv[2]
    pattern = sys.argv[3] if len(sys.argv) > 3 else "*"
    if folder == "--python-email-data":
        folder = python_email_data()
        if folder is None:
            fail(f"no test_email/data in the test package of {sys.executable} (on Debian: libpython3.11-testsuite)")
            sys.exit(report("mimetree given back"))
    names = sorted(n for n in os.listdir(folder) if fnmatch.fnmatch(n, pattern))
    if not names:
        fail(f"no message in {folder} matches {pattern}")
    failed = added = 0
    for name in names:
        original = open(os.path.join(folder, name), "rb").read()
        result = run(["--serialize", "-"], stdin=original)
        found = problems(original, result.stdout) if result.returncode == 0 else [f"exit status {result.returncode}: {result.stderr!r}"]
        if found:
            failed += 1
            fail(f"{name}: " + "; ".join(found[:3]))
        elif crlf_lines(original) != crlf_lines(result.stdout):
            added += 1
    sys.exit(report("mimetree given back",
                    f"{len(names)} messages: {len(names) - failed} given back ({added} with closing lines added), {failed} not"))


if __name__ == "__main__":
    main()
