#!/usr/bin/python3
"""Builds the shipped module twice more, from copies of the source tree in
two folders of other names and depths, under another time zone and umask,
and compares both with the module the build shipped: they must be the same
bytes.  Only the module's own target is built in each copy.  The copies are
no git checkouts, so each is given the source date as SOURCE_DATE_EPOCH, as
a builder on another machine would be: the commit's time, worked out here
apart from the build, so a shipped module stamped wrong differs.

Usage: reproducible_module.py SOURCE-DIRECTORY SHIPPED-DLL
"""
import os
import shutil
import subprocess
import sys
import tempfile

from commit_time import expected_source_date



def tree_files(source):
    """The files of the source tree: tracked ones and new ones not ignored."""
    run = subprocess.run(["git", "-C", source, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                         capture_output=True, check=True)
    return [name for name in run.stdout.decode().split("\0") if name]


def copy_tree(source, files, target):
    for name in files:
        origin = os.path.join(source, name)
        if not os.path.isfile(origin):
            continue  # deleted in the working tree
        destination = os.path.join(target, name)
        os.makedirs(os.path.dirname(destination), exist_ok=True)
        shutil.copy2(origin, destination)


def build_copy(source, files, folder, env, umask, name):
    copy_tree(source, files, folder)
    dist = os.path.join(folder, "dist")
    steps = [
        ["cmake", "-S", folder, "-B", os.path.join(folder, "build", "product"), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
         "-DCMAKE_TOOLCHAIN_FILE=cmake/i686-mingw-win32.cmake", "-DPELLAMOR_PRODUCT=plugin", f"-DPELLAMOR_DIST={dist}"],
        ["cmake", "--build", os.path.join(folder, "build", "product"), "--target", "pellamor_module", "-j", "2"],
    ]
    old = os.umask(umask)
    try:
        for step in steps:
            run = subprocess.run(step, cwd=folder, env=env, capture_output=True, text=True)
            if run.returncode != 0:
                return None, f"{' '.join(step[:3])} failed:\n{run.stdout[-2000:]}{run.stderr[-2000:]}"
    finally:
        os.umask(old)
    with open(os.path.join(dist, name), "rb") as f:
        return f.read(), None


def differences(got, expected):
    if len(got) != len(expected):
        return f"{len(got)} bytes instead of {len(expected)}"
    offsets = [i for i in range(len(got)) if got[i] != expected[i]]
    return f"{len(offsets)} bytes differ, first at {', '.join(hex(o) for o in offsets[:8])}"


def main(source, shipped_path):
    with open(shipped_path, "rb") as f:
        shipped = f.read()
    source_date = str(expected_source_date(source))
    files = tree_files(source)
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        variants = [
            ("a", os.path.join(scratch, "a", "src"), "UTC", 0o022),
            ("another folder, time zone and umask",
             os.path.join(scratch, "another", "much-longer-folder-name", "pellamor"), "Asia/Kamchatka", 0o077),
        ]
        for what, folder, zone, umask in variants:
            env = dict(os.environ, SOURCE_DATE_EPOCH=source_date, TZ=zone)
            built, error = build_copy(source, files, folder, env, umask, os.path.basename(shipped_path))
            if error:
                failures.append(f"build in {what}: {error}")
            elif built != shipped:
                failures.append(f"module built in {what}: {differences(built, shipped)}, expected the shipped bytes")
    for failure in failures:
        print(f"{shipped_path}: {failure}")
    print(f"{shipped_path}: {'FAILED' if failures else 'ok'}: two more builds in other folders "
          f"{'differ' if failures else 'give the same ' + str(len(shipped)) + ' bytes'}")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
