#!/usr/bin/python3
"""Runs mimetree as a user would and checks what it prints.

usage: check_mimetree.py MIMETREE FIXTURE_DIR
"""
import json
import os
import random
import sys
import tempfile

sys.dont_write_bytecode = True  # no compiled copy of the shared helpers beside the sources
from mimetree_checks import check, expect, report, runner  # noqa: E402

run = runner(sys.argv[1])
FIXTURES = sys.argv[2]


def as_bytes(text):
    """A JSON text of the tool back to its bytes: one character per byte."""
    return text.encode("latin-1")


def reference_text(part):
    """The message text a part stands for, written the plain recursive way."""
    out = b"".join(as_bytes(line) for line in part["headers"] + part["body"])
    if not part["children"] and not part["closed"]:
        return out
    boundary = as_bytes(part["boundary"] or "")
    for child in part["children"]:
        out += b"--" + boundary + as_bytes(child["padding"]) + b"\r\n" + reference_text(child)
    closing = b"--" + boundary + b"--" + as_bytes(part["closingPadding"]) + b"\r\n"
    return out + closing + b"".join(as_bytes(line) for line in part["trailer"])


def parts_of(part):
    """Every part of the tree, the parts of the messages inside message
    parts included."""
    yield part
    if "message" in part:
        yield from parts_of(part["message"])
    for child in part["children"]:
        yield from parts_of(child)


def without_closing_lines(data):
    """The lines of data other than closing delimiter lines ("--...--")."""
    return [line for line in data.splitlines(keepends=True) if not (line.startswith(b"--") and line.rstrip().endswith(b"--"))]


def fixtures():
    """Every message fixture that holds no NUL byte (those are refused)."""
    for name in sorted(os.listdir(FIXTURES)):
        path = os.path.join(FIXTURES, name)
        if name.endswith(".eml") and b"\0" not in open(path, "rb").read():
            yield name, path


FIELDS = ["type", "subType", "boundary", "padding", "closed", "closingPadding", "path", "fileName", "transferEncoding", "charset",
          "decodedSize", "headers", "body", "trailer", "children"]

# Every fixture: JSON of the documented shape whose lines map back to bytes
# ending in CR LF, and the serializer writing the text the JSON stands for,
# then the rest behind the outermost closing line unchanged.
# A mailbox gives one such object per message, one per line, its outermost
# object also holding the bytes around the message.
MAILBOX_FIELDS = ["number", "envelope", "separator"]
for name, path in fixtures():
    result = run(["--json", path])
    expect(result.returncode, 0, f"--json {name}: exit status")
    try:
        trees = [json.loads(line) for line in result.stdout.decode("ascii").splitlines()]
    except (UnicodeDecodeError, ValueError) as error:
        check(False, f"--json {name}: not ASCII JSON: {error}")
        continue
    tree = trees[0]
    mailbox = "number" in tree
    expect([t.get("number") for t in trees], list(range(1, len(trees) + 1)) if mailbox else [None],
           f"--json {name}: one object, or one per message numbered from 1")
    for part in (part for t in trees for part in parts_of(t)):
        fields = FIELDS + ["rest"] + (MAILBOX_FIELDS if mailbox else []) if any(part is t for t in trees) else FIELDS
        if "message" in part:
            fields = fields + ["message"]
            # The message inside is the part's body: written back, it gives
            # the body's text again, closing lines it lacked added.
            body = b"".join(as_bytes(line) for line in part["body"])
            expect(without_closing_lines(reference_text(part["message"])), without_closing_lines(body),
                   f"--json {name}: a message written back against the body that holds it")
        expect(sorted(part), sorted(fields), f"--json {name}: fields")
        for field in ("headers", "body", "trailer"):
            for line in part[field]:
                check(max(map(ord, line), default=0) < 256, f"--json {name}: a character above U+00FF")
                check(as_bytes(line).endswith(b"\r\n"), f"--json {name}: a stored line without CR LF: {line!r}")
    serialized = run(["--serialize", path])
    expect(serialized.returncode, 0, f"--serialize {name}: exit status")
    expect(serialized.stdout, b"".join(as_bytes(t.get("envelope", "")) + reference_text(t) + as_bytes(t["rest"])
                                       + as_bytes(t.get("separator", "")) for t in trees),
           f"--serialize {name} against its JSON")
    expect(run(["--json", "-"], stdin=open(path, "rb").read()).stdout, result.stdout, f"--json - {name} against the file")

