#!/usr/bin/python3
"""Times mimetree's decoding modes beside the tools people use for the same
jobs, each a whole process on the same file, and writes what it measured
as JSON for report.py.

usage: peer_runs.py --mimetree PROGRAM --attachment FILE --message FILE
                    --out FOLDER [--repetitions N] [--timeout SECONDS]

Jobs: the attachment of FILE given with --attachment decoded (mimetree
--extract), and the readable text (--text) and every attachment
(--extract-all) of the message given with --message.  Peers: Python's
email package (peer_email.py beside this file), mshow (mblaze), reformime
(maildrop), ripmime and munpack (mpack), each asked the way its manual
says, for the jobs it does.

Before any timing, each tool does the job once and its output is checked
against mimetree's: the same bytes for one part, every file mimetree
extracts among the tool's files (more files are noted, not held against
it), the same text.  A tool that fails there, or exits with a status
other than 0 in any run, is reported as failed with the reason and no
figures.  When mimetree itself fails a job, Python's email package's
output is the one compared against, and the report says so.

Each run goes through /usr/bin/time, whose report gives the child's peak
resident set; wall time is taken around it.  The repetitions go round the
tools in turn, the order turning each time, so that the load of a shared
machine falls on all of them alike; the figures are the medians.
"""
import argparse
import collections
import hashlib
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TIME = "/usr/bin/time"


