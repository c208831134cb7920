#!/usr/bin/python3
"""Reads the shipped module and checks what makes it fit to ship: the
checksum the file carries is the one a PE reader computes over its final
bytes; the time stamp is the source date (SOURCE_DATE_EPOCH, else the
commit's time, worked out here apart from the build); the loader may
place it anywhere (dynamic base, relocations present) and keep data from
running (no-execute compatible, no section both writable and executable,
no exception handlers); and the code and data beside the resources fit in
12,288 bytes.  Every mismatch is printed as what was looked at, what the
file holds and what it should hold.

Usage: check_module_release.py DLL SOURCE-DIRECTORY
"""
import os
import sys

import pefile

from commit_time import expected_source_date

CODE_BESIDE_RESOURCES_LIMIT = 12288
DYNAMIC_BASE = 0x0040
NX_COMPAT = 0x0100
NO_SEH = 0x0400
BASE_RELOCATION_DIRECTORY = 5

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts"))
from check_report import check, report  # noqa: E402


def main(path, source):
    pe = pefile.PE(path)
    source_date = expected_source_date(source)

    check("checksum in the header equals the computed one",
          hex(pe.OPTIONAL_HEADER.CheckSum), hex(pe.generate_checksum()))
    check("checksum is set", pe.OPTIONAL_HEADER.CheckSum != 0, True)
    check("time stamp is the source date", pe.FILE_HEADER.TimeDateStamp, source_date)

    flags = pe.OPTIONAL_HEADER.DllCharacteristics
    for flag, name in [(DYNAMIC_BASE, "dynamic base (ASLR)"), (NX_COMPAT, "NX compatible (DEP)"),
                       (NO_SEH, "no exception handlers")]:
        check(f"DLL characteristics: {name}", bool(flags & flag), True)
    relocations = pe.OPTIONAL_HEADER.DATA_DIRECTORY[BASE_RELOCATION_DIRECTORY]
    check("base relocation directory is filled", relocations.Size > 0, True)
    check("relocations not stripped", bool(pe.FILE_HEADER.Characteristics & 0x0001), False)
    writable = pefile.SECTION_CHARACTERISTICS["IMAGE_SCN_MEM_WRITE"]
    executable = pefile.SECTION_CHARACTERISTICS["IMAGE_SCN_MEM_EXECUTE"]
    for section in pe.sections:
        name = section.Name.rstrip(b"\0").decode("ascii", "replace")
        both = bool(section.Characteristics & writable) and bool(section.Characteristics & executable)
        check(f"section {name} writable and executable", both, False)

    resources = sum(s.SizeOfRawData for s in pe.sections if s.Name.rstrip(b"\0") == b".rsrc")
    beside = len(pe.__data__) - resources
    check(f"bytes beside the resources ({beside}) within {CODE_BESIDE_RESOURCES_LIMIT}",
          beside <= CODE_BESIDE_RESOURCES_LIMIT, True)
    check("no thread-local storage directory (nothing would run its callbacks)",
          hasattr(pe, "DIRECTORY_ENTRY_TLS"), False)

    return report(path, f"{len(pe.__data__)} bytes, {beside} beside the resources, "
                        f"checksum {pe.OPTIONAL_HEADER.CheckSum:#x}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
