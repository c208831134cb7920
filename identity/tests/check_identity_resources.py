#!/usr/bin/python3
"""Reads the module's string table and version block straight from the file
(the PE reader misreads non-ASCII version keys, so the version block is
walked here) and compares them with what the information record and the
About box rely on.  Usage: check_identity_resources.py DLL
"""
import struct
import os
import sys

import pefile

RUSSIAN = 0x0419
FORMAT_HEAD = "%s\r\n\r\nВерсия: %s\r\nАвтор:  "
VERSION_KEYS = ["Comments", "CompanyName", "FileDescription", "FileVersion",
                "InternalName", "OriginalFilename", "ProductName", "ProductVersion",
                "Статус проекта", "Посвящение", "Web"]
FIXED_VALUES = {"Comments": "Vestrak - Pellamor 1.00", "FileDescription": "Vestrak - Pellamor 1.00",
                "FileVersion": "1.00.0001", "InternalName": "_r2orud_pellamor",
                "OriginalFilename": "_r2orud_pellamor.DLL", "ProductName": "Vestrak",
                "ProductVersion": "1.00.0001", "Статус проекта": "Retail build"}

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts"))
from check_report import check, fail, report  # noqa: E402


def resource(pe, type_id, name_id):
    for type_entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if type_entry.id != type_id:
            continue
        for name_entry in type_entry.directory.entries:
            if name_entry.id == name_id:
                leaf = name_entry.directory.entries[0]
                check(f"language of resource {type_id}/{name_id}", leaf.id, RUSSIAN)
                return pe.get_data(leaf.data.struct.OffsetToData, leaf.data.struct.Size)
    fail(f"resource {type_id}/{name_id}: missing")
    return None


def strings_of_block(data):
    strings, offset = [], 0
    for _ in range(16):
        (length,) = struct.unpack_from("<H", data, offset)
        offset += 2
        strings.append(data[offset:offset + 2 * length].decode("utf-16-le"))
        offset += 2 * length
    return strings


def check_strings(pe):
    """Returns the dedicatee named in the About box format, or None."""
    data = resource(pe, 6, 1)
    if data is None:
        return None
    strings = strings_of_block(data)
    description, caption, about_format = strings[1], strings[2], strings[3]
    check("string ids present in block 1", [i for i, s in enumerate(strings) if s], [1, 2, 3])
    check("description length", len(description), 179)
    check("description is one paragraph", "\r" in description or "\n" in description, False)
    check("description holds no format directive", "%" in description, False)
    check("description is Russian", any("а" <= c <= "я" for c in description), True)
    check("caption", caption, "О плагине")
    check("format length", len(about_format), 86)
    check("format head", about_format[:len(FORMAT_HEAD)], FORMAT_HEAD)
    check("format has exactly three slots and no other directive",
          (about_format.count("%s"), about_format.count("%")), (3, 3))
    check("format ends in the description slot", about_format.endswith("%s"), True)
    lines = about_format[len(FORMAT_HEAD):-2].split("\r\n")
    check("format credit lines", len(lines), 3)
    if len(lines) != 3:
        return None
    author, mail, dedication = lines
    check("author named", len(author) > 0 and author.strip() == author, True)
    check("e-mail line", mail.startswith("E-Mail: ") and "@" in mail, True)
    check("dedication line", dedication.startswith("Посвящается ") and len(dedication) > 12, True)
    return dedication[len("Посвящается "):]


def read_node(data, offset):
    """One version-block node: (key, value bytes, value is text, children, end)."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_start = offset + 6
    key_end = key_start
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[key_start:key_end].decode("utf-16-le")
    position = (key_end + 2 + 3) & ~3
    value_size = value_length * 2 if value_type == 1 else value_length
    value = data[position:position + value_size]
    position = (position + value_size + 3) & ~3
    children = []
    while position < end:
        child = read_node(data, position)
        children.append(child)
        position = (child[4] + 3) & ~3
    return key, value, value_type == 1, children, end


def text_value(value):
    return value.decode("utf-16-le").rstrip("\0")


def check_version(pe, dedicatee):
    data = resource(pe, 16, 1)
    if data is None:
        return
    key, fixed, _, children, _ = read_node(data, 0)
    check("version block key", key, "VS_VERSION_INFO")
    fields = struct.unpack_from("<13I", fixed)
    check("fixed part", [hex(f) for f in fields], [hex(f) for f in [
        0xFEEF04BD, 0x00010000, 0x00010000, 0x00010000, 0x00010000, 0x00010000,
        0x3F, 0x2, 0x4, 0x2, 0, 0, 0]])
    check("version block children", [c[0] for c in children], ["StringFileInfo", "VarFileInfo"])
    if len(children) != 2:
        return
    tables = children[0][3]
    check("string tables", [t[0] for t in tables], ["041904b0"])
    if tables:
        entries = [(c[0], text_value(c[1])) for c in tables[0][3]]
        check("version keys in order", [k for k, _ in entries], VERSION_KEYS)
        values = dict(entries)
        for name, expected in FIXED_VALUES.items():
            check(f"version value {name}", values.get(name), expected)
        if dedicatee is not None:
            check("version value Посвящение", values.get("Посвящение"),
                  f"Этот проект посвящается {dedicatee}.")
        check("company named", bool(values.get("CompanyName")), True)
        check("web address", values.get("Web", "").startswith("http"), True)
    variables = children[1][3]
    check("translations", [(v[0], v[1]) for v in variables],
          [("Translation", struct.pack("<HH", 0x0419, 0x04B0))])


def main(path):
    pe = pefile.PE(path)
    dedicatee = check_strings(pe)
    check_version(pe, dedicatee)
    return report(path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
