#!/usr/bin/python3
"""Runs --text, --extract and --extract-all on messages of several
megabytes, which they answer part by part while the message is read, and
checks every answer against what the message was made of: the choice
among alternatives (a text/plain one after HTML, HTML alone, an
alternative inside an alternative), messages inside the message, a part
whose closing line never comes, attachments.  Each message is made a few
times with attachments of other sizes in between, so that what the tool
answers at a time ends at other places: inside a held alternative, between
its parts, inside an attachment.

usage: check_large_messages.py MIMETREE
"""
import base64
import os
import random
import sys
import tempfile

sys.dont_write_bytecode = True  # no compiled copy of the shared helpers beside the sources
from mimetree_checks import check, expect, report, runner  # noqa: E402

run = runner(sys.argv[1])


def lines(tag, count):
    return [f"{tag} line {i} of {count}" for i in range(count)]


def leaf(content_type, body_lines, extra=""):
    """A part of text lines; its body as stored and the text it shows."""
    head = f"Content-Type: {content_type}\r\n{extra}\r\n"
    return (head + "\r\n".join(body_lines)).encode(), "\n".join(body_lines) + "\n"


def binary(content_type, data, name=None):
    disposition = f'Content-Disposition: attachment; filename="{name}"\r\n' if name else ""
    encoded = base64.encodebytes(data).replace(b"\n", b"\r\n").rstrip(b"\r\n")
    return (f"Content-Type: {content_type}\r\n{disposition}Content-Transfer-Encoding: base64\r\n\r\n").encode() + encoded


def multipart(subtype, boundary, parts, closed=True):
    text = f"Content-Type: multipart/{subtype}; boundary={boundary}\r\n\r\n".encode()
    for part in parts:
        text += f"--{boundary}\r\n".encode() + part + b"\r\n"
    return text + (f"--{boundary}--".encode() if closed else text[:0].rstrip())


def make(seed):
    """A message of several megabytes: its text, the text --text shows, the
    files --extract-all writes (name or None, content), and a few paths
    with the bytes --extract gives for them."""
    rng = random.Random(seed)
    parts, shown, files, paths = [], [], [], {}

    def filler():
        data = rng.randbytes(rng.randrange(1000, 700000))
        name = f"fill-{len(parts) + 1}.bin"
        parts.append(binary("application/octet-stream", data, name))
        files.append((name, data))
        paths[str(len(parts))] = data

    def section(text, show=None):
        filler()
        parts.append(text)
        if show is not None:
            shown.append(show)

    plain1, plain1_text = leaf("text/plain", lines("plain 1", 20))
    html1, _ = leaf("text/html", lines("<p>html 1", 20))
    section(multipart("alternative", "a1", [plain1, html1]), plain1_text)
    # HTML first and large, the text/plain one behind it: the HTML is held
    # while it is read, then dropped.
    html2, html2_text = leaf("text/html", lines("<p>html 2", 40000))
    plain2, plain2_text = leaf("text/plain", lines("plain 2", 30))
    section(multipart("alternative", "a2", [html2, plain2]), plain2_text)
    paths[f"{len(parts)}.2"] = plain2_text.rstrip("\n").replace("\n", "\r\n").encode()
    paths[f"{len(parts)}.1"] = html2_text.rstrip("\n").replace("\n", "\r\n").encode()
    # HTML alone: held to the end of its alternative, then shown.
    html3, html3_text = leaf("text/html; charset=utf-8", lines("<p>html 3 \u00e9t\u00e9", 40000),
                             "Content-Transfer-Encoding: 8bit\r\n")
    section(multipart("alternative", "a3", [html3]), html3_text)
    # A related part (HTML and its image) ranks below a text/html one after it.
    image4 = rng.randbytes(5000)
    html4a, _ = leaf("text/html", lines("<p>html 4a", 50))
    html4b, html4b_text = leaf("text/html", lines("<p>html 4b", 50))
    related4 = multipart("related", "r4", [html4a, binary("image/png", image4, "img4.png")])
    section(multipart("alternative", "a4", [related4, html4b]), html4b_text)
    files.append(("img4.png", image4))
    # Something that is no text ranks below a related part after it.
    other5 = rng.randbytes(3000)
    image5 = rng.randbytes(4000)
    html5, html5_text = leaf("text/html", lines("<p>html 5", 60))
    related5 = multipart("related", "r5", [html5, binary("image/png", image5, "img5.png")])
    section(multipart("alternative", "a5", [binary("application/x-other", other5), related5]), html5_text)
    files += [(None, other5), ("img5.png", image5)]
    # A message inside the message, its alternative HTML first.
    html6, _ = leaf("text/html", lines("<p>html 6", 30))
    plain6, plain6_text = leaf("text/plain", lines("plain 6", 30))
    inner6 = b"Subject: inner\r\n" + multipart("alternative", "a6", [html6, plain6])
    section(b"Content-Type: message/rfc822\r\n\r\n" + inner6, plain6_text)
    paths[f"{len(parts)}.2"] = plain6_text.rstrip("\n").replace("\n", "\r\n").encode()
    # An alternative inside an alternative, outdone by the HTML behind it.
    html7i, _ = leaf("text/html", lines("<p>html 7 inner", 20000))
    plain7i, _ = leaf("text/plain", lines("plain 7 inner", 20))
    html7o, html7o_text = leaf("text/html", lines("<p>html 7 outer", 20))
    section(multipart("alternative", "a7", [multipart("alternative", "a7i", [html7i, plain7i]), html7o]), html7o_text)
    # A part whose closing line never comes: the next delimiter of the
    # part around it ends it.
    plain8, plain8_text = leaf("text/plain", lines("plain 8", 25))
    section(multipart("mixed", "unclosed", [plain8], closed=False).rstrip(b"\r\n"), plain8_text)
    # A large text/plain part, quoted-printable.
    plain9_lines = lines("plain 9 caf=C3=A9", 30000)
    plain9, _ = leaf("text/plain; charset=utf-8", plain9_lines, "Content-Transfer-Encoding: quoted-printable\r\n")
    section(plain9, "\n".join(line.replace("=C3=A9", "\u00e9") for line in plain9_lines) + "\n")
    # A text/plain alternative that is an attachment: it is the one chosen,
    # and it shows nothing.
    html10, _ = leaf("text/html", lines("<p>html 10", 10))
    notes10 = "\r\n".join(lines("notes 10", 10))
    plain10 = b'Content-Type: text/plain\r\nContent-Disposition: attachment; filename="notes10.txt"\r\n\r\n' + notes10.encode()
    section(multipart("alternative", "a10", [html10, plain10]))
    files.append(("notes10.txt", notes10.encode()))
    filler()
    text = b"Subject: large\r\nMIME-Version: 1.0\r\n" + multipart("mixed", "outer", parts) + b"\r\n"
    return text, "\n".join(shown).encode(), files, paths


