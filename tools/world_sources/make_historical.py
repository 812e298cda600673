#!/usr/bin/env python3
"""Writes the season tables of our fictional hockey history into data/world-src/historical/.

The hand tables (leagues.csv, clubs.csv, club_changes.csv in that folder) say which leagues and clubs exist and
what happens to them; this script expands them into one row per league season and one row per club season, so
that the world-data tool reads plain tables. Run it by hand after changing a hand table:
    python3 tools/world_sources/make_historical.py
Two runs give the same files (no randomness, sorted output).
"""
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.normpath(os.path.join(HERE, "..", "..", "data", "world-src", "historical"))
FIRST, LAST = 1917, 2016
DEFAULT_DATABASE = os.path.normpath(os.path.join(HERE, "..", "..", "data", "default_data", "database"))


def read(name):
    with open(os.path.join(FOLDER, name), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def write(name, header, rows):
    with open(os.path.join(FOLDER, name), "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        w.writerows(rows)


def fail(where, rule):
    sys.exit(f"{where}: {rule}")


def main():
    leagues = read("leagues.csv")
    eras = read("league_eras.csv")
    clubs = read("clubs.csv")
    changes = read("club_changes.csv")
    for i, lg in enumerate(leagues):
        if int(lg["id"]) != i:
            fail(f"leagues.csv line {i + 2}", "ids are the positions, from 0")

    # League seasons: every played season of a league with the era's conference and division names.
    league_rows = []
    for lg in leagues:
        lid = int(lg["id"])
        if not lg["first_season"]:
            continue  # active, never played
        first, last = int(lg["first_season"]), int(lg["last_season"])
        for season in range(first, last + 1):
            era = [e for e in eras if int(e["league"]) == lid and int(e["from"]) <= season <= int(e["to"])]
            if len(era) != 1:
                fail("league_eras.csv", f"league {lid} season {season} needs exactly one era")
            e = era[0]
            league_rows.append([lid, season, e["conferences"], e["divisions"], e["games"], e["playoff_teams"],
                                e["divisions_by"]])

    played = {(r[0], r[1]) for r in league_rows}
    era_of = {(r[0], r[1]): r for r in league_rows}

    # Club seasons: a club plays from its first to its last season; a change row from a season on renames,
    # moves or sends it to another league, conference or division.
    by_club = {}
    for ch in changes:
        by_club.setdefault(ch["club"], []).append(ch)
    club_rows = []
    keys = set()
    for n, c in enumerate(clubs):
        key = c["key"]
        if key in keys:
            fail(f"clubs.csv line {n + 2}", f"key {key} twice")
        keys.add(key)
        state = {k: c[k] for k in ("name", "abbreviation", "league", "zone", "nation", "city_id", "city",
                                   "arena", "attendance")}
        steps = sorted(by_club.get(key, []), key=lambda r: int(r["season"]))
        for season in range(int(c["first_season"]), int(c["last_season"]) + 1):
            for ch in steps:
                if int(ch["season"]) == season:
                    for k, v in ch.items():
                        if k not in ("club", "season") and v != "":
                            state[k] = v
            lid = int(state["league"])
            if (lid, season) not in played:
                fail(f"clubs.csv club {key}", f"plays {season} in league {lid}, which has no such season")
            era = era_of[(lid, season)]
            confs = era[2].split(";") if era[2] else []
            zone = int(state["zone"])
            if not 0 <= zone <= 3:
                fail(f"clubs.csv club {key}", "zone is 0-3")
            # Conferences split the map east (zones 0, 1) and west (2, 3); divisions follow the era's rule.
            conference = zone // 2 if confs else -1
            division = {"none": -1, "nation": 0 if state["nation"] == "CAN" else 1, "side": zone // 2,
                        "zone": zone}[era[6]]
            # Attendance grows with the game over the century; the hand value is that of 1990.
            attendance = int(int(state["attendance"]) * (0.45 + 0.55 * (season - FIRST) / (1990 - FIRST)))
            attendance = min(attendance, int(int(state["attendance"]) * 1.2))
            club_rows.append([key, season, state["name"], state["abbreviation"], lid, conference, division,
                              state["city_id"], state["city"], state["arena"], attendance])
    club_rows.sort(key=lambda r: (r[1], r[4], r[0]))
    # Every played league season has clubs; a dispersal names clubs that play the seasons around it.
    seasons_of = {}
    for r in club_rows:
        seasons_of.setdefault(r[0], set()).add(r[1])
    counted = {}
    for r in club_rows:
        counted[(r[4], r[1])] = counted.get((r[4], r[1]), 0) + 1
    for lid, season in sorted(played):
        if counted.get((lid, season), 0) < 2:
            fail("clubs.csv", f"league {lid} has fewer than two clubs in {season}")
    for n, d in enumerate(read("dispersals.csv")):
        season = int(d["season"])
        if season - 1 not in seasons_of.get(d["from_club"], set()) or season in seasons_of.get(d["from_club"], set()):
            fail(f"dispersals.csv line {n + 2}", f"{d['from_club']} must end its play in {season - 1}")
        if season not in seasons_of.get(d["to_club"], set()):
            fail(f"dispersals.csv line {n + 2}", f"{d['to_club']} must play in {season}")
    # Colours by season: every club has a set from its first season, each set names a club.
    first_of = {c["key"]: int(c["first_season"]) for c in clubs}
    colour_starts = {}
    for n, row in enumerate(read("club_colours.csv")):
        if row["club"] not in first_of:
            fail(f"club_colours.csv line {n + 2}", f"no club {row['club']}")
        for k in ("primary", "secondary", "text"):
            v = row[k]
            if len(v) != 7 or v[0] != "#" or any(ch not in "0123456789abcdef" for ch in v[1:]):
                fail(f"club_colours.csv line {n + 2}", f"{k} is not #rrggbb (lower case)")
        colour_starts.setdefault(row["club"], []).append(int(row["season"]))
    for key, first in first_of.items():
        if min(colour_starts.get(key, [9999])) > first:
            fail("club_colours.csv", f"{key} has no colours for its first season {first}")
    write("league_seasons.csv", ["league", "season", "conferences", "divisions", "games", "playoff_teams"],
          [r[:6] for r in league_rows])
    write("club_seasons.csv", ["club", "season", "name", "abbreviation", "league", "conference", "division",
                               "city_id", "city", "arena", "attendance"], club_rows)
    write_financial_adjustments()


def write_financial_adjustments():
    """The money of each season: the four salary levels (lowest, average, high, top), the shared revenue, the
    ticket price and two further league figures, growing with the game from 1917 to the present."""
    rows = []
    for season in range(FIRST, LAST + 2):
        t = (season - FIRST) / (LAST - FIRST)
        growth = 1.0 + 399.0 * t ** 3.2  # a slow start, then the television money
        levels = [int(round(v * growth, -2)) for v in (1500, 4500, 9000, 16000)]
        shared = int(round(40000 * growth, -3))
        ticket = round(0.5 + 64.5 * t ** 2.4, 2)
        rows.append([season] + levels + [shared, f"{ticket:.2f}", int(round(20000 * growth, -3)),
                     int(round(5000 * growth, -2))])
    with open(os.path.join(DEFAULT_DATABASE, "historicalfinancialadjustments.csv"), "w", newline="",
              encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["season", "salary_lowest", "salary_average", "salary_high", "salary_top", "shared_revenue",
                    "ticket_price", "value_a", "value_b"])
        w.writerows(rows)


if __name__ == "__main__":
    main()
