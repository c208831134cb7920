#!/usr/bin/python3
"""Runs mimetree's decoding modes (--extract, --extract-all, --text,
--header --decode/--all, the facts in the tree and the JSON) as a user
would, against small fixtures whose decoded form is known.

usage: check_decoding.py MIMETREE FIXTURE_DIR
"""
import base64
import email
import email.policy
import json
import os
import random
import sys
import tempfile

sys.dont_write_bytecode = True  # no compiled copy of the shared helpers beside the sources
from mimetree_checks import check, expect, report, runner  # noqa: E402

run = runner(sys.argv[1])
FIXTURES = sys.argv[2]


def fixture(name):
    return os.path.join(FIXTURES, name)


# The bytes the fixtures' attachments were made from.
PDF = b"%PDF-1.4\n\0\x01\x02binary\xff\xfe\0end\n" * 3
PNG = bytes(range(256))
NUMBERED = (b"Content-Type: multipart/mixed; boundary=o\r\n\r\n--o\r\nContent-Type: text/plain\r\n\r\na\r\n--o\r\n"
            b"Content-Type: message/rfc822\r\n\r\nContent-Type: image/png\r\n\r\npng\r\n--o--\r\n")
OUTER_IMAGE = b"Content-Type: message/rfc822\r\n\r\nContent-Type: image/png\r\n\r\npng\r\n"

# --extract: the decoded body of the part at a path, byte for byte; the
# line end before a delimiter belongs to the delimiter, not to the part.
extracts = [
    ("attachments.eml", "1", b"Caf\xc3\xa9 prices went up by 5\xe2\x82\xac; this line is long enough to be cut with a soft break.\r\nSecond line."),
    ("attachments.eml", "2", PDF),
    ("attachments.eml", "3", PNG),
    ("attachments.eml", "4", b"R\xe9sum\xe9"),
    ("alternative.eml", "2.2", base64.b64decode("R0lGODlhAQABAAAAACw=")),
    ("nested_message.eml", "3.2", b"inner notes\n"),
    ("nested_message.eml", "3.1.1", b"Inner text."),
    ("nested_message.eml", "2", b"outer notes\n"),
    ("-", "0", b"line\r\n", b"Subject: x\r\n\r\nline\r\n"),
    ("-", "2.1", b"png", NUMBERED),
    ("-", "1.1", b"png\r\n", OUTER_IMAGE),
]
for name, path, expected, *stdin in extracts:
    result = run(["--extract", path, name if name == "-" else fixture(name)], stdin=stdin[0] if stdin else None)
    expect((result.returncode, result.stdout, result.stderr), (0, expected, b""), f"--extract {path} {name}")
# A message part gives the message it holds, as text.
result = run(["--extract", "3", fixture("nested_message.eml")])
check(result.returncode == 0 and result.stdout.startswith(b"From: b@example.test\r\n") and result.stdout.endswith(b"\r\n--i--"),
      f"--extract of a message part: {result.returncode} {result.stdout[:40]!r}...{result.stdout[-20:]!r}")

# --extract that cannot give the whole body: status, what it gave, the note.
extract_errors = [
    (["--extract", "9", fixture("attachments.eml")], 1, b"", b"no part 9"),
    (["--extract", "2", fixture("alternative.eml")], 1, b"", b"part 2 is multipart/related: its body is its parts"),
    (["--extract", "2", fixture("damaged.eml")], 1, b"0123456789abcde", b"part 2: the base64 text is cut short"),
    (["--extract", "3", fixture("damaged.eml")], 1, b"begin 644 odd.bin", b'"x-uuencode" is unknown; the body is given as stored'),
    (["--extract", "1.x", fixture("attachments.eml")], 2, b"", b"no part path"),
    (["--extract", "", fixture("attachments.eml")], 2, b"", b"no part path"),
    (["--extract", "1"], 2, b"", b"needs PATH and FILE"),
    (["--output", "x", fixture("attachments.eml")], 2, b"", b"--output"),  # only beside --extract
    (["--decode", fixture("attachments.eml")], 2, b"", b"--decode"),  # only beside --header
]
for args, status, stdout, note in extract_errors:
    result = run(args)
    expect((result.returncode, result.stdout), (status, stdout), f"{args}: status and output")
    check(note in result.stderr, f"{args}: no {note!r} in {result.stderr!r}")

