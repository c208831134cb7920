#!/usr/bin/python3
"""Reads the icon set out of the shipped module with python3-pefile and holds
it to the table of expected resources: bitmap headers, toolbar layouts word
for word, icon group directories, icon image headers and sizes, and the one
language of every resource.

    check_resources.py MODULE.DLL EXPECTED.txt
"""
import struct
import sys

import pefile

RUSSIAN = 0x0419
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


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
        check(list(langs) == [RUSSIAN], f"type {rtype} id {rid}: languages {[hex(l) for l in langs]}")

    def get(rtype, rid):
        return res.get((rtype, rid), {}).get(RUSSIAN)

    for row in table["bitmap"]:
        rid, width, height, bits, entries = map(int, row)
        data = get(2, rid)
        if data is None:
            failures.append(f"bitmap {rid} missing")
            continue
        size, w, h, planes, bpp, comp, _, _, _, used, _ = struct.unpack_from("<IiiHHIIiiII", data)
        table_entries = used if used or bpp == 24 else 1 << bpp
        stride = (width * bits // 8 + 3) & ~3
        got = (size, w, h, planes, bpp, comp, table_entries, len(data))
        want = (40, width, height, 1, bits, 0, entries, 40 + 4 * entries + stride * height)
        check(got == want, f"bitmap {rid}: header/size {got}, expected {want}")

    for row in table["layout"]:
        rid, *words = map(int, row)
        data = get(241, rid)
        if data is None:
            failures.append(f"layout {rid} missing")
            continue
        got = list(struct.unpack(f"<{len(data) // 2}H", data))
        check(got == words and len(data) == 8 + 2 * words[3], f"layout {rid}: {got}, expected {words}")

    for row in table["group"]:
        rid, *images = row
        rid = int(rid)
        data = get(14, rid)
        if data is None:
            failures.append(f"icon group {rid} missing")
            continue
        reserved, itype, count = struct.unpack_from("<HHH", data)
        check((reserved, itype, count, len(data)) == (0, 1, len(images), 6 + 14 * len(images)),
              f"icon group {rid}: header {(reserved, itype, count, len(data))}")
        for i, image in enumerate(images):
            iid, size, bits, colours, nbytes = map(int, image.split(":"))
            entry = struct.unpack_from("<BBBBHHIH", data, 6 + 14 * i)
            want = (size, size, colours, 0, 1, bits, nbytes, iid)
            check(entry == want, f"icon group {rid} entry {i}: {entry}, expected {want}")
            img = get(3, iid)
            if img is None:
                failures.append(f"icon image {iid} missing")
                continue
            hsize, w, h, planes, bpp = struct.unpack_from("<IiiHH", img)
            check((hsize, w, h, planes, bpp, len(img)) == (40, size, 2 * size, 1, bits, nbytes),
                  f"icon image {iid}: {(hsize, w, h, planes, bpp, len(img))}")

    for f in failures:
        print("FAIL:", f)
    print(f"{module}: {'OK' if not failures else str(len(failures)) + ' problems'}")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
