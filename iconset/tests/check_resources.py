#!/usr/bin/python3
"""Reads the icon set out of the shipped module with python3-pefile and holds
it to the table of expected resources: bitmap headers, toolbar layouts word
for word, icon group directories, icon image headers and sizes, and the one
language of every resource.

    check_resources.py MODULE.DLL EXPECTED.txt
"""
import struct
import os
import sys

import pefile

RUSSIAN = 0x0419
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts"))
from check_report import check, fail, report  # noqa: E402


def read_table(path):
    table = {"bitmap": [], "layout": [], "group": []}
    for line in open(path, encoding="ascii"):
        fields = line.split()
        if not fields or fields[0].startswith("#"):
            continue
        table[fields[0]].append(fields[1:])
    return table


def resources(pe):
    """(type, id) -> {language: bytes}"""
    out = {}
    for t in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for n in t.directory.entries:
            for leaf in n.directory.entries:
                data = pe.get_data(leaf.data.struct.OffsetToData, leaf.data.struct.Size)
                out.setdefault((t.id, n.id), {})[leaf.id] = data
    return out


def main(module, expected):
    pe = pefile.PE(module)
    res = resources(pe)
    table = read_table(expected)

    for (rtype, rid), langs in sorted(res.items(), key=lambda kv: (kv[0][0] or 0, kv[0][1] or 0)):
        check(f"type {rtype} id {rid}: languages", [hex(l) for l in langs], [hex(RUSSIAN)])

    def get(rtype, rid):
        return res.get((rtype, rid), {}).get(RUSSIAN)

    for row in table["bitmap"]:
        rid, width, height, bits, entries = map(int, row)
        data = get(2, rid)
        if data is None:
            fail(f"bitmap {rid} missing")
            continue
        size, w, h, planes, bpp, comp, _, _, _, used, _ = struct.unpack_from("<IiiHHIIiiII", data)
        table_entries = used if used or bpp == 24 else 1 << bpp
        stride = (width * bits // 8 + 3) & ~3
        got = (size, w, h, planes, bpp, comp, table_entries, len(data))
        want = (40, width, height, 1, bits, 0, entries, 40 + 4 * entries + stride * height)
        check(f"bitmap {rid}: header and size", got, want)

    for row in table["layout"]:
        rid, *words = map(int, row)
        data = get(241, rid)
        if data is None:
            fail(f"layout {rid} missing")
            continue
        got = list(struct.unpack(f"<{len(data) // 2}H", data))
        check(f"layout {rid}: words", got, words)
        check(f"layout {rid}: bytes", len(data), 8 + 2 * words[3])

    for row in table["group"]:
        rid, *images = row
        rid = int(rid)
        data = get(14, rid)
        if data is None:
            fail(f"icon group {rid} missing")
            continue
        reserved, itype, count = struct.unpack_from("<HHH", data)
        check(f"icon group {rid}: reserved, type, count, bytes",
              (reserved, itype, count, len(data)), (0, 1, len(images), 6 + 14 * len(images)))
        for i, image in enumerate(images):
            iid, size, bits, colours, nbytes = map(int, image.split(":"))
            entry = struct.unpack_from("<BBBBHHIH", data, 6 + 14 * i)
            want = (size, size, colours, 0, 1, bits, nbytes, iid)
            check(f"icon group {rid} entry {i}", entry, want)
            img = get(3, iid)
            if img is None:
                fail(f"icon image {iid} missing")
                continue
            hsize, w, h, planes, bpp = struct.unpack_from("<IiiHH", img)
            check(f"icon image {iid}: header size, width, height, planes, bits, bytes",
                  (hsize, w, h, planes, bpp, len(img)), (40, size, 2 * size, 1, bits, nbytes))

    return report(module)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
