#!/usr/bin/env python3
"""Generates dats/datfiles/atomdata/redox.dat from half_cells.tsv in this folder.
Deterministic; uses only the standard library. Output is Windows-1252 with LF line ends.

  half_cells.tsv -> redox.dat  (records: half reaction, English comment, Norwegian comment, four empty lines,
                                E0 in volts, "25")

Before writing, every half cell is checked: a reduction "A + ne- > B" with one " > ", elements and charge
balanced by the coefficients written (the electron "e-" counting as charge -1), E0 a plain number within
-3.1..3.0 V, line limits (the electrochemistry rows read 93 characters of line 1) and keys unique ignoring case.

Run without arguments to rewrite the file, or with --check to fail when the committed file differs.
"""

import pathlib
import re
import sys
from collections import Counter

HERE = pathlib.Path(__file__).resolve().parent

SEPARATOR = "\\"
EQUATION_LIMIT = 93   # what the electrochemistry dialog reads of a row
LINE_LIMIT = 251      # the 254-byte readers, CR LF included
LOWEST_POTENTIAL, HIGHEST_POTENTIAL = -3.1, 3.0
NUMBER = re.compile(r"-?\d+(\.\d+)?")
COEFFICIENT = re.compile(r"(\d*)(.+)")
NUMERIC_CHARGE = re.compile(r"([+-])(\d+)$")


# The calculators' generator: atom counting and the write-or-check step.
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE.parent))
from calc_data import generate as CALC_DATA  # noqa: E402


class DataError(Exception):
    pass


def species_atoms(species):
    """Atoms and charge of one species without its coefficient; "e-" is a charge alone."""
    if species == "e-":
        return Counter({"charge": -1})
    charge = NUMERIC_CHARGE.search(species)
    if charge:
        species = species[: charge.start()] + charge.group(1) * int(charge.group(2))
    return CALC_DATA.species_atoms(species)


def check_balance(equation):
    sides = [side.split(" + ") for side in equation.split(" > ")]
    if len(sides) != 2:
        raise DataError(f"{equation!r}: not one ' > '")
    if not any(term.endswith("e-") and COEFFICIENT.fullmatch(term).group(2) == "e-" for term in sides[0]):
        raise DataError(f"{equation!r}: no electrons on the left, not a reduction")
    totals = Counter()
    for sign, side in ((1, sides[0]), (-1, sides[1])):
        for term in side:
            coefficient, species = COEFFICIENT.fullmatch(term).groups()
            for key, count in species_atoms(species).items():
                totals[key] += sign * int(coefficient or 1) * count
    unbalanced = {key: value for key, value in totals.items() if value}
    if unbalanced:
        raise DataError(f"{equation!r} does not balance: {unbalanced}")


def read_half_cells():
    cells = []
    seen = set()
    for number, raw in enumerate((HERE / "half_cells.tsv").read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.startswith("#"):
            continue
        columns = raw.split("\t")
        if len(columns) != 4:
            raise DataError(f"half_cells.tsv line {number}: expected 4 columns")
        equation, potential, english, norwegian = columns
        if len(equation.encode("cp1252")) > EQUATION_LIMIT:
            raise DataError(f"{equation!r}: longer than {EQUATION_LIMIT} characters")
        if equation.casefold() in seen:
            raise DataError(f"{equation!r} appears twice (letter case ignored)")
        seen.add(equation.casefold())
        check_balance(equation)
        if not NUMBER.fullmatch(potential) or not LOWEST_POTENTIAL <= float(potential) <= HIGHEST_POTENTIAL:
            raise DataError(f"{equation!r}: E0 {potential!r} is no plain number within the range")
        cells.append((equation, english, norwegian, potential))
    return cells


def redox_lines(cells):
    lines = [SEPARATOR]
    for equation, english, norwegian, potential in cells:
        lines += [equation, english, norwegian, "", "", "", "", potential, "25", SEPARATOR]
    return lines


def encoded(lines):
    for number, line in enumerate(lines, 1):
        if len(line.encode("cp1252")) > LINE_LIMIT:
            raise DataError(f"redox.dat line {number}: longer than {LINE_LIMIT} bytes")
        if line != SEPARATOR and line.startswith(SEPARATOR):
            raise DataError(f"redox.dat line {number}: data line begins with a backslash")
    return "".join(line + "\n" for line in lines).encode("cp1252")


def main(argv):
    check = argv[1:] == ["--check"]
    try:
        files = {"redox.dat": encoded(redox_lines(read_half_cells()))}
    except DataError as error:
        print(f"tools/redox_data: {error}", file=sys.stderr)
        return 1
    return CALC_DATA.write_or_check(files, check, "tools/redox_data/generate.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
