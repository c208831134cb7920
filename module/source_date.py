#!/usr/bin/python3
"""Writes the module's source date, in seconds since 1970, to OUT: the
value of SOURCE_DATE_EPOCH when it is set, else the time of the commit the
source tree stands on, else 0 for a tree outside version control.  The file
is only rewritten when the date changes, so that it relinks the module
exactly when the stamp it carries must change.

Usage: source_date.py SOURCE-DIRECTORY OUT
"""
import os
import subprocess
import sys


def source_date(source):
    given = os.environ.get("SOURCE_DATE_EPOCH")
    if given is not None:
        if not given.isdigit() or int(given) >= 2**32:
            sys.exit(f"SOURCE_DATE_EPOCH={given!r} is no time a PE header can hold")
        return int(given)
    try:
        run = subprocess.run(["git", "-C", source, "log", "-1", "--format=%ct"],
                             capture_output=True, text=True, check=False)
    except OSError:
        run = None
    if run is not None and run.returncode == 0 and run.stdout.strip().isdigit():
        return int(run.stdout.strip())
    print(f"{source}: no SOURCE_DATE_EPOCH and no commit; the module is stamped 0", file=sys.stderr)
    return 0


def main(source, out):
    text = f"{source_date(source)}\n"
    try:
        with open(out) as f:
            if f.read() == text:
                return 0
    except OSError:
        pass
    with open(out, "w") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
