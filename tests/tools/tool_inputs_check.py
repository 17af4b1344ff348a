"""Every build step that runs one of our Python tools depends on each module the tool imports, so that
touching any of them runs the step again. Reads the build's own graph: the steps from
`ninja -t compdb CUSTOM_COMMAND`, each step's inputs from `ninja -t query`.

usage: tool_inputs_check.py NINJA BUILD_DIR SOURCE_DIR"""
import ast
import json
import os
import shlex
import subprocess
import sys


def ninja(program, build_dir, *args):
    return subprocess.run([program, "-C", build_dir, *args], check=True, capture_output=True,
                          text=True).stdout


def imported_modules(script):
    """The script and every module of its folder that it imports, directly or through another."""
    folder = os.path.dirname(script)
    found, todo = set(), [script]
    while todo:
        path = todo.pop()
        if path in found:
            continue
        found.add(path)
        with open(path, encoding="utf-8") as source:
            tree = ast.parse(source.read(), path)
        for node in ast.walk(tree):
            if isinstance(node, ast.Import):
                names = [alias.name for alias in node.names]
            elif isinstance(node, ast.ImportFrom) and node.level == 0 and node.module:
                names = [node.module]
            else:
                continue
            for name in names:
                module = os.path.join(folder, name.split(".")[0] + ".py")
                if os.path.isfile(module):
                    todo.append(module)
    return found


def step_inputs(program, build_dir, output):
    """The explicit and implicit inputs of the step that writes OUTPUT, as absolute paths; order-only
    ones are left out, as they run nothing again."""
    inputs, reading = set(), False
    for line in ninja(program, build_dir, "-t", "query", output).splitlines():
        text = line.strip()
        if text.startswith("input:"):
            reading = True
        elif text.startswith("outputs:"):
            reading = False
        elif reading and not text.startswith("||"):
            inputs.add(os.path.normpath(os.path.join(build_dir, text.lstrip("| "))))
    return inputs


def tool_scripts(command, source_dir):
    """Our Python scripts that COMMAND runs."""
    tools = os.path.join(os.path.abspath(source_dir), "tools") + os.sep
    return [word for word in shlex.split(command)
            if word.endswith(".py") and word.startswith(tools) and os.path.isfile(word)]


def main():
    program, build_dir, source_dir = sys.argv[1:4]
    steps = json.loads(ninja(program, build_dir, "-t", "compdb", "CUSTOM_COMMAND"))
    checked, faults = 0, []
    for step in steps:
        scripts = tool_scripts(step["command"], source_dir)
        if not scripts:
            continue
        checked += 1
        inputs = step_inputs(program, build_dir, step["output"])
        for script in scripts:
            for module in sorted(imported_modules(script) - inputs):
                faults.append(f"{step['output']}: {os.path.relpath(script, source_dir)} imports "
                              f"{os.path.relpath(module, source_dir)}, which is not among the step's inputs")
    if checked == 0:
        faults.append("no build step runs a tool of tools/: is this the build's graph?")
    for fault in faults:
        print(fault)
    print(f"{checked} tool steps checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
