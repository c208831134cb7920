#!/usr/bin/python3
"""The module's last build step, run on the linked 32-bit DLL:

1. refuses a module whose objects ask for start-up work (static
   constructors, thread-local callbacks): the module starts without the
   run-time's start-up code, so nothing would run them;
2. points data directory 13 (delay imports) at the delay-import descriptor,
   whose address the link map gives, and the all-zero one that follows it:
   the linker places the descriptors but leaves the directory empty, which
   the loader does not mind but every PE reader does;
3. writes the source date into the file header's time stamp, so that the
   same sources give the same bytes on any day;
4. writes the checksum, last, over the finished bytes.

Usage: finish_module.py DLL MAP SOURCE-DATE-FILE
Exits 1 with a message, leaving the DLL as the linker left it, when
anything is not as expected.
"""
import re
import struct
import sys

DELAY_IMPORT_DIRECTORY = 13
DESCRIPTOR_SIZE = 32
# Input sections whose content only start-up code would act on.
START_UP_SECTIONS = re.compile(r"^\s*(\.ctors\S*|\.init_array\S*|\.CRT\$X[CIL]\S*)\s+0x[0-9a-fA-F]+\s+0x([0-9a-fA-F]+)\s+(\S+)")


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


def pe_checksum(image, checksum_offset):
    """The image checksum: the file summed as 16-bit words with the carries
    folded back in, the checksum field itself counted as 0, plus the file's
    length."""
    data = bytes(image[:checksum_offset]) + b"\0\0\0\0" + bytes(image[checksum_offset + 4:])
    if len(data) % 2:
        data += b"\0"
    total = 0
    for (word,) in struct.iter_unpack("<H", data):
        total += word
        total = (total & 0xFFFF) + (total >> 16)
    return (total + len(image)) & 0xFFFFFFFF


def read_map(map_path):
    """The delay-import descriptor's address and symbol, and the start-up
    sections with content, from the link map."""
    descriptors = set()
    start_up = []
    with open(map_path) as link_map:
        for line in link_map:
            match = re.match(r"\s+0x([0-9a-fA-F]+)\s+(\S*DELAY_IMPORT_DESCRIPTOR_\S*)\s*$", line)
            if match:
                descriptors.add((int(match.group(1), 16), match.group(2)))
            match = START_UP_SECTIONS.match(line)
            if match and int(match.group(2), 16) != 0:
                start_up.append(f"{match.group(1)} of {match.group(3)}")
    return descriptors, start_up


def main(dll_path, map_path, date_path):
    descriptors, start_up = read_map(map_path)
    if start_up:
        sys.exit(f"{map_path}: start-up work nothing would run: {', '.join(start_up)}")
    # The import library names its descriptor after its own file name.
    if len(descriptors) != 1:
        sys.exit(f"{map_path}: expected one delay-import descriptor, found {sorted(descriptors)}")
    address, symbol = descriptors.pop()
    with open(date_path) as f:
        stamp = int(f.read().strip())

    with open(dll_path, "rb") as dll:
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
    struct.pack_into("<I", image, pe + 8, stamp)
    checksum_offset = optional + 64
    struct.pack_into("<I", image, checksum_offset, pe_checksum(image, checksum_offset))
    with open(dll_path, "r+b") as dll:
        dll.write(image)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
