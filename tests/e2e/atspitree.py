#!/usr/bin/env python3
"""Reads the running Quillbox through AT-SPI, as a screen reader does.

  atspitree.py dump          one line per element: depth, role, name, actions, "showing"
  atspitree.py press NAME    runs the "press" action of the push button named NAME
  atspitree.py act ROLE NAME runs the first action of the element of that role and name (a list row)
  atspitree.py text NAME     prints the text of the text box named NAME
  atspitree.py focus         prints the element with the keyboard focus: role, name, "showing"
Exit status 3: the program is not (yet) on the accessibility bus; 4: the tree kept changing while read.
"""
import sys
import time

import pyatspi


class Incomplete(Exception):
    """A child went missing during the walk: the tree changed (a control shown or hidden) while it was
    read, and a screen reader would read it again."""


def program():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "quillbox":
            return application
    return None


def actions_of(element):
    try:
        action = element.queryAction()
    except NotImplementedError:
        return []
    # The bus gives the names as the toolkit words them ("Press"); screen readers match them as words.
    return [action.getName(i).lower() for i in range(action.nActions)]


def walk(element, depth):
    yield depth, element
    for child in element:
        if child is None:
            raise Incomplete()
        yield from walk(child, depth + 1)


def read(application, out):
    if sys.argv[1] == "dump":
        for depth, element in walk(application, 0):
            showing = "showing" if element.getState().contains(pyatspi.STATE_SHOWING) else ""
            out.append(f"{depth}|{element.getRoleName()}|{element.name}|{','.join(actions_of(element))}|{showing}")
        return 0
    if sys.argv[1] == "act":
        for _, element in walk(application, 0):
            if element.getRoleName() == sys.argv[2] and element.name == sys.argv[3] and actions_of(element):
                return 0 if element.queryAction().doAction(0) else 1
        return 2
    if sys.argv[1] == "focus":
        for _, element in walk(application, 0):
            states = element.getState()
            if states.contains(pyatspi.STATE_FOCUSED):
                showing = "showing" if states.contains(pyatspi.STATE_SHOWING) else ""
                out.append(f"{element.getRoleName()}|{element.name}|{showing}")
        return 0
    if sys.argv[1] == "text":
        for _, element in walk(application, 0):
            if element.getRole() == pyatspi.ROLE_TEXT and element.name == sys.argv[2]:
                text = element.queryText()
                out.append(text.getText(0, text.characterCount))
                return 0
        return 2
    for _, element in walk(application, 0):
        if element.getRole() == pyatspi.ROLE_PUSH_BUTTON and element.name == sys.argv[2]:
            names = actions_of(element)
            if "press" in names:
                return 0 if element.queryAction().doAction(names.index("press")) else 1
    return 2


def main():
    application = program()
    if application is None:
        return 3
    # Output is printed only from a whole reading; a reading that met a changing tree starts over.
    for _ in range(20):
        out = []
        try:
            status = read(application, out)
        except Incomplete:
            time.sleep(0.1)
            continue
        for line in out:
            print(line)
        return status
    return 4


if __name__ == "__main__":
    sys.exit(main())
