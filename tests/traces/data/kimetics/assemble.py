#!/usr/bin/python3
"""Writes kimetics-methanol.csv, the source's sixteen runs in one long table.

The runs are exported one per file, a column "Time" (s) and one "Z", with the
temperature only in the file's name (data_<°C>_<run>.csv), which no trace
reader can know. This puts each row as it stands under the names the reader
knows, the temperature and the run's name beside it: t, Signal, T, Lauf. Rows
without a number (data_10_3.csv ends in empty cells) are left out; every number
is copied as text, unchanged.

    /usr/bin/python3 assemble.py [FOLDER]     # checks the table; --write writes it
"""

import csv
import pathlib
import re
import sys

HEADER = "t in s;Signal;T in °C;Lauf"


def runs(folder):
    pattern = re.compile(r"data_(\d+)_(\d+)\.csv")
    found = [(int(m[1]), int(m[2]), path) for path in folder.iterdir() if (m := pattern.fullmatch(path.name))]
    return sorted(found)


def table(folder):
    lines = [HEADER]
    for celsius, _, path in runs(folder):
        with path.open(newline="", encoding="utf-8") as file:
            rows = csv.reader(file)
            if next(rows)[:2] != ["Time", "Z"]:
                raise SystemExit(f"{path.name}: the header is not Time,Z")
            for row in rows:
                if row[0] and row[1]:
                    lines.append(f"{row[0]};{row[1]};{celsius};{path.stem}")
    return "\n".join(lines) + "\n"


def main():
    arguments = [a for a in sys.argv[1:] if a != "--write"]
    folder = pathlib.Path(arguments[0] if arguments else pathlib.Path(__file__).parent)
    target = folder / "kimetics-methanol.csv"
    text = table(folder)
    if "--write" in sys.argv:
        target.write_text(text, encoding="utf-8")
    elif target.read_text(encoding="utf-8") != text:
        raise SystemExit(f"{target} differs from the runs it is made of: write it anew with --write")


if __name__ == "__main__":
    main()
