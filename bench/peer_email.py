#!/usr/bin/python3
"""What a script that uses Python's email package does for the three jobs
the decoding benchmark times: the benchmark's peer in Python.

usage: peer_email.py extract PATH FILE      the decoded body of part PATH
       peer_email.py text FILE              the readable text, in UTF-8
       peer_email.py extract-all DIR FILE   every attachment into DIR

PATH numbers parts as mail servers number sections ("0" the message,
"1.2" its first child's second child, the parts of a message inside part
2 as 2.1, 2.2, or 2.1 alone for that message's body when it has no
parts).  Each job is written as a user of the package would write it:
the whole message parsed with email.policy.default, bodies decoded with
get_payload(decode=True), text with get_content().
"""
import email.policy
import os
import sys
from email.parser import BytesParser


def parse(path):
    with open(path, "rb") as f:
        return BytesParser(policy=email.policy.default).parse(f)


def encapsulated(part):
    """The message a message/rfc822 part holds, or None."""
    if part.get_content_type() != "message/rfc822":
        return None
    inner = part.get_payload()
    return inner[0] if isinstance(inner, list) and inner else None


def children(part):
    """The parts numbered one level below part: a multipart's children,
    the children of the message a message/rfc822 part holds, or that
    message itself (its body numbered .1) when it has none."""
    inner = encapsulated(part)
    if inner is not None:
        return inner.get_payload() if inner.is_multipart() else [inner]
    return part.get_payload() if part.is_multipart() else []


def part_at(msg, path):
    part = msg
    if path != "0":
        for number in path.split("."):
            below = children(part)
            index = int(number) - 1
            if not 0 <= index < len(below):
                sys.exit(f"peer_email.py: no part {path}")
            part = below[index]
    return part


def leaves(part):
    """Every part that holds a body of its own, in order."""
    below = children(part)
    if not below:
        yield part
    for child in below:
        yield from leaves(child)


def is_attachment(part):
    return (part.get_content_disposition() == "attachment" or part.get_filename() is not None
            or part.get_content_maintype() != "text")


def readable(part):
    """The text parts a reader is shown: in an alternative the plain text
    when there is one, else the first of the others."""
    if part.get_content_type() == "multipart/alternative":
        options = part.get_payload()
        chosen = next((p for p in options if p.get_content_type() == "text/plain"), None)
        chosen = chosen or next((p for p in options if p.get_content_type() == "text/html"), None)
        if chosen is not None:
            yield from readable(chosen)
        return
    below = children(part)
    if below:
        for child in below:
            yield from readable(child)
    elif part.get_content_maintype() == "text" and not is_attachment(part):
        yield part


def unused_name(folder, name):
    stem, dot, extension = name.rpartition(".")
    if not dot or not stem:
        stem, dot, extension = name, "", ""
    candidate, number = name, 1
    while os.path.exists(os.path.join(folder, candidate)):
        candidate = f"{stem}-{number}{dot}{extension}"
        number += 1
    return os.path.join(folder, candidate)


def main():
    job = sys.argv[1] if len(sys.argv) > 1 else ""
    if job == "extract" and len(sys.argv) == 4:
        body = part_at(parse(sys.argv[3]), sys.argv[2]).get_payload(decode=True)
        sys.stdout.buffer.write(body or b"")
    elif job == "text" and len(sys.argv) == 3:
        out = sys.stdout.buffer
        for part in readable(parse(sys.argv[2])):
            text = part.get_content()
            # A part's last line ends where the delimiter starts: end it,
            # so that the next part's text starts a line of its own.
            if text and not text.endswith("\n"):
                text += "\n"
            out.write(text.encode("utf-8", "surrogateescape"))
    elif job == "extract-all" and len(sys.argv) == 4:
        folder = sys.argv[2]
        for part in leaves(parse(sys.argv[3])):
            if not is_attachment(part):
                continue
            name = os.path.basename(part.get_filename() or "") or "part"
            target = unused_name(folder, name)
            with open(target, "wb") as f:
                f.write(part.get_payload(decode=True) or b"")
            print(target)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
