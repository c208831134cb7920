"""The time stamp the module must carry, worked out apart from the build's
own source_date.py so that a fault there shows as a mismatch instead of
being agreed with: SOURCE_DATE_EPOCH when the environment gives one, else
the committer time of the commit the tree stands on, as git shows it."""
import os
import subprocess


def expected_source_date(source):
    given = os.environ.get("SOURCE_DATE_EPOCH")
    if given is not None:
        return int(given)
    shown = subprocess.run(["git", "-C", source, "show", "-s", "--format=%ct", "HEAD"],
                           capture_output=True, text=True, check=True)
    return int(shown.stdout.strip())
