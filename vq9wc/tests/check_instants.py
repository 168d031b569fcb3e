#!/usr/bin/env python3
"""The instants tests' expected screens next to Python's zoneinfo: every city row's time,
date, offset and abbreviation, and the difference from here, at the snap's UTC instant.

    check_instants.py CITY_LIST EXPECTED HERE UTC_INSTANT [UTC_INSTANT ...]
"""
import datetime
import sys
import zoneinfo


def clock(d):
    hour = d.hour % 12 or 12
    return "%d:%02d %s" % (hour, d.minute, "a.m." if d.hour < 12 else "p.m.")


def hours_minutes(seconds, two_digits):
    sign = "-" if seconds < 0 else "+"
    seconds = abs(seconds)
    return sign + ("%02d:%02d" if two_digits else "%d:%02d") % (seconds // 3600, seconds // 60 % 60)


def offset(seconds):
    return "UTC" if seconds == 0 else "UTC" + hours_minutes(seconds, True)


def difference(seconds):
    return "0:00" if seconds == 0 else hours_minutes(seconds, False)


def expected_row(name, zone, here, at):
    d = at.astimezone(zoneinfo.ZoneInfo(zone))
    seconds = int(d.utcoffset().total_seconds())
    here_seconds = int(at.astimezone(zoneinfo.ZoneInfo(here)).utcoffset().total_seconds())
    row = "  %-20s  %10s  %s  %-9s  %-6s %s" % (name, clock(d), d.strftime("%a %b %d"),
                                                offset(seconds), d.tzname()[:6],
                                                difference(seconds - here_seconds))
    return row


def main():
    cities = [line.strip().split(",", 1) for line in open(sys.argv[1]) if "," in line]
    lines = open(sys.argv[2], encoding="utf-8").read().split("\n")
    snaps = [i for i, line in enumerate(lines) if line.startswith("--- snap ")]
    here = sys.argv[3].lstrip(":")
    instants = [datetime.datetime.fromisoformat(t + "+00:00") for t in sys.argv[4:]]
    if len(snaps) != len(instants):
        sys.exit("%d snaps but %d instants" % (len(snaps), len(instants)))
    failures = 0
    for start, at in zip(snaps, instants):
        for index, (name, zone) in enumerate(cities):
            row = lines[start + 5 + index]
            want = expected_row(name, zone, here, at)
            if not row.startswith(want):
                print("at %s, %s:\n  screen:   %r\n  zoneinfo: %r" % (at, zone, row, want))
                failures += 1
    if failures:
        sys.exit(1)
    print("%d rows agree with zoneinfo" % (len(cities) * len(instants)))


main()
