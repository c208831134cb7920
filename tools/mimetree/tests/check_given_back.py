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


def python_email_data():
    """The folder of the email tests' messages in this Python's test
    package, or None when the package or the folder is not there."""
    import importlib.util
    spec = importlib.util.find_spec("test")
    for place in (spec.submodule_search_locations or []) if spec else []:
        folder = os.path.join(place, "test_email", "data")
        if os.path.isdir(folder):
            return folder
    return None


def main():
    mimetree, folder = sys.argv[1], sys.argv[2]
    pattern = sys.argv[3] if len(sys.argv) > 3 else "*"
    if folder == "--python-email-data":
        folder = python_email_data()
        if folder is None:
            print(f"no test_email/data in the test package of {sys.executable} (on Debian: libpython3.11-testsuite)")
            sys.exit(1)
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
