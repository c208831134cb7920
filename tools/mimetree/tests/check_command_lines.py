#!/usr/bin/python3
"""Runs mimetree on command lines as people write them and on mailboxes.

usage: check_command_lines.py MIMETREE

The fixtures are beside this script (fixtures/*.mbox).  A mailbox's answer
is checked against the same question asked of each of its messages alone,
cut out here by the mailbox's own rule, so that the checks hold whatever
each mode prints.
"""
import json
import os
import re
import sys
import tempfile

sys.dont_write_bytecode = True  # no compiled copy of the shared helpers beside the sources
from mimetree_checks import check, expect, report, runner  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
# Absolute: some runs are made in a folder of their own.
run = runner(os.path.abspath(sys.argv[1]))
FIXTURES = os.path.join(HERE, "fixtures")
LF_BOX = os.path.join(FIXTURES, "lf.mbox")
CRLF_BOX = os.path.join(FIXTURES, "crlf.mbox")


def messages_of(mailbox):
    """The mailbox's messages as (envelope, text, separator): a line that
    begins with "From " begins a message when it is the first line or
    follows an empty line; that empty line, and the text's last one, are
    the mailbox's."""
    lines = mailbox.splitlines(keepends=True)
    empty = (b"\n", b"\r\n")
    starts = [i for i, line in enumerate(lines) if line.startswith(b"From ") and (i == 0 or lines[i - 1] in empty)]
    out = []
    for k, start in enumerate(starts):
        end = starts[k + 1] if k + 1 < len(starts) else len(lines)
        body = lines[start + 1:end]
        separator = body.pop() if len(body) and body[-1] in empty and (k + 1 < len(starts) or lines[-1] in empty) else b""
        out.append((lines[start], b"".join(body), separator))
    return out


def alone(args, text):
    """What mimetree answers about one message given alone on standard input."""
    return run(args + ["-"], stdin=text)


# The rule above, on the fixtures: how many messages, and where they part.
lf_messages = messages_of(open(LF_BOX, "rb").read())
crlf_messages = messages_of(open(CRLF_BOX, "rb").read())
expect([m[0].split()[1] for m in lf_messages], [b"alice@example.org", b"bob@example.org", b"the", b"carol@example.org"],
       "lf.mbox: the messages' envelopes")
expect(crlf_messages[2][1], b"", "crlf.mbox: the empty third message")

# Each question of every message in a mailbox: the answer about that
# message alone, numbered.
for path, messages in ((LF_BOX, lf_messages), (CRLF_BOX, crlf_messages)):
    name = os.path.basename(path)
    for mode, numbered in (([], lambda n, line: b"%d " % n + line),
                           (["--find", "text/*"], lambda n, line: b"%d:" % n + line),
                           (["--header", "subject"], lambda n, line: b"%d\t" % n + line)):
        expected = b""
        for number, (_, text, _) in enumerate(messages, 1):
            single = alone(mode, text)
            if single.returncode == 0:
                # A folded value's later lines begin with blanks, not numbers.
                lines = single.stdout.splitlines(keepends=True)
                expected += numbered(number, lines[0]) + b"".join(lines[1:] if mode[:1] == ["--header"] else
                                                                  (numbered(number, line) for line in lines[1:]))
        result = run(mode + [path])
        expect(result.returncode, 0, f"{mode} {name}: status")
        expect(result.stdout, expected, f"{mode} {name}: each message's answer, numbered")
    trees = [json.loads(line) for line in run(["--json", path]).stdout.splitlines()]
    expect(len(trees), len(messages), f"--json {name}: one object per message")
    for number, ((envelope, text, separator), tree) in enumerate(zip(messages, trees), 1):
        expect((tree.pop("number"), tree.pop("envelope"), tree.pop("separator")),
               (number, envelope.decode("latin-1"), separator.decode("latin-1")),
               f"--json {name} message {number}: the bytes around it")
        expect(tree, json.loads(alone(["--json"], text).stdout), f"--json {name} message {number}: the tree")
    serialized = run(["--serialize", path])
    expect(serialized.stdout, b"".join(m[0] + alone(["--serialize"], m[1]).stdout + m[2] for m in messages),
           f"--serialize {name}: each message as it serializes alone, between its envelope and separator")
# A mailbox written with CR LF comes back byte for byte, from a file and
# from standard input.
crlf = open(CRLF_BOX, "rb").read()
expect(run(["--serialize", CRLF_BOX]).stdout, crlf, "--serialize crlf.mbox: the same bytes")
expect(run(["--serialize", "-"], stdin=crlf).stdout, crlf, "--serialize - of crlf.mbox: the same bytes")