# Bytes of every kind come through the JSON exactly (the fixture's text up
# to its NUL byte).
with_nul = open(os.path.join(FIXTURES, "bytes.eml"), "rb").read()
tree = json.loads(run(["--json", "-"], stdin=with_nul[: with_nul.index(b"\0")]).stdout)
expect(as_bytes(tree["headers"][0]), b"Subject: =?x?= \x81\\\xff\x01\x7f\r\n", "--json bytes: first header")
expect(as_bytes(tree["body"][0]), b'"quoted" back\\slash \r\n', "--json bytes: body")
expect(tree["boundary"], None, "--json bytes: boundary")

# A NUL byte cannot be given back: every mode that reads a message refuses
# the input, names the offset and prints nothing.
for mode in ([], ["--json"], ["--serialize"], ["--header", "Subject"], ["--find", "text/plain"]):
    result = run(mode + [os.path.join(FIXTURES, "bytes.eml")])
    expect((result.returncode, result.stdout), (1, b""), f"{mode} on a NUL byte: status and output")
    check(b"NUL byte at offset 70" in result.stderr, f"{mode} on a NUL byte: no offset in {result.stderr!r}")

# What stands behind the outermost closing line is given back, and shown as
# "rest" of the outermost object only.
epilogue = os.path.join(FIXTURES, "multipart_preamble_epilogue.eml")
expect(run(["--serialize", epilogue]).stdout, open(epilogue, "rb").read(), "--serialize keeps the epilogue")
tree = json.loads(run(["--json", epilogue]).stdout)
expect(as_bytes(tree["rest"]), b"epilogue\r\nmore\r\n", "--json rest")
rest = b"\r\nbare LF\nbare CR\r\x81\xff no line end"
text = b"Content-Type: multipart/mixed; boundary=b\n\n--b\n\nx\n--b--\n" + rest
expect(run(["--serialize", "-"], stdin=text).stdout,
       b"Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n\r\nx\r\n--b--\r\n" + rest,
       "--serialize gives the rest back byte for byte, line ends as they were")

# Every delimiter line the parser took comes back as it stood: a closing
# line that closes no child (and what follows it inside an enclosing part),
# lines padded with blanks.
for name in ("closing_without_children.eml", "inner_closing_without_children.eml", "padded_delimiters.eml"):
    path = os.path.join(FIXTURES, "roundtrip", name)
    expect(run(["--serialize", path]).stdout, open(path, "rb").read(), f"--serialize {name}")
tree = json.loads(run(["--json", os.path.join(FIXTURES, "roundtrip", "padded_delimiters.eml")]).stdout)
expect([tree["closed"], tree["closingPadding"], tree["children"][0]["padding"], tree["children"][1]["padding"]],
       [True, " ", "  ", " "], "--json padded_delimiters.eml: the delimiter lines")

# Long lines come back whole: a 300 KB body line and a 100 KB folded header.
long_line = b"Subject: x\r\n\r\n" + b"<p>" + b"y" * 300000 + b"</p>\r\n"
expect(run(["--serialize", "-"], stdin=long_line).stdout, long_line, "--serialize of a 300 KB line")
folded = b"X-Long: " + b"a" * 60000 + b"\r\n\t" + b"b" * 40000 + b"\r\n"
expect(run(["--serialize", "-"], stdin=folded + b"\r\nbody\r\n").stdout, folded + b"\r\nbody\r\n", "--serialize of a 100 KB folded header")
result = run(["--header", "x-long", "-"], stdin=folded + b"\r\n")
expect((result.returncode, result.stdout), (0, folded[8:]), "--header of a 100 KB folded header")