with tempfile.TemporaryDirectory() as top:
    path = os.path.join(top, "large.eml")
    for seed in range(4):
        text, shown, files, paths = make(seed)
        with open(path, "wb") as f:
            f.write(text)
        what = f"message {seed} ({len(text) // 1000} KB)"
        for source, stdin in ((path, None), ("-", text)):
            result = run(["--text", source], stdin)
            expect(result.returncode, 0, f"--text {what} from {source}: status ({result.stderr[-300:]!r})")
            expect(result.stdout, shown, f"--text {what} from {source}")
        for at, body in sorted(paths.items()):
            result = run(["--extract", at, path])
            expect((result.returncode, result.stdout), (0, body), f"--extract {at} of {what}")
        folder = os.path.join(top, f"all-{seed}")
        result = run(["--extract-all", folder, path])
        expect(result.returncode, 0, f"--extract-all {what}: status ({result.stderr[-300:]!r})")
        named = sorted(os.path.basename(p) for p in result.stdout.decode().splitlines())
        expect(sorted(os.listdir(folder)), named, f"--extract-all {what}: the files it names are those in the folder")
        written = {name: open(os.path.join(folder, name), "rb").read() for name in named}
        for name, data in files:
            if name is not None:
                expect(written.get(name), data, f"--extract-all {what}: {name}")
        expect(sorted(written.values()), sorted(data for _, data in files), f"--extract-all {what}: every file's content")

    # A NUL byte near the end: the message is refused with status 1 and
    # the note; what was written by then is the answer's beginning, whole
    # parts only.
    text, shown, _, _ = make(0)
    at = len(text) - 2000
    with open(path, "wb") as f:
        f.write(text[:at] + b"\0" + text[at + 1:])
    result = run(["--text", path])
    expect(result.returncode, 1, "--text with a NUL byte near the end: status")
    check(f"NUL byte at offset {at}".encode() in result.stderr, f"--text with a NUL byte: the note {result.stderr[-300:]!r}")
    check(shown.startswith(result.stdout), "--text with a NUL byte near the end: what was written begins the answer")

    # Deep nesting, read a level at a time: the text at the bottom of
    # 20,000 levels, behind it their closing lines, or none (the end of the
    # text ends every level), and a second text behind each level's part.
    for closed in (True, False):
        depth = 20000
        head = b"Subject: deep\r\n"
        opening = b"".join(b"Content-Type: multipart/mixed; boundary=l%d\r\n\r\n--l%d\r\n" % (i, i) for i in range(depth))
        inner = b"Content-Type: text/plain\r\n\r\ndeep text\r\n"
        after = b"".join(b"--l%d\r\nContent-Type: text/plain\r\n\r\nlevel %d\r\n" % (i, i)
                         + (b"--l%d--\r\n" % i if closed else b"") for i in reversed(range(depth)))
        text = head + opening + inner + after
        shown = b"deep text\n" + b"".join(b"\nlevel %d\n" % i for i in reversed(range(depth)))
        with open(path, "wb") as f:
            f.write(text)
        result = run(["--text", path])
        expect((result.returncode, result.stdout), (0, shown), f"--text of {depth} levels ({len(text) // 1000} KB), closed: {closed}")
        result = run(["--extract", ".".join(["1"] * depth), path])
        expect((result.returncode, result.stdout), (0, b"deep text"), f"--extract of the part {depth} levels down, closed: {closed}")

    # A mailbox's messages are each answered as they are read.
    first, first_shown, _, _ = make(1)
    second, second_shown, _, _ = make(2)
    box = os.path.join(top, "large.mbox")
    with open(box, "wb") as f:
        f.write(b"From a@example.org Sat Jan  2 10:00:00 2027\r\n" + first + b"\r\n"
                + b"From b@example.org Sat Jan  2 11:00:00 2027\r\n" + second)
    result = run(["--text", box])
    expect((result.returncode, result.stdout), (0, first_shown + second_shown), "--text of a mailbox of two large messages")

sys.exit(report("mimetree on large messages"))
