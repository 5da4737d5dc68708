#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Lexidrill developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Files that lexidrill-cli exports read back in readers nobody here wrote.

usage: exported_files_read_back.py csv LEXIDRILL-CLI
       exported_files_read_back.py kvtml LEXIDRILL-CLI KVTML-PEER

The words are written here as text lines (the program's own format, taken
byte for byte), imported, exported as CSV or KVTML, and read back with
Python's csv module or KDE's vocabulary library (KVTML-PEER prints what it
finds); what comes back must be the words as written.
"""
import csv
import os
import subprocess
import sys
import tempfile

# Question, answer, comment; 16 at least, with what CSV and XML must quote.
WORDS = [
    ('comma, inside', 'quote "x"', 'semi;colon'),
    ('"quoted"', '""', 'a\rb'),          # a lone CR stays in a line of the text format
    (' blank ahead', 'blank behind ', '  '),
    ('<b>tag</b>', 'x & y', '&amp; stays'),
    ('\u00e4\u20ac\U0001F600', 'Stra\u00dfe', '\u65e5\u672c'),
    ('tab\there', 'a,b;c\td', ''),
    ('#separator:tab', '--', '='),
] + [('word%d' % i, 'answer%d' % i, 'comment%d' % i) for i in range(12)]


def run(*args):
    return subprocess.run(args, check=True, capture_output=True).stdout


def main():
    kind, cli = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as tmp:
        text = os.path.join(tmp, 'words.txt')
        with open(text, 'wb') as f:
            for w in WORDS:
                f.write(b''.join(x.encode() + b'\r\n' for x in w))
        dictionary = os.path.join(tmp, 'd.lxd')
        run(cli, 'import', dictionary, text, '--comments')
        # The dictionary keeps its questions in byte order.
        expected = sorted(WORDS, key=lambda w: w[0].encode())
        if kind == 'csv':
            out = os.path.join(tmp, 'out.csv')
            run(cli, 'export', dictionary, out, '--comments', '--stats')
            with open(out, newline='', encoding='utf-8') as f:
                rows = list(csv.reader(f))
            got = [tuple(r[:3]) for r in rows]
            if any(r[3:] != ['0', '0', '0'] for r in rows):
                sys.exit('statistics columns differ: %r' % rows)
        else:
            out = os.path.join(tmp, 'out.kvtml')
            run(cli, 'export', dictionary, out, '--comments')
            lines = run(sys.argv[3], out).decode().split('\n')
            if lines[0] != 'title: out' or lines[1] != 'identifiers: 2':
                sys.exit('unexpected head: %r' % lines[:2])
            got = [tuple(line.split('\t')) for line in lines[2:] if line]
            # The library keeps a text simplified (QString::simplified: each run of
            # blanks, tabs and line ends is one blank, none at either end).
            expected = [tuple(' '.join(x.split()) for x in w) for w in expected]
        if got != expected:
            for g, e in zip(got, expected):
                if g != e:
                    print('got %r\nexpected %r' % (g, e))
            sys.exit('%d records read back, %d expected' % (len(got), len(expected)))
        print('%s: %d records read back as written' % (kind, len(got)))


if __name__ == '__main__':
    main()