# A file is read in place: one that ends exactly on a page boundary still
# ends where it should, and one larger than the stretches in which read
# pages are given back comes back whole, a NUL byte far into it still found
# by its offset.
with tempfile.TemporaryDirectory() as folder:
    page = os.sysconf("SC_PAGE_SIZE")
    head = b"Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n\r\n"
    tail = b"--b--\r\n"
    exact = head + b"y" * (page - len(head) - len(tail) - 2) + b"\r\n" + tail
    big = head + b"".join(b"%076d\r\n" % i for i in range(150000)) + tail
    path = os.path.join(folder, "in.eml")
    for name, text in (("one page", exact), ("two pages", exact + exact[:-1] + b"x"), ("11 MB", big)):
        with open(path, "wb") as f:
            f.write(text)
        result = run(["--serialize", path])
        expect((result.returncode, result.stdout == text), (0, True), f"--serialize of a file of {name}: status, same bytes")
    at = len(big) - 1000
    with open(path, "wb") as f:
        f.write(big[:at] + b"\0" + big[at + 1:])
    result = run(["--serialize", path])
    expect((result.returncode, result.stdout), (1, b""), "--serialize of 11 MB with a NUL byte near its end: status and output")
    check(f"NUL byte at offset {at}".encode() in result.stderr, f"a NUL byte near the end of 11 MB: {result.stderr!r}")

# The readable tree: each line begins with the part's path, as --find
# prints it.
expect(
    run([os.path.join(FIXTURES, "nested_multipart.eml")]).stdout.decode(),
    '0 multipart/mixed boundary "outer" 7bit: headers 2 lines 49 bytes, body 0 lines 0 bytes, trailer 0 lines 0 bytes\n'
    '1 multipart/alternative boundary "inner" 7bit: headers 2 lines 55 bytes, body 0 lines 0 bytes, trailer 1 line 16 bytes\n'
    "1.1 text/plain 7bit decoded 5 bytes: headers 2 lines 28 bytes, body 1 line 7 bytes, trailer 0 lines 0 bytes\n"
    "1.2 text/html 7bit decoded 4 bytes: headers 2 lines 27 bytes, body 1 line 6 bytes, trailer 0 lines 0 bytes\n"
    "2 application/octet-stream 7bit decoded 4 bytes: headers 2 lines 42 bytes, body 1 line 6 bytes, trailer 0 lines 0 bytes\n",
    "readable tree of nested_multipart.eml",
)
result = run([epilogue])
expect(len(result.stdout.splitlines()), 3, "readable tree of multipart_preamble_epilogue.eml: one line per part")
check(b"16 bytes behind the outermost closing line (from byte 159)" in result.stderr, f"readable tree: the note on stderr: {result.stderr!r}")
expect(
    run(["-"], stdin=b"Subject: x\r\n\r\n").stdout,
    b"0 text/plain 7bit decoded 0 bytes: headers 2 lines 14 bytes, body 0 lines 0 bytes, trailer 0 lines 0 bytes\n",
    "readable tree of a part without type: plain text",
)
digest = os.path.join(FIXTURES, "digest.eml")
expect(run(["--find", "message/rfc822", digest]).stdout, b"1\tmessage/rfc822\n", "--find in a digest: its first child is a message")
# Its children are messages, opened like any other: the first text/plain is
# the body of the first one; the child that says it is text is text/plain.
expect(run(["--find", "text/plain", digest]).stdout, b"1.1\ttext/plain\n", "--find in a digest: the first message's body")
expect([child["type"] + "/" + child["subType"] for child in json.loads(run(["--json", digest]).stdout)["children"]],
       ["message/rfc822", "text/plain", "message/rfc822", "multipart/mixed"], "--json of a digest: the children's types")
expect(run(["--find", "text/plain", os.path.join(FIXTURES, "no_content_type.eml")]).stdout, b"0\ttext/plain\n",
       "--find text/plain in a message without Content-Type")