# --output: the body goes into the file, replacing what it held, as cp
# replaces a file; a path that names no part leaves the file alone.
with tempfile.TemporaryDirectory() as folder:
    out = os.path.join(folder, "out.pdf")
    with open(out, "wb") as f:
        f.write(b"old contents, longer than nothing" * 10)
    result = run(["--extract", "2", "--output", out, fixture("attachments.eml")])
    expect((result.returncode, result.stdout, open(out, "rb").read()), (0, b"", PDF), "--extract --output over a file")
    result = run(["--extract", "7", "--output", out, fixture("attachments.eml")])
    expect((result.returncode, open(out, "rb").read()), (1, PDF), "--extract --output of a missing part: the file untouched")
    result = run(["--extract", "2", "--output", os.path.join(folder, "no", "such"), fixture("attachments.eml")])
    check(result.returncode == 1 and b"cannot write" in result.stderr, f"--output into a missing folder: {result!r}")

# Large bodies come out whole, decoded piece by piece: a 3 MB base64 body
# and a quoted-printable one with lines of up to 70,000 bytes (escapes,
# blanks and soft breaks across every piece), against Python's email
# package.
chance = random.Random(7)
qp_lines = []
for i in range(3000):
    n = chance.choice([0, 1, 10, 75, 5000, 70000]) if i % 500 == 0 else chance.randrange(0, 80)
    line = "".join(chance.choice(["a", "b", " ", "=3D", "=C3=A9", "\t"]) for _ in range(n)).rstrip(" \t")
    qp_lines.append(line + ("=" if chance.random() < 0.3 else ""))
data = random.Random(3).randbytes(3_000_000)
big = ("Content-Type: multipart/mixed; boundary=z\r\n\r\n--z\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
       + "\r\n".join(qp_lines) + "\r\n--z\r\nContent-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n\r\n"
       + base64.encodebytes(data).decode().replace("\n", "\r\n") + "--z--\r\n").encode()
leaves = [p for p in email.message_from_bytes(big, policy=email.policy.compat32).walk() if not p.is_multipart()]
with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "big.eml")
    with open(path, "wb") as f:
        f.write(big)
    for number, leaf in enumerate(leaves, 1):
        result = run(["--extract", str(number), path])
        expect((result.returncode, len(result.stdout), result.stdout == leaf.get_payload(decode=True)),
               (0, len(leaf.get_payload(decode=True)), True), f"--extract {number} of a large message against Python's email")

# --extract-all: the files it names, their contents, and nothing written
# anywhere but into the folder.
def extract_all(folder, name):
    result = run(["--extract-all", folder, fixture(name)])
    paths = result.stdout.decode("utf-8").splitlines()
    return result, paths, [open(p, "rb").read() for p in paths if os.path.isfile(p)]