# Hand-read answers about the fixtures: the ">From " line stays as it is
# stored, a "From " line behind text stays text, and one behind an empty
# line begins the next message, cutting message 2's multipart short.
lf = open(LF_BOX, "rb").read()
body = json.loads(run(["--json", LF_BOX]).stdout.splitlines()[0])["body"]
expect(body, ["Hello.\r\n", ">From the quoted line, as an mboxrd writer quotes it.\r\n",
              "From a line behind text, which begins no message.\r\n"], "lf.mbox message 1: its body, quoting as stored")
cases = [
    # (arguments, standard input, status, standard output, a piece of standard error)
    (["--find", "image/png", LF_BOX], b"", 0, b"3:0\timage/png\n", b""),
    (["--find", "text/html", LF_BOX], b"", 0, b"4:1.1\ttext/html\n", b""),
    (["--find", "text/html", CRLF_BOX], b"", 0, b"2:2\ttext/html\n", b""),
    (["--header", "Subject", CRLF_BOX], b"", 0, b"1\tone\r\n2\ttwo\r\n4\tfour, no empty line behind it\r\n", b""),
    ([LF_BOX], b"", 0, None, b"mimetree: " + LF_BOX.encode() + b": message 2: part 1 of the tree (multipart/mixed): "
                                b'the closing line of its boundary never came ("--b--")\n'),
    # Offsets in notes are the file's.
    ([CRLF_BOX], b"", 0, None, b"message 2: the 10 bytes behind the outermost closing line (from byte %d)" % crlf.index(b"epilogue")),
    # Nothing found in any message: one line, status 1.
    (["--find", "audio/*", CRLF_BOX], b"", 1, b"", b"mimetree: " + CRLF_BOX.encode() + b": no part of type audio/* in any of its 4 messages\n"),
    (["--header", "X-None", "-"], b"From a Sat Jan  2 10:00:00 2027\nSubject: x\n", 1, b"",
     b"mimetree: standard input: no header named X-None in its one message\n"),
    # --mbox: a text without an envelope line is a mailbox all the same, its
    # first message without one; an empty one holds none.
    (["--mbox", "--find", "*", "-"], b"Subject: a\n\nx\n\nFrom b Sat Jan  2 10:00:00 2027\n\ny\n", 0,
     b"1:0\ttext/plain\n2:0\ttext/plain\n", b""),
    (["--serialize", "-", "--mbox"], b"Subject: a\n\nx\n\nFrom b\n\ny\n\n", 0,
     b"Subject: a\r\n\r\nx\r\n\nFrom b\n\r\ny\r\n\n", b""),
    (["--mbox", "-"], b"", 0, b"", b""),
    (["--mbox", "--find", "*", "-"], b"", 1, b"", b"no part of type *: the mailbox holds no message\n"),
    # Empty lines before the first envelope line go with it.
    (["--serialize", "--mbox", "-"], b"\n\nFrom a\nSubject: x\n", 0, b"\n\nFrom a\nSubject: x\r\n", b""),
    # A NUL byte costs its own message only, said with its offset in the file.
    (["--find", "*", "-"], b"From a\n\nx\n\nFrom b\n\ny\0\n\nFrom c\n\nz\n", 1, b"1:0\ttext/plain\n3:0\ttext/plain\n",
     b"mimetree: standard input: message 2: a NUL byte at offset 20; message text cannot hold one\n"),
    # A single message keeps its unnumbered answers.
    (["--find", "*", "-"], b"Subject: x\n\nFrom y\n", 0, b"0\ttext/plain\n", b""),
    (["--header", "subject", "-"], b"\nFrom y\n", 1, b"", b"mimetree: standard input: no header named subject\n"),

    # Options anywhere, "--" ending them, "--NAME=VALUE".
    ([CRLF_BOX, "--find", "text/html"], b"", 0, b"2:2\ttext/html\n", b""),
    (["--find=text/html", CRLF_BOX], b"", 0, b"2:2\ttext/html\n", b""),
    (["--header", "--find", "-"], b"--find: x\n\n", 0, b"x\r\n", b""),
    (["--serialize", "--", "-"], b"a: b\n", 0, b"a: b\r\n", b""),
    (["--", "--json"], b"", 1, b"", b"mimetree: cannot read --json: No such file or directory\n"),
    (["--", "a", "--json"], b"", 2, b"", b'unexpected argument "--json"'),
    # Wrong use: status 2, one line naming what is wrong.
    (["--json", "--serialize", CRLF_BOX], b"", 2, b"", b"--json and --serialize cannot go together"),
    (["--json", CRLF_BOX, "--json"], b"", 2, b"", b"--json given twice"),
    (["--mbox", "--mbox", CRLF_BOX], b"", 2, b"", b"--mbox given twice"),
    (["--json=x", CRLF_BOX], b"", 2, b"", b"--json takes no value"),
    (["-x", CRLF_BOX], b"", 2, b"", b'unknown option "-x"'),
    (["--find"], b"", 2, b"", b"--find needs TYPE/SUBTYPE and FILE"),
    (["--addresses", "a@b", CRLF_BOX], b"", 2, b"", b"unexpected argument"),
    (["--addresses"], b"", 2, b"", b"--addresses needs LIST"),
    (["--mbox", "--filename", "x"], b"", 2, b"", b"--mbox does not go with --filename"),
    (["x", "--header"], b"", 2, b"", b"--header needs NAME and FILE"),
    (["--help", "--bogus"], b"", 2, b"", b'unknown option "--bogus"'),
    # Errors about the input name it.
    (["-"], b"a\0b", 1, b"", b"mimetree: standard input: a NUL byte at offset 1"),
    (["--find", "image/*", "-"], b"\n", 1, b"", b"mimetree: standard input: no part of type image/*\n"),
]
for args, stdin, status, stdout, stderr in cases:
    result = run(args, stdin=stdin)
    what = f"mimetree {args} < {stdin[:40]!r}"
    expect(result.returncode, status, f"{what}: status")
    if stdout is not None:
        expect(result.stdout, stdout, f"{what}: output")
    check(stderr in result.stderr, f"{what}: {stderr!r} on stderr (got {result.stderr!r})")
    if status == 2:
        expect((len(result.stderr.splitlines()), b"--help" in result.stderr), (1, True), f"{what}: one line, pointing to --help")