# Notes on standard error tell what the text claims that the tree could
# not take as claimed, in every mode that reads a message; a well-formed
# message gets none, and neither do blank lines behind the closing line.
notes = [
    ("nested_multipart.eml", []),
    ("multipart_without_boundary.eml", [b"part 1 of the tree (multipart/mixed): a multipart type without a boundary; read as one part"]),
    ("boundary_on_text.eml", [b"part 1 of the tree (text/plain): a boundary on a part that is not multipart; split at its delimiters"]),
    ("missing_closing.eml", [b'part 1 of the tree (multipart/mixed): the closing line of its boundary never came ("--b--")']),
    # A mailbox of one message: its "From " line is its envelope.
    ("mbox_first_line.eml", []),
    ("multipart_preamble_epilogue.eml", [b"the 16 bytes behind the outermost closing line (from byte 159) are not part of the tree"]),
]
for name, expected in notes:
    path = os.path.join(FIXTURES, name)
    for mode in ([], ["--json"], ["--serialize"], ["--find", "*"]):
        lines = run(mode + [path]).stderr.splitlines()
        expect(len(lines), len(expected), f"{mode} {name}: lines on stderr {lines!r}")
        for want in expected:
            check(any(want in line and line.startswith(b"mimetree: " + path.encode()) for line in lines),
                  f"{mode} {name}: no note {want!r} in {lines!r}")
blank_rest = b"Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n\r\nx\r\n--b--\r\n"
# A second "From " line behind a mailbox's envelope line is the message's
# first header line, and said to be one.
result = run(["-"], stdin=b"From a@b Sat Jan  2 10:00:00 2027\nFrom b@c\nSubject: x\n\nbody\n")
expect(result.stderr, b'mimetree: standard input: message 1: the first line begins with "From ", as a mailbox\'s separator '
       b"does; it was read as a header line\n", "a second envelope-like line: the note")
for rest, expected in ((b"\r\n", b""), (b"\r\n \t\r\n\n", b""), (b"x", b"the 1 byte behind the outermost closing line (from byte 62) is not part of the tree")):
    result = run(["-"], stdin=blank_rest + rest)
    check(expected in result.stderr and (expected or result.stderr == b""), f"the rest {rest!r}: stderr {result.stderr!r}")

# Header, lookup.
nested = os.path.join(FIXTURES, "nested_multipart.eml")
expect(run(["--header", "content-type", nested]).stdout, b"multipart/mixed; boundary=outer\r\n", "--header")
for name, expected in (("X-None", (1, b"")), ("Subject", (0, b"")), ("X-Empty", (0, b"")), ("X-Full", (0, b"1\r\n"))):
    result = run(["--header", name, "-"], stdin=b"Subject:\r\nX-Empty: \r\nX-Full: 1\r\n\r\n")
    expect((result.returncode, result.stdout), expected, f"--header {name}: status and value")
office = os.path.join(FIXTURES, "office_attachment.eml")
subtype = "vnd.openxmlformats-officedocument.wordprocessingml.document"
expect(run(["--find", "application/" + subtype, office]).stdout, f"2\tapplication/{subtype}\n".encode(), "--find a whole Office subtype")
expect(run(["--find", "text/html", nested]).stdout, b"1.2\ttext/html\n", "--find text/html")
expect(run(["--find", "*/octet-stream", nested]).stdout, b"2\tapplication/octet-stream\n", "--find */octet-stream")
expect(run(["--find", "TEXT", nested]).stdout, b"1.1\ttext/plain\n", "--find TEXT")
expect(run(["--find", "*", nested]).stdout, b"0\tmultipart/mixed\n", "--find *")
missing = run(["--find", "image/png", nested])
expect((missing.returncode, missing.stdout), (1, b""), "--find of a type that is not there")