with tempfile.TemporaryDirectory() as top:
    folder = os.path.join(top, "made")  # made by the tool
    result, paths, contents = extract_all(folder, "attachments.eml")
    expect((result.returncode, [os.path.relpath(p, folder) for p in paths], contents),
           (0, ["\u20ac rates.pdf", "caf\u00e9.png", "r\u00e9sum\u00e9.txt"], [PDF, PNG, b"R\xe9sum\xe9"]),
           "--extract-all attachments.eml: names from RFC 2231 and RFC 2047, contents")
    # Two attachments of the same name, one inside a forwarded message:
    # the second is numbered; a second run numbers again, overwriting none.
    result, paths, contents = extract_all(folder, "nested_message.eml")
    expect((result.returncode, [os.path.basename(p) for p in paths], contents),
           (0, ["notes.txt", "notes-1.txt"], [b"outer notes\n", b"inner notes\n"]), "--extract-all nested_message.eml")
    result, paths, contents = extract_all(folder, "nested_message.eml")
    expect([os.path.basename(p) for p in paths], ["notes-2.txt", "notes-3.txt"], "--extract-all again: numbered names")
    expect(open(os.path.join(folder, "notes.txt"), "rb").read(), b"outer notes\n", "--extract-all again: the first file kept")
    # A link standing under the name is never followed.
    linked = os.path.join(top, "linked")
    os.mkdir(linked)
    os.symlink(os.path.join(top, "target"), os.path.join(linked, "caf\u00e9.png"))
    with open(os.path.join(top, "target"), "wb") as f:
        f.write(b"keep")
    result, paths, contents = extract_all(linked, "attachments.eml")
    expect((os.path.basename(paths[1]), open(os.path.join(top, "target"), "rb").read()), ("caf\u00e9-1.png", b"keep"),
           "--extract-all beside a link of the same name")
    # Names that would leave the folder, a device name, a name too long,
    # none at all: each stays one file in the folder.
    names = os.path.join(top, "names")
    result, paths, contents = extract_all(names, "escaping_names.eml")
    expect(result.returncode, 0, "--extract-all escaping_names.eml: status")
    expect([os.path.basename(p) for p in paths][:6],
           ["..=..=escape.sh", "..=..=win.bat", "\u00c1=..=raw8bit", "part-4.txt", "_CON.txt", "=etc=passwd"],
           "--extract-all escaping_names.eml: names")
    expect(contents, [b"one", b"two", b"three", b"four", b"five", b"six", b"seven", b"eight"], "--extract-all escaping_names.eml: contents")
    for p in paths:
        base = os.path.basename(p).encode()
        check(os.path.dirname(os.path.realpath(p)) == os.path.realpath(names) and 0 < len(base) <= 255
              and base not in (b".", b"..") and b"/" not in base and b"\\" not in base,
              f"--extract-all: {p!r} is not one file of at most 255 bytes in the folder")
    expect(sorted(os.listdir(top)), ["linked", "made", "names", "target"], "--extract-all: nothing written beside the folder")
    long_name = os.path.basename(paths[6]).encode()
    check(len(long_name) <= 255 and long_name.endswith(b".gz") and long_name.decode("utf-8").startswith("\u00e9" * 100),
          f"--extract-all: a long name kept to 255 bytes, its extension and whole characters: {long_name!r}")
    expect(os.path.basename(paths[7]), "part-8.jpg", "--extract-all: a name made up, its extension from the type")
    # A body known to be incomplete is kept and named, and the status says so.
    result, paths, contents = extract_all(os.path.join(top, "damaged"), "damaged.eml")
    expect((result.returncode, [os.path.basename(p) for p in paths], contents),
           (1, ["cut.bin", "odd.bin"], [b"0123456789abcde", b"begin 644 odd.bin"]), "--extract-all damaged.eml")
    check(b"cut short" in result.stderr, f"--extract-all damaged.eml: no note: {result.stderr!r}")
    # A folder that cannot be made.
    for bad in (os.path.join(top, "no", "such"), os.path.join(top, "target")):
        result = run(["--extract-all", bad, fixture("attachments.eml")])
        check(result.returncode == 1 and b"cannot make the folder" in result.stderr and result.stdout == b"",
              f"--extract-all into {bad}: {result!r}")

# --text: the readable text, UTF-8, line ends as LF.
texts = [
    ("attachments.eml", "Caf\u00e9 prices went up by 5\u20ac; this line is long enough to be cut with a soft break.\nSecond line.\n"),
    ("alternative.eml", "Gr\u00fc\u00dfe aus K\u00f6ln\n"),  # plain preferred to the HTML beside it
    ("html_only.eml", "<b>\u201cquoted\u201d</b>\n"),  # HTML when no plain text, windows-1252 converted
    ("nested_message.eml", "See the forwarded message.\n\nInner text.\n"),
    ("escaping_names.eml", ""),  # its text parts are attachments
    ("damaged.eml", "caf\u00e9 \ufffd\n"),  # unknown charset: UTF-8 where valid, U+FFFD for the rest
]
for name, expected in texts:
    result = run(["--text", fixture(name)])
    expect((result.returncode, result.stdout.decode("utf-8")), (0, expected), f"--text {name}")