# A file named like an option, read behind "--"; options behind the FILE.
with tempfile.TemporaryDirectory() as folder:
    with open(os.path.join(folder, "--json"), "wb") as f:
        f.write(b"Subject: named --json\r\n\r\nx\r\n")
    expect(run(["--header", "subject", "--", "--json"], cwd=folder).stdout, b"named --json\r\n", "a file named --json behind --")
    expect(run(["--", "--json"], cwd=folder).stdout, run(["-"], stdin=b"Subject: named --json\r\n\r\nx\r\n").stdout,
           "a file named --json behind --, its tree")

# --version: the project's version, from the header that holds it.
header = open(os.path.join(HERE, "../../../identity/version.h")).read()
short = re.search(r'#define PELLAMOR_VERSION_SHORT "([^"]+)"', header).group(1)
build = re.search(r'#define PELLAMOR_VERSION_TEXT PELLAMOR_VERSION_SHORT "([^"]+)"', header).group(1)
result = run(["--version"])
expect((result.returncode, result.stdout), (0, f"mimetree {short}{build}\n".encode()), "--version")
expect(run(["x", "--version"]).stdout, result.stdout, "--version among other arguments")

# Large mailboxes, read in place: an envelope line where the search for it
# crosses from one stretch of the file to the next (4 MiB in), messages
# larger than the stretches in which pages are given back, and thousands
# of small ones; each comes back whole and in order.
with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "big.mbox")
    envelope = b"From a@example.org Sat Jan  2 10:00:00 2027\r\n"
    head = b"Subject: big\r\n\r\n"
    stretch = 4 << 20
    for shift in range(-6, 2):
        # The "\nFrom " that ends message 1 starts `shift` bytes from the
        # stretch's end.
        filler = stretch + shift - len(head) - 3
        line = b"%076d\r\n" % 0
        text = head + line * (filler // len(line)) + b"y" * (filler % len(line)) + b"\r\n"
        box = envelope + text + b"\r\n" + envelope + b"Subject: second\r\n\r\nz\r\n"
        assert box.index(b"\nFrom ", len(envelope)) == len(envelope) + stretch + shift
        with open(path, "wb") as f:
            f.write(box)
        result = run(["--serialize", path])
        expect((result.returncode, result.stdout == box), (0, True),
               f"--serialize of a mailbox parted {shift} bytes from a stretch's end: status, same bytes")
        expect(run(["--find", "*", path]).stdout, b"1:0\ttext/plain\n2:0\ttext/plain\n", "the same mailbox: its messages")
    lines = b"".join(b"%076d\r\n" % i for i in range(150000))
    box = b"".join(envelope + b"Subject: %d\r\n\r\n" % n + (lines if n % 2 else b"x\r\n") + b"\r\n" for n in range(1, 5))
    box += b"".join(envelope + b"Subject: %d\r\n\r\nsmall\r\n\r\n" % n for n in range(5, 5005))
    with open(path, "wb") as f:
        f.write(box)
    result = run(["--serialize", path])
    expect((result.returncode, result.stdout == box), (0, True), "--serialize of 5,000 messages and 23 MB: status, same bytes")
    result = run(["--header", "subject", path])
    expect(result.stdout, b"".join(b"%d\t%d\r\n" % (n, n) for n in range(1, 5005)), "--header of 5,000 messages")

sys.exit(report("mimetree command lines and mailboxes"))