def sha256_of(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def files_under(folder):
    found = []
    for top, _, names in os.walk(folder):
        found += [os.path.join(top, n) for n in names]
    return sorted(found)


def listing(argv, stdin_path=None):
    """The standard output of a helper run before any timing (a tool's own
    listing of the parts), or None when it fails."""
    try:
        with open(stdin_path or os.devnull, "rb") as stdin:
            done = subprocess.run(argv, stdin=stdin, capture_output=True, timeout=600, env=tool_env())
    except (OSError, subprocess.TimeoutExpired):
        return None
    return done.stdout.decode("utf-8", "replace") if done.returncode == 0 else None


def tool_env():
    """mblaze reads its profile and sequence from $MBLAZE and pipes into a
    pager and a colouring filter on a terminal: point it at an empty
    folder and turn both off, so every tool runs bare."""
    env = dict(os.environ)
    env.update(MBLAZE=os.path.join(tempfile.gettempdir(), "bench-mblaze-profile"), MBLAZE_PAGER="cat",
               MBLAZE_NOCOLOR="1")
    os.makedirs(env["MBLAZE"], exist_ok=True)
    return env


def mshow_parts(message):
    """mshow -t of message as (number, type, named, has children) in order."""
    text = listing(["mshow", "-t", message])
    if text is None:
        return None
    rows = []
    for line in text.splitlines()[1:]:
        depth = len(line) - len(line.lstrip(" "))
        number, _, rest = line.strip().partition(": ")
        rows.append([number, rest.split(" ")[0].lower(), " name=" in rest, depth])
    return [(n, t, named, i + 1 < len(rows) and rows[i + 1][3] > depth)
            for i, (n, t, named, depth) in enumerate(rows)]


def reformime_leaves(message):
    """reformime's sections of message that hold no others."""
    text = listing(["reformime"], message)
    if text is None:
        return None
    sections = text.split()
    return [s for s in sections if not any(o.startswith(s + ".") for o in sections)]


class Job:
    """One job on one input: how each tool is asked, and how its output
    is read back (one stream, or the files of a folder)."""

    def __init__(self, name, input_path, describe):
        self.name, self.input, self.describe = name, input_path, describe
        self.tools = []  # (tool, argv, stdin path or None, "stdout" or "folder", note)
        # Lines a tool writes in place of a part it does not show, which
        # are no text of the message.
        self.notices = {}

    def add(self, tool, argv, output, stdin=None, note="", notices=()):
        self.tools.append((tool, argv, stdin, output, note))
        self.notices[tool] = set(notices)


def versions():
    """The Debian packages of the other tools, with their versions."""
    found = {"Python": sys.version.split()[0]}
    for package in ("mblaze", "maildrop", "ripmime", "mpack"):
        text = listing(["dpkg-query", "-W", "-f", "${Version}", package])
        found[package] = text or "not installed"
    return found


def build_jobs(mimetree, attachment, message):
    email_peer = [sys.executable, os.path.join(HERE, "peer_email.py")]
    jobs = []
    # The attachment input is a multipart/mixed of a text and one base64
    # attachment (corpus_pathological.cpp): part 2, mshow's part 3,
    # reformime's section 1.2.  The check below would catch a wrong number.
    one = Job("extract", attachment, "one attachment decoded")
    one.add("mimetree", [mimetree, "--extract", "2", attachment], "stdout")
    one.add("Python email", email_peer + ["extract", "2", attachment], "stdout")
    one.add("mshow", ["mshow", "-n", "-O", attachment, "3"], "stdout")
    one.add("reformime", ["reformime", "-e", "-s", "1.2"], "stdout", stdin=attachment)
    one.add("ripmime", ["ripmime", "-i", attachment, "-d", "{folder}"], "folder",
            note="extracts every part; no way to ask for one")
    one.add("munpack", ["munpack", "-q", "-C", "{folder}", attachment], "folder",
            note="extracts every attachment; no way to ask for one")
    jobs.append(one)

    text = Job("text", message, "the readable text")
    text.add("mimetree", [mimetree, "--text", message], "stdout")
    text.add("Python email", email_peer + ["text", message], "stdout")
    text.add("mshow", ["mshow", "-n", "-N", "-h", "", message], "stdout",
             notices=[b"no filter or default handler"])
    for tool in ("reformime", "ripmime", "munpack"):
        text.add(tool, None, "stdout", note="does not show a message's text")
    jobs.append(text)

    every = Job("extract-all", message, "every attachment")
    every.add("mimetree", [mimetree, "--extract-all", "{folder}", message], "folder")
    every.add("Python email", email_peer + ["extract-all", "{folder}", message], "folder")
    # mshow -x alone takes only parts with a file name, reformime -x alone
    # crashes (Debian's 3.1.x) and will not take a multipart's section:
    # both are handed the parts to take, as a script would after listing
    # them (the listing is not timed).
    parts = mshow_parts(message)
    if parts is None:
        every.add("mshow", None, "folder", note="mshow -t failed")
    else:
        wanted = [n for n, kind, named, inner in parts
                  if not inner and (named or not kind.startswith("text/"))]
        every.add("mshow", ["mshow", "-n", "-x", message] + wanted, "folder",
                  note=f"given its {len(wanted)} part numbers from mshow -t")
    leaves = reformime_leaves(message)
    if leaves is None:
        every.add("reformime", None, "folder", note="reformime's listing failed")
    else:
        every.add("reformime", ["reformime", "-x{folder}/", "-s", ",".join(leaves)], "folder", stdin=message,
                  note=f"given its {len(leaves)} leaf sections from its listing; extracts text parts too")
    every.add("ripmime", ["ripmime", "-i", message, "-d", "{folder}"], "folder", note="extracts text parts too")
    every.add("munpack", ["munpack", "-q", "-C", "{folder}", message], "folder",
              note="writes the text before an attachment as a .desc file beside it")
    jobs.append(every)
    return jobs


def run_once(argv, stdin, output, scratch, timeout):
    """One run in a fresh folder: (status, wall seconds, peak KiB, output
    path or folder, why it failed or "")."""
    shutil.rmtree(scratch, ignore_errors=True)
    folder = os.path.join(scratch, "out")
    os.makedirs(folder)
    stdout_path = os.path.join(scratch, "stdout")
    report = os.path.join(scratch, "time")
    argv = [a.replace("{folder}", folder) for a in argv]
    with open(stdin or os.devnull, "rb") as i, open(stdout_path, "wb") as o, \
            open(os.path.join(scratch, "stderr"), "wb") as e:
        start = time.perf_counter()
        # The tools that write into a folder run inside it: munpack
        # writes a scratch file into the folder it runs in.
        child = subprocess.Popen([TIME, "-f", "%M", "-o", report] + argv, stdin=i, stdout=o, stderr=e,
                                 cwd=folder, env=tool_env(), start_new_session=True)
        # A blocking wait, not subprocess's timeout, which polls and so
        # rounds every time up to its next poll.
        timer = threading.Timer(timeout, os.killpg, (child.pid, signal.SIGKILL))
        timer.start()
        child.wait()
        wall = time.perf_counter() - start
        timer.cancel()
        if wall >= timeout:
            return None, None, None, None, f"no answer in {timeout} s"
    try:
        peak = int(open(report).read().split()[-1])
    except (OSError, ValueError, IndexError):
        peak = None
    if child.returncode != 0:
        said = first_complaint(os.path.join(scratch, "stderr"))
        why = f"exit status {child.returncode}" + (f": {said}" if said else "")
        return child.returncode, wall, peak, None, why
    return 0, wall, peak, stdout_path if output == "stdout" else folder, ""


def first_complaint(path):
    """The first line a tool wrote to standard error, shortened, or "";
    /usr/bin/time's own line on a failed command is not the tool's."""
    try:
        err = open(path, "rb").read().decode("utf-8", "replace")
    except OSError:
        return ""
    lines = [l.strip() for l in err.splitlines() if l.strip() and not l.startswith("Command ")]
    return lines[0][:120] if lines else ""


def stream_lines(data, notices=()):
    """The text's lines with line ends, trailing blanks, blank lines and
    the tool's notices left out: what two ways of showing the same text
    share."""
    lines = (line.rstrip() for line in data.replace(b"\r\n", b"\n").split(b"\n"))
    return [line for line in lines if line and line not in notices]


def check(job, tool, output, where, reference):
    """(ok, note) for a tool's output against the reference's."""
    if job.name == "extract":
        want = reference
        if output == "stdout":
            got = sha256_of(where)
            return (got == want, "" if got == want else "decoded bytes differ")
        found = [sha256_of(p) for p in files_under(where)]
        if want in found:
            return True, f"{len(found)} files written"
        return False, f"none of its {len(found)} files holds the decoded part"
    if job.name == "extract-all":
        want = collections.Counter(reference)
        got = collections.Counter(sha256_of(p) for p in files_under(where))
        missing = sum((want - got).values())
        extra = sum((got - want).values())
        if missing:
            return False, f"{missing} of {sum(want.values())} attachments missing or different"
        return True, f"{extra} more files" if extra else ""
    # text: the same bytes, or the same lines where the tool lays the text
    # out its own way.
    data = open(where, "rb").read()
    if data == reference:
        return True, ""
    if stream_lines(data, job.notices[tool]) == stream_lines(reference):
        return True, "same lines, laid out otherwise (blank lines, line ends)"
    return False, "text differs"


def reference_of(job, where):
    if job.name == "extract":
        return sha256_of(where)
    if job.name == "extract-all":
        return [sha256_of(p) for p in files_under(where)]
    return open(where, "rb").read()


def output_size(where):
    if where is None:
        return None
    if os.path.isdir(where):
        return sum(os.path.getsize(p) for p in files_under(where))
    return os.path.getsize(where)


def measure(jobs, repetitions, timeout, scratch_root):
    rows = []
    for job in jobs:
        size = os.path.getsize(job.input)
        results = {}
        checked = []
        reference, reference_tool = None, None
        # The first, checked run of every tool: mimetree's first, then
        # Python's, which stands in when mimetree failed.
        for tool, argv, stdin, output, note in job.tools:
            row = dict(job=job.name, describe=job.describe, input=os.path.basename(job.input),
                       input_bytes=size, tool=tool, note=note)
            results[tool] = row
            if argv is None:
                row["status"] = "not offered" if "does not" in note else "failed"
                continue
            print(f"== {job.name}: {tool} (checking)", file=sys.stderr)
            scratch = os.path.join(scratch_root, "check")
            status, wall, peak, where, why = run_once(argv, stdin, output, scratch, timeout)
            if status != 0:
                row.update(status="failed", reason=why)
                continue
            if reference is None and tool in ("mimetree", "Python email"):
                reference, reference_tool = reference_of(job, where), tool
                row.update(status="ok", output_bytes=output_size(where))
                if tool != "mimetree":
                    row["note"] = (note + "; " if note else "") + "compared against, since mimetree failed"
                checked.append((tool, argv, stdin, output))
                continue
            if reference is None:
                row.update(status="failed", reason="nothing to compare against: mimetree and Python both failed")
                continue
            ok, why = check(job, tool, output, where, reference)
            row["output_bytes"] = output_size(where)
            if not ok:
                said = first_complaint(os.path.join(scratch, "stderr"))
                row.update(status="failed", reason=why + (f" (it said: {said})" if said else ""))
                continue
            row["status"] = "ok"
            if why:
                row["note"] = (note + "; " if note else "") + why
            checked.append((tool, argv, stdin, output))
        walls = collections.defaultdict(list)
        peaks = collections.defaultdict(list)
        for rep in range(repetitions):
            turn = rep % max(len(checked), 1)
            for tool, argv, stdin, output in checked[turn:] + checked[:turn]:
                if results[tool]["status"] != "ok":
                    continue
                print(f"== {job.name}: {tool} (run {rep + 1} of {repetitions})", file=sys.stderr)
                scratch = os.path.join(scratch_root, "run")
                status, wall, peak, _, why = run_once(argv, stdin, output, scratch, timeout)
                if status != 0:
                    results[tool].update(status="failed", reason=f"run {rep + 1}: {why}")
                    continue
                walls[tool].append(wall)
                if peak is not None:
                    peaks[tool].append(peak)
        for tool, row in results.items():
            if row["status"] == "ok":
                row["wall_seconds"] = statistics.median(walls[tool]) if walls[tool] else None
                row["walls"] = walls[tool]
                row["peak_bytes"] = statistics.median(peaks[tool]) * 1024 if peaks[tool] else None
                row["repetitions"] = len(walls[tool])
            rows.append(row)
        shutil.rmtree(scratch_root, ignore_errors=True)
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--mimetree", required=True)
    parser.add_argument("--attachment", required=True)
    parser.add_argument("--message", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--timeout", type=int, default=600)
    args = parser.parse_args()
    for path in (args.attachment, args.message):
        if not os.path.isfile(path):
            sys.exit(f"peer_runs.py: no input {path}")
    if not os.access(TIME, os.X_OK):
        sys.exit(f"peer_runs.py: {TIME} is missing (Debian's package time)")
    os.makedirs(args.out, exist_ok=True)
    scratch_root = os.path.abspath(os.path.join(args.out, "peer-scratch"))
    jobs = build_jobs(os.path.abspath(args.mimetree), os.path.abspath(args.attachment),
                      os.path.abspath(args.message))
    rows = measure(jobs, args.repetitions, args.timeout, scratch_root)
    with open(os.path.join(args.out, "peers.json"), "w") as f:
        json.dump({"repetitions": args.repetitions, "versions": versions(), "rows": rows}, f, indent=1)


if __name__ == "__main__":
    main()
