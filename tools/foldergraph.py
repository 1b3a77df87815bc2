#!/usr/bin/env python3
"""Holds the shape of src/: the folders' include graph has no cycle, and no core file
includes a window header (a Qt Widgets or Print Support header, or a file of vellumix_gui).

usage: foldergraph.py SRC_DIR CORE_SOURCES_FILE [QT_GUI_INCLUDE_DIR ...]
CORE_SOURCES_FILE lists vellumix_core's files, one path a line (CMake writes it).
Prints the folder graph with --edges; exits 1 with the faults found."""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)
GUI_MODULES = ("QtWidgets", "QtPrintSupport")
SOURCE_ENDINGS = (".h", ".cpp")


def read_includes(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return INCLUDE.findall(f.read())


def source_files(src):
    for folder in sorted(os.listdir(src)):
        top = os.path.join(src, folder)
        if not os.path.isdir(top):
            continue
        for root, _, names in os.walk(top):
            for name in sorted(names):
                if name.endswith(SOURCE_ENDINGS):
                    yield folder, os.path.join(root, name)


def folder_graph(src, folders):
    """Edges folder -> {included folder: first file that includes it}."""
    edges = {}
    for folder, path in source_files(src):
        for kind, name in read_includes(path):
            target = name.split("/", 1)[0]
            if kind == '"' and "/" in name and target in folders and target != folder:
                edges.setdefault(folder, {}).setdefault(target, os.path.relpath(path, src))
    return edges


def find_cycle(edges):
    """One cycle as a list of folders (first repeated last), or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(edges.get(node, {})):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def gui_header_names(include_dirs):
    names = set()
    for d in include_dirs:
        if os.path.basename(os.path.normpath(d)) in GUI_MODULES and os.path.isdir(d):
            names.update(os.listdir(d))
    return names


def core_faults(src, core_files, gui_headers):
    """Core files that include a window header, with what they include."""
    core = {os.path.realpath(p) for p in core_files}
    faults = []
    for path in sorted(core):
        if not path.endswith(SOURCE_ENDINGS) or not os.path.exists(path):
            continue
        for kind, name in read_includes(path):
            if kind == "<":
                bad = name.split("/", 1)[0] in GUI_MODULES or name in gui_headers
            else:
                target = os.path.realpath(os.path.join(src, name))
                if not os.path.exists(target):
                    target = os.path.realpath(os.path.join(os.path.dirname(path), name))
                bad = os.path.exists(target) and target.startswith(
                    os.path.realpath(src) + os.sep) and target not in core
            if bad:
                faults.append(f"{os.path.relpath(path, src)} includes {name}")
    return faults


def main(argv):
    show_edges = "--edges" in argv
    args = [a for a in argv[1:] if a != "--edges"]
    if len(args) < 2:
        print(__doc__)
        return 2
    src, core_list, include_dirs = args[0], args[1], args[2:]
    folders = {f for f in os.listdir(src) if os.path.isdir(os.path.join(src, f))}
    edges = folder_graph(src, folders)
    if show_edges:
        for a in sorted(edges):
            for b, via in sorted(edges[a].items()):
                print(f"{a} -> {b}    ({via})")
    status = 0
    cycle = find_cycle(edges)
    if cycle:
        status = 1
        print("Folder cycle: " + " -> ".join(cycle))
        for a, b in zip(cycle, cycle[1:]):
            print(f"  {a} -> {b}: {edges[a][b]}")
    with open(core_list, encoding="utf-8") as f:
        core_files = [line.strip() for line in f if line.strip()]
    for fault in core_faults(src, core_files, gui_header_names(include_dirs)):
        status = 1
        print("Core file includes a window header: " + fault)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
