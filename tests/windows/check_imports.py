#!/usr/bin/python3
"""Holds the Windows programs to Windows Vista: every function a binary imports from a system library
must be declared by mingw-w64's headers with _WIN32_WINNT=0x0600, so a call that only a later Windows
has cannot creep in.
  tests/windows/check_imports.py [BINARY...]
Without arguments it checks every .exe and .dll in the program folders of both Windows builds."""
import pathlib
import re
import subprocess
import sys
import tempfile

REPO = pathlib.Path(__file__).resolve().parents[2]
TRIPLES = ("x86_64-w64-mingw32", "i686-w64-mingw32")
FOLDERS = ("trevolian", "quarvel")
OBJDUMP = "x86_64-w64-mingw32-objdump"  # reads both widths
VISTA = "0x0600"

# The system libraries the programs may import from, and the headers that declare their functions.
# A library missing here fails the check: its headers must be added before it is used.
HEADERS = {
    "kernel32.dll": ["windows.h"],
    "user32.dll": ["windows.h"],
    "gdi32.dll": ["windows.h"],
    "advapi32.dll": ["windows.h"],
    "shell32.dll": ["windows.h", "shellapi.h"],
    "ole32.dll": ["windows.h", "objbase.h"],
    "winmm.dll": ["windows.h", "mmsystem.h"],
    "opengl32.dll": ["windows.h", "GL/gl.h"],
    "ddraw.dll": ["windows.h", "ddraw.h"],
    "dsound.dll": ["windows.h", "dsound.h"],
    "dinput.dll": ["windows.h", "dinput.h"],  # read as DirectInput before version 8, as dinput.dll serves
    "wininet.dll": ["windows.h", "wininet.h"],
}
# The C run-time that every Windows carries; its functions are not the Windows API's and do not
# depend on _WIN32_WINNT.
C_RUNTIME = "msvcrt.dll"


def imports(binary):
    """{library: [function, ...]} from the binary's import table, and its width's triple."""
    out = subprocess.run([OBJDUMP, "-p", str(binary)], check=True, capture_output=True, text=True).stdout
    triple = "x86_64-w64-mingw32" if "file format pei-x86-64" in out else "i686-w64-mingw32"
    table, library = {}, None
    for line in out.splitlines():
        named = re.match(r"\s*DLL Name: (\S+)", line)
        if named:
            library = named.group(1).lower()
            table[library] = []
        elif library and re.match(r"\s*$", line):
            library = None
        elif library:
            entry = re.match(r"\s*[0-9a-f]+\s+(\d+)\s+(\S+)\s*$", line)
            if entry:
                table[library].append(entry.group(2))
            elif re.match(r"\s*[0-9a-f]+\s+<none>", line) or "ordinal" in line.lower():
                table[library].append("<by ordinal>")
    return triple, table


declared_cache = {}


def declared(triple, headers):
    """The functions the headers declare for Windows Vista, as the width's compiler reads them."""
    key = (triple, tuple(headers))
    if key not in declared_cache:
        source = "#define DIRECTINPUT_VERSION 0x0700\n" + "".join(f"#include <{h}>\n" for h in headers)
        with tempfile.NamedTemporaryFile("w", suffix=".c") as file:
            file.write(source)
            file.flush()
            text = subprocess.run([f"{triple}-gcc", "-E", f"-D_WIN32_WINNT={VISTA}", f"-DWINVER={VISTA}", file.name],
                                  check=True, capture_output=True, text=True).stdout
        declared_cache[key] = set(re.findall(r"\b([A-Za-z_]\w*)\s*\(", text))
    return declared_cache[key]


def check(binary):
    """The faults of one binary, as lines to print."""
    triple, table = imports(binary)
    beside = {p.name.lower() for p in binary.parent.iterdir()}
    faults = []
    for library, functions in sorted(table.items()):
        if library in beside or library == C_RUNTIME:
            continue  # our own libraries and the C run-time
        if library not in HEADERS:
            faults.append(f"{binary}: imports {library}, a library this check knows no headers for")
            continue
        known = declared(triple, HEADERS[library])
        faults += [f"{binary}: {library} {name} is not declared for Windows Vista (_WIN32_WINNT={VISTA})"
                   for name in functions if name not in known]
    return faults


def shipped_binaries():
    binaries = []
    for triple in TRIPLES:
        for folder in FOLDERS:
            path = REPO / "build-windows" / triple / folder
            found = sorted(p for p in path.glob("*") if p.suffix.lower() in (".exe", ".dll"))
            if not found:
                sys.exit(f"FAILED: no program in {path}: build the Windows programs first (scripts/build-windows)")
            binaries += found
    return binaries


def main():
    binaries = [pathlib.Path(a) for a in sys.argv[1:]] or shipped_binaries()
    faults = [fault for binary in binaries for fault in check(binary)]
    for fault in faults:
        print("FAILED:", fault)
    if faults:
        return 1
    print(f"every function that {len(binaries)} binaries import is there on Windows Vista")
    return 0


if __name__ == "__main__":
    sys.exit(main())