result = run(["--text", fixture("damaged.eml")])
expect(result.stderr.count(b"\n"), 1, f"--text damaged.eml: one note: {result.stderr!r}")
check(b'part 1: the charset "x-no-such-charset" is unknown' in result.stderr, f"--text damaged.eml: {result.stderr!r}")
result = run(["--text", "-"], stdin=b"Content-Transfer-Encoding: base64\r\n\r\naGVsbG8gd29ybGQ\r\n")
expect((result.returncode, result.stdout), (1, b"hello world\n"), "--text of a cut base64 text: what there is, status 1")
check(b"part 0: the base64 text is cut short" in result.stderr, f"--text of a cut base64 text: {result.stderr!r}")

# --header --decode and --all.
headers = [
    (["Subject", "--decode"], fixture("attachments.eml"), 0, "Caf\u00e9 menu and pr\u00e9ts\n"),
    (["subject", "--decode", "--all"], fixture("attachments.eml"), 0, "Caf\u00e9 menu and pr\u00e9ts\nsecond\n"),
    (["subject", "--all"], fixture("attachments.eml"), 0,
     "=?UTF-8?Q?Caf=C3=A9?= =?UTF-8?Q?_menu?= and\r\n =?ISO-8859-1?Q?pr=E9ts?=\r\nsecond\r\n"),
    (["From", "--decode"], fixture("attachments.eml"), 0, "J\u00fcrgen <j@example.test>\n"),
    (["Subject", "--decode"], fixture("damaged.eml"), 0, "caf\u00e9 \ufffd\n"),
    (["X-None", "--decode"], fixture("attachments.eml"), 1, ""),
]
for flags, path, status, expected in headers:
    result = run(["--header"] + flags + [path])
    expect((result.returncode, result.stdout.decode("utf-8")), (status, expected), f"--header {flags} {os.path.basename(path)}")
raw = [
    (b"Subject: caf\xe9\r\nContent-Type: text/plain; charset=iso-8859-1\r\n\r\n", "caf\u00e9\n"),  # the message's charset
    (b"Subject: caf\xc3\xa9\r\nContent-Type: text/plain; charset=iso-8859-1\r\n\r\n", "caf\u00e9\n"),  # valid UTF-8 as it is
    (b"Subject: =?utf-8?q?a=0D=0Ab?=\r\n\r\n", "a  b\n"),  # a line end spelled out stays on the line
    (b"Subject: a\r\n\tb\r\n\r\n", "a\tb\n"),  # the fold goes, its blank stays
]
for text, expected in raw:
    result = run(["--header", "Subject", "--decode", "-"], stdin=text)
    expect((result.returncode, result.stdout.decode("utf-8")), (0, expected), f"--header Subject --decode of {text!r}")

# The facts in the tree and the JSON.
expect(run([fixture("attachments.eml")]).stdout.decode("utf-8").splitlines(), [
    '0 multipart/mixed boundary "b1" 7bit: headers 6 lines 214 bytes, body 0 lines 0 bytes, trailer 0 lines 0 bytes',
    "1 text/plain quoted-printable charset utf-8 decoded 97 bytes: headers 3 lines 88 bytes, body 3 lines 112 bytes, trailer 0 lines 0 bytes",
    '2 application/pdf file "\u20ac rates.pdf" base64 decoded 75 bytes: headers 4 lines 141 bytes, body 2 lines 104 bytes, trailer 0 lines 0 bytes',
    '3 image/png file "caf\u00e9.png" base64 decoded 256 bytes: headers 3 lines 103 bytes, body 5 lines 354 bytes, trailer 0 lines 0 bytes',
    '4 text/plain file "r\u00e9sum\u00e9.txt" quoted-printable charset iso-8859-1 decoded 6 bytes: headers 4 lines 170 bytes, body 1 line 12 bytes, trailer 0 lines 0 bytes',
], "tree of attachments.eml")
line = run([fixture("damaged.eml")]).stdout.decode("utf-8").splitlines()[2]
check(line.startswith('2 application/octet-stream file "cut.bin" base64 decoded 15 bytes (base64 cut short):'), f"tree of a cut body: {line!r}")
tree = json.loads(run(["--json", fixture("nested_message.eml")]).stdout)


