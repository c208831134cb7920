#!/usr/bin/python3
"""Reads the shipped module with a PE reader and compares its export table,
imports, delay imports and resource directory with what a host and the
loader must find.  The module's name and its exports are read from the
export definition the module is linked with (module.def), their one home.
Every mismatch is printed as what was looked at, what the file holds and
what it should hold.  Usage: check_module_pe.py DLL MODULE.DEF
"""
import re
import os
import sys

import pefile

# Filled from the export definition: ordinal -> name, and the module name.
EXPORTS = {}
MODULE_NAME = None
# At load time the module may need the kernel and the C run-time, nothing
# else; it needs the kernel at least.
LOAD_TIME_IMPORTS_ALLOWED = {"kernel32.dll", "msvcrt.dll"}
DELAYED = {"LoadStringA", "wsprintfA", "MessageBeep", "MessageBoxIndirectA"}
RESOURCE_TYPES = {2, 3, 6, 14, 16, 241}
RUSSIAN = 0x0419

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts"))
from check_report import check, fail, report  # noqa: E402


def text(raw):
    return raw.decode("ascii", "replace") if raw is not None else None


def read_definition(path):
    """LIBRARY "NAME" and lines `Name = Name@bytes @ordinal` under EXPORTS."""
    global MODULE_NAME
    with open(path) as f:
        for line in f:
            library = re.match(r'\s*LIBRARY\s+"([^"]+)"', line)
            if library:
                MODULE_NAME = library.group(1)
            export = re.match(r"\s*(\w+)\s*=\s*\w+@\d+\s+@(\d+)\s*$", line)
            if export:
                EXPORTS[int(export.group(2))] = export.group(1)
    if MODULE_NAME is None or not EXPORTS:
        sys.exit(f"{path}: no LIBRARY line or no exports read")


def check_exports(pe, path):
    directory = getattr(pe, "DIRECTORY_ENTRY_EXPORT", None)
    if directory is None:
        fail("export directory: missing")
        return
    check("export directory module name", text(directory.name), MODULE_NAME)
    check("file name is the module name the host loads", os.path.basename(path), MODULE_NAME)
    check("ordinal base", directory.struct.Base, min(EXPORTS))
    check("address slots", directory.struct.NumberOfFunctions, max(EXPORTS) - min(EXPORTS) + 1)
    check("names", directory.struct.NumberOfNames, len(EXPORTS))
    named = {symbol.ordinal: text(symbol.name) for symbol in directory.symbols if symbol.name}
    check("named exports by ordinal", named, EXPORTS)
    for symbol in directory.symbols:
        if symbol.ordinal not in EXPORTS:
            check(f"slot of ordinal {symbol.ordinal}", (symbol.address or 0, symbol.name), (0, None))
        else:
            check(f"ordinal {symbol.ordinal} has code", bool(symbol.address), True)


def check_imports(pe):
    dlls = {text(entry.dll).lower() for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])}
    check("load-time import libraries beyond the kernel and the C run-time",
          sorted(dlls - LOAD_TIME_IMPORTS_ALLOWED), [])
    check("the kernel among the load-time imports", "kernel32.dll" in dlls, True)
    delayed = getattr(pe, "DIRECTORY_ENTRY_DELAY_IMPORT", [])
    check("delay-loaded libraries", [text(entry.dll).lower() for entry in delayed], ["user32.dll"])
    for entry in delayed:
        check("delay-loaded functions", {text(i.name) for i in entry.imports}, DELAYED)


def check_resources(pe):
    root = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    if root is None:
        fail("resource directory: missing")
        return
    types = {entry.id for entry in root.entries}
    check("resource types", types, RESOURCE_TYPES)
    for type_entry in root.entries:
        for name_entry in type_entry.directory.entries:
            where = f"resource type {type_entry.id} id {name_entry.id}"
            languages = [leaf.id for leaf in name_entry.directory.entries]
            check(f"{where} languages", languages, [RUSSIAN])
    ids = {entry.id: {n.id for n in entry.directory.entries} for entry in root.entries}
    check("version block ids", ids.get(16), {1})
    check("string table blocks (strings 1-15)", ids.get(6), {1})
    check("About box icon group present", 101 in ids.get(14, set()), True)


def main(path, definition):
    read_definition(definition)
    pe = pefile.PE(path)
    check("machine", hex(pe.FILE_HEADER.Machine), hex(pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"]))
    check("optional header magic (PE32)", hex(pe.OPTIONAL_HEADER.Magic), "0x10b")
    check("is a DLL", pe.is_dll(), True)
    check_exports(pe, path)
    check_imports(pe)
    check_resources(pe)
    return report(path)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