# Messages inside messages: the tree view, --json and --find look into
# them, numbering their parts as mail servers number sections; the part that
# holds one is given back as it was.
forwarded = os.path.join(FIXTURES, "forwarded_message.eml")
bounce = os.path.join(FIXTURES, "bounce.eml")
expect(
    run([forwarded]).stdout.decode(),
    '0 multipart/mixed boundary "outer" 7bit: headers 5 lines 135 bytes, body 0 lines 0 bytes, trailer 0 lines 0 bytes\n'
    "1 text/plain 7bit charset us-ascii decoded 22 bytes: headers 2 lines 46 bytes, body 1 line 24 bytes, trailer 0 lines 0 bytes\n"
    "2 message/rfc822 7bit decoded 313 bytes: headers 3 lines 61 bytes, body 16 lines 315 bytes, trailer 0 lines 0 bytes\n"
    '2 multipart/mixed boundary "inner" 7bit: headers 4 lines 100 bytes, body 1 line 16 bytes, trailer 1 line 16 bytes\n'
    "2.1 text/plain 7bit decoded 23 bytes: headers 2 lines 28 bytes, body 1 line 25 bytes, trailer 0 lines 0 bytes\n"
    '2.2 application/pdf file "report.pdf" base64 decoded 9 bytes: headers 3 lines 87 bytes, body 1 line 14 bytes, trailer 0 lines 0 bytes\n',
    "readable tree of forwarded_message.eml",
)
for path in (forwarded, bounce):
    expect(run(["--serialize", path]).stdout, open(path, "rb").read(), f"--serialize {os.path.basename(path)}")
tree = json.loads(run(["--json", forwarded]).stdout)
inner = tree["children"][1]["message"]
expect((inner["subType"], inner["boundary"], len(inner["children"])), ("mixed", "inner", 2), "--json forwarded: the message inside")
expect([as_bytes(line) for line in inner["trailer"]], [b"inner epilogue\r\n"], "--json forwarded: the epilogue inside")
expect(["message" in part for part in parts_of(tree)], [False, False, True, False, False, False], "--json forwarded: which parts hold one")
tree = json.loads(run(["--json", bounce]).stdout)
expect(["message" in child for child in tree["children"]], [False, False, True, False],
       "--json bounce: the returned message opens; the report and an encoded message/global do not")
expect(tree["children"][2]["message"]["children"], [], "--json bounce: the returned message is one part")
# Section numbers: a message with children gives them the number of its
# part; one without has its body as ".1"; the outermost part stays "0".
def message(inner_headers, inner_body):
    return b"Content-Type: message/rfc822\r\n\r\n" + inner_headers + b"\r\n" + inner_body


numbered = (b"Content-Type: multipart/mixed; boundary=o\r\n\r\n--o\r\nContent-Type: text/plain\r\n\r\na\r\n--o\r\n"
            + message(b"Content-Type: multipart/alternative; boundary=i\r\n",
                      b"--i\r\nContent-Type: text/plain\r\n\r\nb\r\n--i\r\nContent-Type: text/html\r\n\r\nc\r\n--i--\r\n")
            + b"--o\r\n" + message(b"Content-Type: image/png\r\n", b"png\r\n")
            + b"--o\r\n" + message(b"Content-Type: message/rfc822\r\n", b"Content-Type: application/zip\r\n\r\nzip\r\n")
            + b"--o--\r\n")
for wanted, expected in (("text/html", b"2.2\ttext/html\n"), ("multipart/alternative", b"2\tmultipart/alternative\n"),
                         ("image/png", b"3.1\timage/png\n"), ("application/zip", b"4.1.1\tapplication/zip\n"),
                         ("message/rfc822", b"2\tmessage/rfc822\n"), ("text/plain", b"1\ttext/plain\n")):
    result = run(["--find", wanted, "-"], stdin=numbered)
    expect((result.returncode, result.stdout), (0, expected), f"--find {wanted} inside messages")
result = run(["--find", "image/png", "-"], stdin=message(b"Content-Type: image/png\r\n", b"png\r\n"))
expect(result.stdout, b"1.1\timage/png\n", "--find in the message inside an outermost message part (its body is 1)")
# Many messages deep: the first 100 open, a note says the rest do not.
deep_messages = b"Content-Type: message/rfc822\r\n\r\n" * 150 + b"Subject: deepest\r\n\r\nx\r\n"
result = run(["-"], stdin=deep_messages)
expect((result.returncode, len(result.stdout.splitlines())), (0, 101), "readable tree of 150 messages deep")
check(b"shown unopened" in result.stderr, f"150 messages deep: no note: {result.stderr!r}")