def facts(part):
    yield (part["path"], part["fileName"], part["transferEncoding"], part["charset"], part["decodedSize"])
    if "message" in part:
        yield from facts(part["message"])
    for child in part["children"]:
        yield from facts(child)


expect(list(facts(tree)), [
    ("0", None, "7bit", None, None), ("1", None, "7bit", None, 26), ("2", "notes.txt", "base64", None, 12),
    ("3", None, "7bit", None, 409), ("3", None, "7bit", None, None), ("3.1", None, "7bit", None, None),
    ("3.1.1", None, "7bit", "utf-8", 11), ("3.1.2", None, "7bit", None, 18), ("3.2", "notes.txt", "base64", None, 12),
], "--json nested_message.eml: the facts of each part")
expect(json.loads(run(["--json", fixture("attachments.eml")]).stdout)["children"][1]["fileName"], "\u20ac rates.pdf",
       "--json: a file name as Unicode text")

# In a mailbox every mode goes by message: a path names its message, made-up
# file names and header values carry its number.
mailbox = (b"From a@example.test Mon Jan  1 00:00:00 2024\r\nSubject: =?utf-8?q?one_=E2=82=AC?=\r\n"
           b"Content-Type: application/pdf\r\nContent-Transfer-Encoding: base64\r\n\r\nJVBERg==\r\n\r\n"
           b"From b@example.test Mon Jan  1 00:00:00 2024\r\nSubject: two\r\nContent-Type: text/plain; charset=iso-8859-1\r\n"
           b"Content-Transfer-Encoding: quoted-printable\r\n\r\nna=EFve\r\n")
with tempfile.TemporaryDirectory() as folder:
    box = os.path.join(folder, "box.mbox")
    with open(box, "wb") as f:
        f.write(mailbox)
    for args, expected in (
        (["--extract", "1:0", box], (0, b"%PDF")),
        (["--extract", "2:0", box], (0, b"na\xefve\r\n")),
        (["--header", "Subject", "--decode", "--all", box], (0, "1\tone \u20ac\n2\ttwo\n".encode())),
        (["--text", box], (0, "na\u00efve\n".encode())),
        (["--extract-all", os.path.join(folder, "out"), box], (0, os.path.join(folder, "out", "part-1-0.pdf").encode() + b"\n")),
    ):
        result = run(args)
        expect((result.returncode, result.stdout), expected, f"{args[:-1]} of a mailbox")
    result = run(["--extract", "0", box])
    check(result.returncode == 2 and b"name the message too" in result.stderr, f"--extract 0 of a mailbox: {result!r}")

# Noise: every decoding mode ends normally on text of any shape, and
# writes nothing but into its folder.
noise = random.Random(11)
pieces = [b"\r\n", b"\n", b"--b", b"--b--", b" ", b"=", b"=\r\n", b"=3D", b"=?utf-8?q?=C3=A9?=", b"=?x?b?AA?=", b"\x81", b"\xff",
          b"Content-Type: multipart/mixed; boundary=b\r\n", b"Content-Type: message/rfc822\r\n",
          b"Content-Transfer-Encoding: base64\r\n", b"Content-Transfer-Encoding: quoted-printable\r\n",
          b"Content-Disposition: attachment; filename*0*=utf-8''%2F..; filename*1=%2F\r\n", b"Subject: ", b"QUJD", b"x"]
with tempfile.TemporaryDirectory() as top:
    for round_ in range(40):
        text = b"".join(noise.choice(pieces) for _ in range(noise.randrange(1, 300)))
        folder = os.path.join(top, str(round_))
        for mode in (["--text"], ["--extract", "1"], ["--extract-all", folder], ["--header", "Subject", "--decode", "--all"], []):
            result = run(mode + ["-"], stdin=text)
            check(result.returncode in (0, 1), f"{mode} on noise round {round_}: status {result.returncode} {result.stderr[-200:]!r}")
    check(all(os.path.isdir(os.path.join(top, name)) for name in os.listdir(top)), "--extract-all on noise: a file beside the folders")

sys.exit(report("mimetree decoding"))
