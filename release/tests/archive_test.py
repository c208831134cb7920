#!/usr/bin/python3
"""Checks the release archive: made twice from the same module, in other
folders, at other times, under another time zone and umask, it comes out
the same bytes as the one the build left; it holds the module unchanged and
the user's texts as Windows editors want them, with checksums that match;
and a broken input leaves no archive behind.  Every mismatch is printed as
what was looked at, what came back and what was expected.

Usage: archive_test.py MODULE LICENSE README-TEMPLATE MAKE-ARCHIVE
(the archive is the one the module's version names beside it, holding the
module under the file name it was built with)
"""
import hashlib
import os
import subprocess
import sys
import tempfile
import time
import zipfile

import pefile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts"))
from check_report import check, fail, report  # noqa: E402


def make(script, inputs, out_dir, env_changes):
    env = dict(os.environ, **env_changes)
    return subprocess.run([sys.executable, script, *inputs, out_dir], cwd=out_dir, env=env,
                          capture_output=True, text=True)


def check_rebuilds(archive, script, inputs):
    with open(archive, "rb") as f:
        shipped = f.read()
    variants = [
        ("another folder", {"TZ": "UTC"}, 0o022),
        ("another time zone and umask", {"TZ": "Asia/Vladivostok"}, 0o077),
    ]
    for what, env, umask in variants:
        with tempfile.TemporaryDirectory() as out_dir:
            old = os.umask(umask)
            try:
                run = make(script, inputs, out_dir, env)
            finally:
                os.umask(old)
            check(f"{what}: exit status ({run.stderr.strip()})", run.returncode, 0)
            made = os.path.join(out_dir, os.path.basename(archive))
            if os.path.exists(made):
                with open(made, "rb") as f:
                    check(f"{what}: archive bytes equal the build's", f.read() == shipped, True)
            else:
                fail(f"{what}: no {os.path.basename(archive)} made")
        time.sleep(1)  # the next one is made a second later


def check_text(name, data):
    check(f"{name} starts with a UTF-8 byte-order mark", data[:3], b"\xef\xbb\xbf")
    body = data[3:]
    check(f"{name}: every LF preceded by CR", body.count(b"\n"), body.count(b"\r\n"))
    check(f"{name}: no CR without LF", body.count(b"\r"), body.count(b"\r\n"))
    try:
        return body.decode("utf-8")
    except UnicodeDecodeError as error:
        fail(f"{name}: not UTF-8 ({error})")
        return ""


def module_version(module_path):
    pe = pefile.PE(module_path)
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            return pe, info.StringTable[0].entries[b"ProductVersion"].decode()
    sys.exit(f"{module_path}: no version block")


def check_contents(archive, module_path):
    module_name = os.path.basename(module_path)
    with open(module_path, "rb") as f:
        module = f.read()
    pe, version = module_version(module_path)
    folder = f"Pellamor-{version}"
    with zipfile.ZipFile(archive) as z:
        entries = z.infolist()
        names = [e.filename for e in entries]
        check("entries in order", names, [f"{folder}/{n}" for n in
                                          (module_name, "README.txt", "LICENSE.txt", "SHA256SUMS")])
        if len(names) != 4:
            return
        data = {e.filename.split("/", 1)[1]: z.read(e) for e in entries}
        times = {e.date_time for e in entries}
        check("one time for every entry", len(times), 1)
        stamp = time.gmtime(pe.FILE_HEADER.TimeDateStamp)
        if pe.FILE_HEADER.TimeDateStamp:
            # Zip entries keep time in steps of two seconds.
            check("entry time is the module's time stamp", times.pop(), tuple(stamp[:5]) + (stamp[5] // 2 * 2,))
        check("entries carry DOS attributes", {(e.create_system, e.external_attr) for e in entries}, {(0, 0x20)})

    check("module in the archive equals the built one", data[module_name] == module, True)
    digest = hashlib.sha256(module).hexdigest()
    readme = check_text("README.txt", data["README.txt"])
    for needle, what in [(version, "the version"), (digest, "the module's SHA-256"),
                         (f"{len(module)} байт", "the module's size"), ("Установка", "how to install"),
                         (f"Скопируйте файл {module_name}", "the module's file name"),
                         ("Удаление", "how to remove"), ("Plugins", "the plug-in folder"),
                         ("LICENSE.txt", "where the licence is")]:
        check(f"README.txt names {what}", needle in readme, True)
    licence = check_text("LICENSE.txt", data["LICENSE.txt"])
    check("LICENSE.txt is the MIT licence", licence.startswith("MIT License\r\n"), True)
    check("LICENSE.txt names the holder", "Copyright (c) 2026 Остромир Клён" in licence, True)

    sums = data["SHA256SUMS"]
    check("SHA256SUMS has no byte-order mark", sums[:3] != b"\xef\xbb\xbf", True)
    lines = sums.decode("ascii").split("\r\n")
    check("SHA256SUMS ends with CR LF", lines[-1], "")
    expected = [f"{hashlib.sha256(data[n]).hexdigest()} *{n}" for n in
                (module_name, "README.txt", "LICENSE.txt")]
    check("SHA256SUMS lines", lines[:-1], expected)


def check_refusal(script, inputs):
    with tempfile.TemporaryDirectory() as out_dir:
        not_a_module = os.path.join(out_dir, "not-a-module.dll")
        with open(not_a_module, "wb") as f:
            f.write(b"MZ but nothing more")
        run = make(script, [not_a_module, *inputs[1:]], out_dir, {})
        check("a module that is no PE file: exit status", run.returncode, 1)
        left = sorted(n for n in os.listdir(out_dir) if n != "not-a-module.dll")
        check("a module that is no PE file: files left behind", left, [])


def main(module, licence, template, script):
    dist = os.path.dirname(module)
    archive = os.path.join(dist, f"Pellamor-{module_version(module)[1]}.zip")
    if not os.path.isfile(archive):
        print(f"{archive}: missing; scripts/build.sh makes it")
        return 1
    inputs = [os.path.abspath(p) for p in (module, licence, template)]
    script = os.path.abspath(script)
    check_contents(archive, module)
    check_rebuilds(archive, script, inputs)
    check_refusal(script, inputs)
    return report(archive)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
