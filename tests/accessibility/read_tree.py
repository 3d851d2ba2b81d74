#!/usr/bin/python3
# Reads the running console's accessibility tree from outside, as a screen reader does (AT-SPI), and
# checks what a teacher who cannot see the screen would hear. Usage: read_tree.py connected|veiled
# Exits 0 when every check holds; prints the tree and what failed otherwise.
import sys
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402

WANTED_KEYS = {
    'Whole class', 'Group 1', 'Group 2', 'Tape 1 recorder', 'Tape 2 recorder', 'PC recorder',
    'Recording on or off', 'Tape 1 player', 'Tape 2 player', 'CD player', 'TV/video player', 'PC player',
    'Playing on or off', 'Pair mode', 'Microphone', 'Listen', 'Beep',
}
# The simulated unit starts with these keys pressed (see the CTest entry): their check boxes are checked.
CHECKED_WHEN_CONNECTED = {'Group 1', 'Student 6, Farid Haddad', 'Pair mode', 'Microphone'}
MONITOR = ['Student 6 (Farid Haddad) talks with student 5 (Eva Novak)',
           'The teacher talks with students 6 (Farid Haddad) and 5 (Eva Novak)']


def console(wait):
    end = time.time() + wait
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and 'sorvan' in (app.get_name() or ''):
                return app
        time.sleep(0.5)
    return None


def nodes(node, depth=0):
    yield node, depth
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from nodes(child, depth + 1)


def has(node, state):
    return node.get_state_set().contains(state)


def read(app):
    tree = []
    for node, depth in nodes(app):
        try:
            tree.append(dict(role=node.get_role_name(), name=node.get_name() or '',
                             description=node.get_description() or '', depth=depth,
                             showing=has(node, Atspi.StateType.SHOWING),
                             checked=has(node, Atspi.StateType.CHECKED),
                             leaf=node.get_child_count() == 0))
        except gi.repository.GLib.Error:
            pass  # gone while read (a menu closing): the next read sees the tree as it is
    return tree


def problems(tree, mode):
    found = []
    boxes = [n for n in tree if n['role'] == 'check box']
    names = {n['name'] for n in boxes}
    for key in sorted(WANTED_KEYS - names):
        found.append(f'no key named "{key}"')
    students = [n for n in boxes if n['name'].startswith('Student ')]
    if len(students) != 24:
        found.append(f'{len(students)} student keys, not 24')
    if 'Student 7, Greta Lindqvist' not in names:
        found.append('student 7 is not named with the class')
    for n in boxes:
        if n['description']:
            found.append(f'"{n["name"]}" has a description, "{n["description"]}", read after its name')
    checked = {n['name'] for n in boxes if n['checked']}
    if mode == 'connected':
        if checked != CHECKED_WHEN_CONNECTED:
            found.append(f'checked keys {sorted(checked)}, not {sorted(CHECKED_WHEN_CONNECTED)}')
        texts = [n['name'] for n in tree if n['role'] == 'label' and n['showing']]
        for sentence in MONITOR:
            if sentence not in texts:
                found.append(f'the route monitor does not say "{sentence}"')
    else:
        if checked:
            found.append(f'keys told as on while the lamps are not current: {sorted(checked)}')
        if not any(n['role'] == 'alert' and n['showing'] for n in tree):
            found.append('no alert says the link is down')
    # What a screen reader stops on: nothing shown without a name, no picture, no bare number.
    for n in tree:
        if not n['showing'] or n['role'] in ('menu item', 'popup menu', 'separator'):
            continue
        if n['role'] in ('image', 'icon'):
            found.append(f'a picture "{n["name"]}" is listed')
        if n['leaf'] and not n['name'].strip():
            found.append(f'an unnamed {n["role"]}')
        if n['name'].strip().isdigit():
            found.append(f'a bare number "{n["name"]}" ({n["role"]})')
    return found


def main():
    mode = sys.argv[1]
    app = console(120)
    if app is None:
        print('the console never appeared on the accessibility bus')
        return 1
    # The lamps and names arrive with the unit's frames: read again until they hold, or give up.
    end = time.time() + 120
    while True:
        tree = read(app)
        found = problems(tree, mode)
        if not found or time.time() > end:
            break
        time.sleep(1)
    if found:
        for n in tree:
            flags = ' checked' if n['checked'] else ''
            flags += '' if n['showing'] else ' (not showing)'
            print('  ' * n['depth'] + f'[{n["role"]}] {n["name"]!r}{flags}')
        print('\n'.join(found))
        return 1
    print(f'{mode}: {sum(1 for n in tree if n["role"] == "check box")} keys named, states as the lamps')
    return 0


sys.exit(main())
