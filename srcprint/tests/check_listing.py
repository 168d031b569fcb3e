#!/usr/bin/env python3
"""Checks a srcprint listing on its own, without srcprint's code: expands the include
directives of a source file itself, pages the lines (3 empty lines, at most 55 counted
lines a page, a line over 80 characters counting twice, a form feed between pages and at
the end) and compares the result with the printer's bytes byte for byte.

usage: check_listing.py FOLDER MAIN PRINTED   (FOLDER is the current folder of the run)
prints "includes=N pages=P" and exits 0 when the listing is right."""
import os
import sys

PREFIXES = [(b'{$I', 3), (b'(*$I', 4), (b'{$i', 3), (b'(*$i', 4)]
MAX_OPEN = 15


def chars(line):
    return line.decode('utf-8', 'surrogateescape')


def is_include(line):
    for prefix, offset in PREFIXES:
        at = line.find(prefix)
        if at >= 0:
            tested = at + offset
            return tested < len(line) and line[tested:tested + 1] not in (b'+', b'-')
    return False


def include_name(line):
    at = line.find(b'$I')
    if at < 0:
        at = line.find(b'$i')
    start = at + 2
    while start < len(line) and line[start:start + 1] == b' ':
        start += 1
    end = start
    while end < len(line) and line[end:end + 1] not in (b' ', b'}', b'*') and end - start < 66:
        end += 1
    return line[start:end]


def find(folder, name):
    """The file, each part matched without regard to case; None when missing."""
    text = chars(name)[:65].replace('\\', '/')
    path = folder
    parts = [p for p in text.split('/') if p not in ('', '.')]
    if not parts:
        return None
    for part in parts:
        if part == '..':
            path = os.path.dirname(path)
            continue
        try:
            entries = os.listdir(path)
        except OSError:
            return None
        exact = [e for e in entries if e == part]
        folded = [e for e in entries if e.lower() == part.lower()]
        if not exact and not folded:
            return None
        path = os.path.join(path, (exact or folded)[0])
    return path if os.path.isfile(path) else None


def lines_of(path):
    data = open(path, 'rb').read()
    data = data.split(b'\x1a', 1)[0]
    data = data.replace(b'\r\n', b'\n').replace(b'\r', b'\n')
    lines = data.split(b'\n')
    if lines and lines[-1] == b'':
        lines.pop()
    return [chars(line)[:126].encode('utf-8', 'surrogateescape') for line in lines]


def expand(folder, path, depth, out, stats):
    for line in lines_of(path):
        if not is_include(line):
            out.append(line)
            continue
        name = include_name(line)
        found = find(folder, name)
        if found is None:
            out.append(b' Error:  Include file not found (' + name + b')')
        elif depth >= MAX_OPEN:
            out.append(b' Error:  Include files nested too deep (' + name + b')')
        else:
            stats['includes'] += 1
            expand(folder, found, depth + 1, out, stats)


def paginate(lines):
    margin = b'\r\n' * 3
    out = [margin]
    count = 0
    pages = 1
    for line in lines:
        count += 2 if len(chars(line)) > 80 else 1
        if count > 55:
            out.append(b'\f' + margin)
            count = 1
            pages += 1
        out.append(line + b'\r\n')
    out.append(b'\f')
    return b''.join(out), pages


def main():
    folder, main_name, printed = sys.argv[1:4]
    stats = {'includes': 0}
    lines = []
    expand(folder, find(folder, main_name.encode()), 1, lines, stats)
    expected, pages = paginate(lines)
    actual = open(printed, 'rb').read()
    print('includes=%d pages=%d' % (stats['includes'], pages))
    if actual != expected:
        at = next((i for i in range(min(len(actual), len(expected))) if actual[i] != expected[i]),
                  min(len(actual), len(expected)))
        print('differs at byte %d: expected %r, printed %r' %
              (at, expected[at:at + 60], actual[at:at + 60]))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
