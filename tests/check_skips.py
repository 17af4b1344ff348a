"""Fails when ctest's JUnit report holds a skipped test that tests/allowed_skips.txt does not list.

usage: check_skips.py REPORT.xml ALLOWED.txt
"""
import sys
import xml.etree.ElementTree as ElementTree


def allowed_skips(path):
    names = {}
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            line = line.strip()
            if line and not line.startswith("#"):
                name, _, reason = line.partition("\t")
                names[name] = reason.strip()
    return names


def main(report, allowed_path):
    allowed = allowed_skips(allowed_path)
    skipped = [case.get("name") for case in ElementTree.parse(report).getroot().iter("testcase")
               if case.find("skipped") is not None]
    for name in skipped:
        if name in allowed:
            print(f"skipped, as allowed: {name} ({allowed[name]})")
    unlisted = [name for name in skipped if name not in allowed]
    for name in unlisted:
        print(f"skipped but not allowed to skip: {name} (see its output above; "
              f"list it in {allowed_path} with its reason only if the skip is right)", file=sys.stderr)
    return 1 if unlisted else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