# Texts given on the command line, as raw bytes.
expect(
    run(["--addresses", 'Help Desk <desk@x.org>, "Doe, J" <j@x.org>;plain@x.org (Plain)']).stdout,
    b'Help Desk <desk@x.org>\tHelp Desk\tdesk@x.org\n"Doe, J" <j@x.org>\tDoe, J\tj@x.org\nplain@x.org (Plain)\tPlain\tplain@x.org\n',
    "--addresses",
)
expect(run(["--addresses", " ,; "]).stdout, b"", "--addresses of separators only")
expect(run(["--filename", 'a:b?c "d".txt. ']).stdout, b"a;b=c 'd'.txt\n", "--filename")
expect(run(["--filename", "   "]).stdout, b"(noname)\n", "--filename of blanks")
expect(run(["--filename", b"a\x7fb\x7f"]).stdout, b"a b\n", "--filename with DEL")


def run_in(locale, args, stdin=None):
    """mimetree run with LC_ALL set to locale, the encoding it reads text in."""
    return run(args, stdin=stdin, env=dict(os.environ, LC_ALL=locale))


# Groups, quoted pairs and comments; names and addresses whole however long.
for args, stdin, expected, what in (
    (["Friends: a@x, \"B, b\" <b@x>;, c@x"], None,
     b'a@x\t\ta@x\n"B, b" <b@x>\tB, b\tb@x\nc@x\t\tc@x\n', "a group"),
    (["undisclosed-recipients:;"], None, b"", "an empty group"),
    (['"quoted \\" quote" <q@x>, pete(his account)@silly.test(his host)'], None,
     b'"quoted \\" quote" <q@x>\tquoted " quote\tq@x\n'
     b"pete(his account)@silly.test(his host)\this account\tpete@silly.test\n", "quoted pairs and comments"),
    (['"' + "N" * 300 + '" <' + "a" * 300 + "@x>"], None,
     b'"' + b"N" * 300 + b'" <' + b"a" * 300 + b"@x>\t" + b"N" * 300 + b"\t" + b"a" * 300 + b"@x\n", "long ones"),
    (["-"], b"a@x,\r\n B <b@x>\r\n", b"a@x\t\ta@x\nB <b@x>\tB\tb@x\n", "from standard input"),
):
    result = run(["--addresses"] + args, stdin=stdin)
    expect((result.returncode, result.stdout), (0, expected), f"--addresses: {what}")
nul = run(["--addresses", "-"], stdin=b"a@x, b\0@x")
expect((nul.returncode, nul.stdout), (1, b""), "--addresses - with a NUL byte")
check(b"NUL" in nul.stderr, f"--addresses - with a NUL byte: {nul.stderr!r}")

# Text is read in the locale's encoding: in UTF-8 and in single-byte
# locales a byte that a double-byte code page would take for a lead byte
# hides no separator, and a UTF-8 character is never cut in two.
zhang = "\u5f20".encode()
for locale in ("C", "C.UTF-8"):
    expect(run_in(locale, ["--addresses", b"a\x81,b, c"]).stdout, b"a\x81\t\ta\x81\nb\t\tb\nc\t\tc\n",
           f"--addresses with a would-be lead byte in {locale}")
    expect(run_in(locale, ["--filename", b"\x81\\..\\x"]).stdout, b"\x81=..=x\n",
           f"--filename with a would-be lead byte in {locale}")
    expect(run_in(locale, ["--addresses", zhang + b" <z@x>"]).stdout, zhang + b" <z@x>\t" + zhang + b"\tz@x\n",
           f"--addresses with a UTF-8 name in {locale}")
    expect(run_in(locale, ["--filename", "x" * 300 + ".pdf"]).stdout, b"x" * 251 + b".pdf\n",
           f"--filename of 304 bytes in {locale}")
expect(run_in("C.UTF-8", ["--filename", zhang * 100 + b".pdf"]).stdout, zhang * 83 + b".pdf\n",
       "--filename of UTF-8 characters cut between them")
expect(run_in("C", ["--filename", zhang * 100 + b".pdf"]).stdout, (zhang * 100)[:251] + b".pdf\n",
       "--filename of single bytes in C")

