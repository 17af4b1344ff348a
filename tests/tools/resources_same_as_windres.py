#!/usr/bin/python3
"""Checks that the resource tables Linux generates from a resource script hold what windres compiles from
the same script for Windows: the same resources, and each dialog with the same frame, style, caption, font
and controls (texts, ids, classes, style values, positions and sizes).

usage: resources_same_as_windres.py WINDRES DUMP SCRIPT [-I FOLDER]...
"""
import re
import subprocess
import sys


def windres_view(windres, script, folders):
    """What windres reads, rewritten in the dump's form."""
    args = [windres, "-O", "rc", script]
    for folder in folders:
        args += ["-I", folder]
    text = subprocess.run(args, check=True, capture_output=True, text=True, encoding="latin-1").stdout
    lines = []
    for line in text.split("\n"):
        line = line.strip()
        m = re.match(r"(\d+) (\d+) /\* RT_\w+ \*/", line)
        if m and m.group(2) in ("2", "14"):
            lines.append("RESOURCE %s %s" % (m.group(2), m.group(1)))
        m = re.match(r"(\d+) DIALOGEX [A-Z ]*?(\d+, \d+, \d+, \d+)$", line)
        if m:
            lines.append("RESOURCE 5 %s" % m.group(1))
            dialog = "DIALOG " + m.group(2)
        elif line.startswith("STYLE "):
            dialog += " STYLE 0x%x" % int(line.split()[1], 16)
        elif line.startswith("CAPTION "):
            dialog += " CAPTION " + line[8:]
        elif line.startswith("FONT "):
            lines.append(dialog + " " + line)
        elif line.startswith("CONTROL "):
            m = re.match(r'CONTROL L?("(?:[^"]|"")*"|\d+), (-?\d+), "(\w+)", (0x[0-9a-f]+), (.*)$', line)
            lines.append('CONTROL %s, %s, "%s", 0x%x, %s' % (m.group(1), m.group(2), m.group(3).upper(),
                                                            int(m.group(4), 16), m.group(5)))
    return lines


def dump_view(dump):
    text = subprocess.run([dump], check=True, capture_output=True, text=True, encoding="latin-1").stdout
    lines = []
    for line in text.strip().split("\n"):
        m = re.match(r'(CONTROL .*, -?\d+, )"(\w+)"(.*)$', line)
        lines.append(m.group(1) + '"%s"' % m.group(2).upper() + m.group(3) if m else line)
    return lines


def main():
    windres, dump, script = sys.argv[1:4]
    folders = [sys.argv[i + 1] for i, a in enumerate(sys.argv) if a == "-I"]
    ours, theirs = sorted(dump_view(dump)), sorted(windres_view(windres, script, folders))
    if ours != theirs:
        print("generated tables:\n  " + "\n  ".join(ours))
        print("windres:\n  " + "\n  ".join(theirs))
        sys.exit(1)
    print("%d resource lines agree" % len(ours))


if __name__ == "__main__":
    main()
