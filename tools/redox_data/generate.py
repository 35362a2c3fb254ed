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

EQUATION_LIMIT = 93   # what the electrochemistry dialog reads of a row
LINE_LIMIT = 251      # the 254-byte readers, CR LF included
LOWEST_POTENTIAL, HIGHEST_POTENTIAL = -3.1, 3.0
NUMBER = re.compile(r"-?\d+(\.\d+)?")

# The shared generator steps, and the calculators' generator for atom counting.
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE.parent))
import datagen  # noqa: E402
from calc_data import generate as CALC_DATA  # noqa: E402
from datagen import SEPARATOR, DataError  # noqa: E402


def species_atoms(species):
    """Atoms and charge of one species without its coefficient; "e-" is a charge alone."""
    if species == "e-":
        return Counter({"charge": -1})
    return CALC_DATA.species_atoms(CALC_DATA.sign_charge(species))


def check_balance(equation):
    sides = [side.split(" + ") for side in equation.split(" > ")]
    if len(sides) != 2:
        raise DataError(f"{equation!r}: not one ' > '")
    species, numbers = CALC_DATA.written_coefficients(sides)
    if "e-" not in species[0]:
        raise DataError(f"{equation!r}: no electrons on the left, not a reduction")
    unbalanced = CALC_DATA.balance_totals(species, numbers, species_atoms)
    if unbalanced:
        raise DataError(f"{equation!r} does not balance: {unbalanced}")


def read_half_cells():
    cells = []
    seen = set()
    for equation, potential, english, norwegian in datagen.source_rows(HERE / "half_cells.tsv", 4):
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


def outputs():
    return {"redox.dat": datagen.checked_encoded("redox.dat", redox_lines(read_half_cells()), LINE_LIMIT)}


if __name__ == "__main__":
    sys.exit(datagen.main(sys.argv, "tools/redox_data/generate.py", outputs))
