#!/usr/bin/python3
"""Points data directory 13 (delay imports) of a linked 32-bit DLL at the
delay-import descriptor, whose address the link map gives, and the all-zero
one that follows it.

The linker places the descriptors but leaves the directory empty; the loader
does not need it, but every PE reader does.  Usage: DLL MAP
"""
import re
import struct
import sys

DELAY_IMPORT_DIRECTORY = 13
DESCRIPTOR_SIZE = 32


def file_offset(image, pe, rva):
    """The file offset of an RVA, or None when no section holds it."""
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    table = pe + 24 + optional_size
    for index in range(sections):
        _, virtual_size, virtual_address, raw_size, raw_offset = struct.unpack_from(
            "<8sIIII", image, table + 40 * index)
        if virtual_address <= rva < virtual_address + min(virtual_size, raw_size):
            return raw_offset + rva - virtual_address
    return None


def main(dll_path, map_path):
    # The import library names its descriptor after its own file name.
    found = set()
    with open(map_path) as link_map:
        for line in link_map:
            match = re.match(r"\s+0x([0-9a-fA-F]+)\s+(\S*DELAY_IMPORT_DESCRIPTOR_\S*)\s*$", line)
            if match:
                found.add((int(match.group(1), 16), match.group(2)))
    if len(found) != 1:
        sys.exit(f"{map_path}: expected one delay-import descriptor, found {sorted(found)}")
    address, symbol = found.pop()

    with open(dll_path, "r+b") as dll:
        image = bytearray(dll.read())
        pe = struct.unpack_from("<I", image, 0x3C)[0]
        if image[pe:pe + 4] != b"PE\0\0":
            sys.exit(f"{dll_path}: not a PE file")
        optional = pe + 24
        if struct.unpack_from("<H", image, optional)[0] != 0x10B:
            sys.exit(f"{dll_path}: not a 32-bit image")
        image_base = struct.unpack_from("<I", image, optional + 28)[0]
        rva = address - image_base
        terminator = file_offset(image, pe, rva + DESCRIPTOR_SIZE)
        if terminator is None or any(image[terminator:terminator + DESCRIPTOR_SIZE]):
            sys.exit(f"{dll_path}: no all-zero descriptor after {symbol}")
        directory = optional + 96 + 8 * DELAY_IMPORT_DIRECTORY
        # The descriptor and the all-zero one placed after it.
        struct.pack_into("<II", image, directory, rva, 2 * DESCRIPTOR_SIZE)
        dll.seek(0)
        dll.write(image)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
