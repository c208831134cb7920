"""What every Python check in this tree shares: a list of failures, each
written as what was looked at, what the file holds and what it should
hold, and the same closing lines (one line per failure, then the subject
with "ok" or "FAILED").  A check imports it with

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts"))
    from check_report import check, fail, report
"""

failures = []


def check(what, got, expected):
    """Records a failure unless got equals expected."""
    if got != expected:
        failures.append(f"{what}: got {got!r}, expected {expected!r}")


def fail(what):
    """Records a failure that is not a comparison (a file missing, say)."""
    failures.append(what)


def report(subject, summary=""):
    """Prints the failures under subject and the closing line, with summary
    (figures of what was read) before the verdict; returns the exit status."""
    for failure in failures:
        print(f"{subject}: {failure}")
    verdict = "FAILED" if failures else "ok"
    print(f"{subject}: {summary + ', ' if summary else ''}{verdict}")
    return 1 if failures else 0
