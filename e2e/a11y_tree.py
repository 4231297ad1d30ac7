#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Prints the accessibility tree of a program's windows as a screen reader
# gets it over AT-SPI: one object a line, indented by its depth, as
# "role: name", with its description after " | " when it has one. Menus
# are there whether or not they are open.
# Usage: a11y_tree.py PID
import sys

import pyatspi


def show(node, depth, out):
    try:
        line = "  " * depth + node.getRoleName() + ": " + (node.name or "").replace("\n", "\\n")
        if node.description:
            line += " | " + node.description.replace("\n", "\\n")
        count = node.childCount
    except Exception:  # an object that went away meanwhile
        return
    out.append(line)
    for i in range(count):
        child = node.getChildAtIndex(i)
        if child is not None:
            show(child, depth + 1, out)


def main():
    pid = int(sys.argv[1])
    out = []
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:
            continue
        show(app, 0, out)
    if not out:
        sys.exit("a11y_tree.py: no application with process id %d on the accessibility bus" % pid)
    print("\n".join(out))


main()