# Wrong use: one line on stderr naming what is wrong and pointing to --help;
# unreadable input: a message and a non-zero status, never a crash.
for args, named in (([], b"no FILE"), (["--json"], b"--json needs FILE"), (["--bogus", "x"], b'"--bogus"'),
                    (["--header", "x"], b"--header needs NAME and FILE"), (["a", "b"], b'"b"'),
                    (["--serialize", "a", "extra"], b'"extra"')):
    result = run(args)
    expect(result.returncode, 2, f"wrong use {args}: exit status")
    expect(len(result.stderr.splitlines()), 1, f"wrong use {args}: lines on stderr")
    check(named in result.stderr and b"--help" in result.stderr, f"wrong use {args}: {result.stderr!r}")
help_text = run(["--help"])
check(help_text.returncode == 0 and b"usage:" in help_text.stdout, "--help prints the usage")
with tempfile.TemporaryDirectory() as folder:
    for path in (os.path.join(folder, "missing.eml"), folder):
        for mode in ([], ["--json"], ["--serialize"]):
            result = run(mode + [path])
            expect(result.returncode, 1, f"{mode} {path}: exit status")
            check(b"cannot read " + path.encode() in result.stderr, f"{mode} {path}: no clear message: {result.stderr!r}")
if os.path.exists("/dev/full"):
    with open("/dev/full", "wb") as full:
        result = run(["--json", nested], stdout=full)
    expect(result.returncode, 1, "output to a full disk: exit status")
    check(b"cannot write" in result.stderr, "output to a full disk: no message")

# Deep and wide inputs, and bytes of any kind: every mode ends normally.
mixed = b"Content-Type: multipart/mixed; boundary=b\r\n"
levels = 100000
deep = mixed + b"\r\n" + (b"--b\r\n" + mixed + b"\r\n") * levels + b"x\r\n"
result = run(["--json", "-"], stdin=deep)
expect(result.returncode, 0, "--json of 100,000 levels: exit status")
expect(result.stdout.count(b'{"type":'), levels + 1, "--json of 100,000 levels: parts")
check(result.stdout.endswith(b"]}" * (levels + 1) + b"\n"), "--json of 100,000 levels: not closed")
result = run(["-"], stdin=deep)
lines = result.stdout.splitlines()
expect((result.returncode, len(lines)), (0, levels + 1), "readable tree of 100,000 levels")
# Every level lacks its closing line: the first few are told, the rest counted.
expect(result.stderr.splitlines()[-1], b"mimetree: standard input: 99991 more parts like that: the closing line of its boundary never came",
       "notes on 100,000 open levels")
check(len(result.stderr.splitlines()) <= 11, f"notes on 100,000 open levels: {len(result.stderr.splitlines())} lines")
# A path 100,000 numbers long is shown shortened, so no line grows with
# the depth.
check(max(map(len, lines)) < 200, "readable tree of 100,000 levels: a line grows without bound")
check(lines[-1].startswith(b"1.1.1.1.1.1.1.1.1.1.1.1...(99976 more)...1.1.1.1.1.1.1.1.1.1.1.1 multipart/mixed"),
      f"readable tree of 100,000 levels: the deepest path {lines[-1][:80]!r}")
wide = mixed + b"\r\n" + b"--b\r\n\r\nx\r\n" * levels + b"--b--\r\n"
expect(run(["--serialize", "-"], stdin=wide).stdout, wide, "--serialize of 100,000 siblings")
noise = random.Random(5)
pieces = [b"\r\n", b"\n", b"\r", b"--b", b"--b--", b"\t", b" ", mixed, b"Content-Type:", b"boundary=", b'"', b"\x00", b"\x81", b"x"]
for round_ in range(40):
    text = b"".join(noise.choice(pieces) for _ in range(noise.randrange(1, 400)))
    for mode in ([], ["--json"], ["--serialize"], ["--header", "Content-Type"], ["--find", "multipart/mixed"]):
        result = run(mode + ["-"], stdin=text)
        check(result.returncode in (0, 1), f"{mode} on noise round {round_}: status {result.returncode}")

sys.exit(report("mimetree"))
