"""What mimetree's checks share: running the tool with a time-out, the
check and expect helpers, and the closing report.  Failures go to the
list of scripts/check_report.py and are printed by its report(), so that
these checks end as every other Python check of the tree does.  A check
imports it with

    sys.dont_write_bytecode = True  # no compiled copy beside the sources
    from mimetree_checks import check, expect, fail, report, runner
"""
import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../scripts"))
from check_report import fail, failures, report  # noqa: E402,F401

# A value whose repr is longer than this is shown by its two ends: a
# message of megabytes would bury the line that says what differs.
SHOWN = 300


def _failures_then_error(kind, value, trace):
    """A check stopped by an exception (a run that timed out, output that
    is no JSON) still shows the failures found before it."""
    for failure in failures:
        print(f"failed before the error: {failure}")
    sys.__excepthook__(kind, value, trace)


sys.excepthook = _failures_then_error


def runner(tool, timeout=120):
    """A function run(args, stdin=b"", ...) that runs tool on args and
    returns its CompletedProcess, standard error captured and standard
    output captured unless stdout names a file to write to.  The time-out
    turns a run that never ends into a failure of the check (an exception)
    rather than a hung test; standard input is empty unless given, so that
    no run waits on the terminal."""

    def run(args, stdin=b"", stdout=subprocess.PIPE, cwd=None, env=None):
        return subprocess.run([tool] + args, input=stdin, stdout=stdout, stderr=subprocess.PIPE, cwd=cwd, env=env,
                              timeout=timeout)

    return run


def shown(value):
    """The repr of value, its middle left out when it is long."""
    text = repr(value)
    return text if len(text) < SHOWN else text[: SHOWN // 2] + "..." + text[-SHOWN // 2:]


def check(condition, what):
    """Records what as a failure unless condition holds; what says what
    was asked and, where it helps, what came back."""
    if not condition:
        fail(what)


def expect(got, expected, what):
    """Records a failure unless got equals expected, showing what was asked,
    what came back and what was expected."""
    check(got == expected, f"{what}\n  got:      {shown(got)}\n  expected: {shown(expected)}")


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
