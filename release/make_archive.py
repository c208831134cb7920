#!/usr/bin/python3
"""Packs the built module into the release archive for users:
OUT/Pellamor-<version>.zip holding, in one folder of the same name, the
module, README.txt (Russian, for users), LICENSE.txt and SHA256SUMS.

The archive is the same bytes wherever and whenever it is made from the
same module: the version and the date come from the module itself (its
version block and its time stamp, which the build derives from the
sources), entries go in a fixed order with fixed times and attributes, and
the texts are written from the tree's templates.  The texts are UTF-8 with
a byte-order mark and CR LF, so that any Windows editor shows them; only
SHA256SUMS stays plain ASCII without a byte-order mark, because checksum
tools take such a mark for part of the first file name.

Usage: make_archive.py MODULE.DLL LICENSE README-TEMPLATE OUT-DIRECTORY
Prints the archive's path; exits 1 with a message when an input is missing
or not what it should be, leaving no archive behind.
"""
import datetime
import hashlib
import os
import sys
import zipfile

import pefile

BOM = b"\xef\xbb\xbf"
# Zip times cannot go below 1980.
EARLIEST_ZIP_TIME = (1980, 1, 1, 0, 0, 0)


def windows_text(text):
    """UTF-8 with a byte-order mark and CR LF line ends."""
    lines = text.replace("\r\n", "\n").split("\n")
    return BOM + "\r\n".join(lines).encode("utf-8")


def module_facts(path):
    """The module's file name as its export table records it (the name the
    host loads it by, whatever the input file is called), its product
    version and its time stamp (seconds since 1970)."""
    try:
        pe = pefile.PE(path, fast_load=True)
    except pefile.PEFormatError as error:
        sys.exit(f"{path}: not a PE file ({error})")
    pe.parse_data_directories([pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"],
                               pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_EXPORT"]])
    exports = getattr(pe, "DIRECTORY_ENTRY_EXPORT", None)
    if exports is None or not exports.name:
        sys.exit(f"{path}: no module name in the export table")
    version = None
    for info in getattr(pe, "FileInfo", [[]])[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                version = version or table.entries.get(b"ProductVersion")
    if not version:
        sys.exit(f"{path}: no ProductVersion in the version block")
    return exports.name.decode("ascii"), version.decode("ascii"), pe.FILE_HEADER.TimeDateStamp


def zip_time(stamp):
    if stamp == 0:
        return EARLIEST_ZIP_TIME
    when = datetime.datetime.fromtimestamp(stamp, datetime.timezone.utc)
    return max(EARLIEST_ZIP_TIME, (when.year, when.month, when.day, when.hour, when.minute, when.second))


def readme(template, name, version, stamp, module):
    date = (datetime.datetime.fromtimestamp(stamp, datetime.timezone.utc).strftime("%Y-%m-%d %H:%M")
            if stamp else "неизвестной даты")
    return template.format(module=name, version=version, date=date, size=len(module),
                           sha256=hashlib.sha256(module).hexdigest())


def build(module_path, license_path, template_path, out_dir):
    with open(module_path, "rb") as f:
        module = f.read()
    with open(license_path, encoding="utf-8") as f:
        licence = f.read()
    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    name, version, stamp = module_facts(module_path)

    files = [
        (name, module),
        ("README.txt", windows_text(readme(template, name, version, stamp, module))),
        ("LICENSE.txt", windows_text(licence)),
    ]
    sums = "".join(f"{hashlib.sha256(data).hexdigest()} *{name}\r\n" for name, data in files)
    files.append(("SHA256SUMS", sums.encode("ascii")))

    folder = f"Pellamor-{version}"
    archive = os.path.join(out_dir, folder + ".zip")
    partial = archive + ".part"
    time = zip_time(stamp)
    try:
        with zipfile.ZipFile(partial, "w") as out:
            for name, data in files:
                entry = zipfile.ZipInfo(f"{folder}/{name}", date_time=time)
                entry.compress_type = zipfile.ZIP_DEFLATED
                entry.create_system = 0   # MS-DOS attributes, as Windows tools write them
                entry.external_attr = 0x20  # the archive bit, nothing else
                out.writestr(entry, data, compresslevel=9)
        os.replace(partial, archive)
    except OSError as error:
        if os.path.exists(partial):
            os.remove(partial)
        sys.exit(f"{archive}: {error}")
    return archive


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__)
    for path in argv[1:4]:
        if not os.path.isfile(path):
            sys.exit(f"{path}: no such file")
    print(build(*argv[1:]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
