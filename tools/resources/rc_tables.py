#!/usr/bin/python3
"""Turns a program's resource script (.rc) into the C++ tables our layer's resource calls look up, so that
Linux builds its resources from the same script that windres compiles for Windows.

Reads what the programs' scripts hold: BITMAP and ICON files (found in the include folders, as windres finds
them) and DIALOGEX templates whose controls are CONTROL statements with explicit styles. Style and id
expressions are copied into the C++ as written, so the compiler gives them the values of the layer's headers
and of the script's own quoted #includes, which the output includes too. The tables register themselves
when the program starts.

usage: rc_tables.py SCRIPT OUTPUT.cpp [-I FOLDER]...
"""
import argparse
import os
import re
import sys

TOKEN = re.compile(r'\s*(?:(L?"(?:[^"]|"")*")|([^\s,"]+)|(,))')


class ScriptError(Exception):
    pass


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def tokens(text):
    """Strings, commas and words; a word may be part of an expression such as WS_CHILD | WS_VISIBLE."""
    at, out = 0, []
    while at < len(text):
        m = TOKEN.match(text, at)
        if not m or m.end() == at:
            if text[at:].strip():
                raise ScriptError("cannot read: " + text[at:at + 30])
            break
        at = m.end()
        out.append(m.group(1) or m.group(2) or m.group(3))
    return out


def arguments(words):
    """Comma-separated arguments, each the words between two commas joined back into an expression."""
    args, current = [], []
    for word in words:
        if word == ",":
            args.append(" ".join(current))
            current = []
        else:
            current.append(word)
    args.append(" ".join(current))
    return args


def cxx_string(rc_string):
    """An rc string literal as a C++ one: "" stands for a quote; escapes are those of C (octal for bytes)."""
    body = rc_string[rc_string.index('"') + 1:-1]
    return '"' + body.replace('""', '\\"') + '"'


def is_string(arg):
    return arg.startswith('"') or arg.startswith('L"')


def find_file(name, folders):
    for folder in folders:
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            return path
    raise ScriptError("resource file not found: " + name)


def parse(text, folders):
    """Returns (quoted includes, files as (type, id, path), dialogs as dicts)."""
    includes = re.findall(r'^\s*#\s*include\s+"([^"]+)"', text, flags=re.M)
    body = "\n".join(line for line in strip_comments(text).split("\n") if not line.lstrip().startswith("#"))
    words = tokens(body)
    files, dialogs, at = [], [], 0
    while at < len(words):
        name, kind = words[at], words[at + 1] if at + 1 < len(words) else ""
        if kind in ("BITMAP", "ICON"):
            files.append(("RT_BITMAP" if kind == "BITMAP" else "RT_GROUP_ICON", name,
                          find_file(cxx_string(words[at + 2])[1:-1], folders)))
            at += 3
        elif kind == "DIALOGEX":
            at = parse_dialog(words, at, dialogs)
        else:
            raise ScriptError("unknown statement: %s %s" % (name, kind))
    return includes, files, dialogs


def parse_dialog(words, at, dialogs):
    end = words.index("BEGIN", at)
    header = words[at + 2:end]
    dialog = {"id": words[at], "style": "0", "caption": '""', "font": ("8", '""'), "controls": []}
    keys = {"STYLE", "CAPTION", "FONT", "EXSTYLE"}  # the layer's dialogs have no extended style: read, not kept
    starts = [i for i, w in enumerate(header) if w in keys] + [len(header)]
    dialog["rect"] = arguments(header[:starts[0]])
    for s, e in zip(starts, starts[1:]):
        args = arguments(header[s + 1:e])
        if header[s] == "STYLE":
            dialog["style"] = args[0]
        elif header[s] == "CAPTION":
            dialog["caption"] = cxx_string(args[0])
        elif header[s] == "FONT":
            dialog["font"] = (args[0], cxx_string(args[1]))
    close = words.index("END", end)
    controls = words[end + 1:close]
    starts = [i for i, w in enumerate(controls) if w == "CONTROL"] + [len(controls)]
    if starts[0] != 0 and controls:
        raise ScriptError("only CONTROL statements are read in a dialog")
    for s, e in zip(starts, starts[1:]):
        args = arguments(controls[s + 1:e])
        if len(args) < 8:
            raise ScriptError("CONTROL needs text, id, class, style, x, y, cx, cy")
        text, ident, cls, style = args[:4]
        text = cxx_string(text) if is_string(text) else "MAKEINTRESOURCEA(%s)" % text
        dialog["controls"].append((cls, style, ident, args[4:8], text))
    dialogs.append(dialog)
    return close + 1


def byte_table(name, path):
    with open(path, "rb") as f:
        data = f.read()
    lines = [", ".join("0x%02x" % b for b in data[i:i + 16]) for i in range(0, len(data), 16)]
    return "const unsigned char %s[] = {\n    %s,\n};\n" % (name, ",\n    ".join(lines))


def generate(script, includes, files, dialogs):
    out = ["// Generated by tools/resources/rc_tables.py from %s: the program's resources as the layer's tables."
           % os.path.basename(script),
           "#include <windows.h>", "#include <windows_dialogs.h>", ""]
    out += ['#include "%s"' % name for name in includes]
    out += ["", "namespace {", ""]
    entries = []
    for n, (rtype, ident, path) in enumerate(files):
        out.append(byte_table("File%d" % n, path))
        entries.append("{%s, %s, File%d, sizeof File%d}" % (rtype, ident, n, n))
    for n, d in enumerate(dialogs):
        out.append("const DialogItemTemplate Dialog%dItems[] = {" % n)
        for cls, style, ident, rect, text in d["controls"]:
            out.append("    {%s, %s, %s, %s, %s}," % (cxx_string(cls), style, ident, ", ".join(rect), text))
        out.append("};")
        out.append("const DialogTemplate Dialog%d = {%s, %s, %s, %s, %s, Dialog%dItems, %d};" % (
            n, d["style"], ", ".join(d["rect"]), d["caption"], d["font"][1], d["font"][0], n, len(d["controls"])))
        out.append("")
        entries.append("{RT_DIALOG, %s, &Dialog%d, sizeof Dialog%d}" % (d["id"], n, n))
    out.append("const ProgramResource Resources[] = {\n    %s,\n};\n" % ",\n    ".join(entries))
    out.append("// Registered before WinMain runs, as a Windows program finds its resources in itself.")
    out.append("const struct Registration {\n  Registration() { RegisterProgramResources(Resources, "
               "int(sizeof Resources / sizeof Resources[0])); }\n} registration;")
    out += ["", "}  // namespace", ""]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("script")
    parser.add_argument("output")
    parser.add_argument("-I", dest="folders", action="append", default=[])
    args = parser.parse_args()
    try:
        with open(args.script, encoding="latin-1") as f:
            text = f.read()
        includes, files, dialogs = parse(text, [os.path.dirname(args.script)] + args.folders)
    except (ScriptError, IndexError, ValueError) as error:
        sys.exit("%s: %s" % (args.script, error or "incomplete statement"))
    result = generate(args.script, includes, files, dialogs)
    if not os.path.exists(args.output) or open(args.output).read() != result:
        with open(args.output, "w") as f:
            f.write(result)


if __name__ == "__main__":
    main()
