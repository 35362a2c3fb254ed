#!/usr/bin/env python3
"""Generates the calculators' data files under dats/datfiles/atomdata/ from the plain sources in this folder.
Deterministic; uses only the standard library. Output is Windows-1252 with LF line ends.

  equations.txt       -> balequ.dat    (line list of unbalanced equations)
  constants.tsv       -> clcconst.dat  (records: value, English name, Norwegian name)
  named_formulas.tsv  -> enmolclc.dat, nomolclc.dat  (records: name on line 2, formula on line 6)

Run without arguments to rewrite the files, or with --check to fail when a committed file differs.
"""

import pathlib
import re
import sys
from collections import Counter

HERE = pathlib.Path(__file__).resolve().parent

sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE.parent))
import datagen  # noqa: E402
from datagen import SEPARATOR, DataError  # noqa: E402

LINE_LIMIT = 251        # longest line the 254-byte readers take whole, CR LF included
FORMULA_LIMIT = 77      # longest formula the parser reads
CONSTANT_LIMIT = 19     # longest value literal the evaluator reads
BALANCE_LIMIT = 10      # largest coefficient the default balancing limits reach
NAMED_FORMULA_LINES = 9
NUMERIC_CHARGE = re.compile(r"([+-])(\d+)$")
PHASE_TAGGED = re.compile(r"(\S+)(\((?:s|l|g|aq)\))")
WRITTEN_COEFFICIENT = re.compile(r"(\d*)(.+)")


# Formulas as the balancer and the parser read them, enough to count atoms: element symbols with counts,
# groups in () or [] with multipliers, hydrate parts after '*', an amount prefix, a final charge, a phase tag.
TOKEN = re.compile(r"([A-Z][a-z]?)(\d*)|([(\[])|([)\]])(\d*)")


def count_atoms(formula):
    stack = [Counter()]
    position = 0
    while position < len(formula):
        match = TOKEN.match(formula, position)
        if not match:
            raise DataError(f"cannot count atoms of {formula!r}")
        element, count, opening, closing, multiplier = match.groups()
        if element:
            stack[-1][element] += int(count or 1)
        elif opening:
            stack.append(Counter())
        else:
            group = stack.pop()
            for key in group:
                stack[-1][key] += group[key] * int(multiplier or 1)
        position = match.end()
    if len(stack) != 1:
        raise DataError(f"unbalanced brackets in {formula!r}")
    return stack[0]


def species_atoms(species):
    """Atom counts and charge of one species, its amount prefix and phase tag left out."""
    text = re.sub(r"\((g|l|s|aq)\)$", "", species)
    text = text.split(",")[-1]
    text = re.sub(r"^\d+(\.\d+)?[gm]", "", text)
    charge_match = re.search(r"[+-]+$", text)
    charge = 0
    if charge_match:
        signs = charge_match.group()
        charge = signs.count("+") - signs.count("-")
        text = text[: charge_match.start()]
    atoms = Counter()
    for part in text.split("*"):
        multiplier = re.match(r"\d*", part).group()
        part_atoms = count_atoms(part[len(multiplier):])
        for key in part_atoms:
            atoms[key] += part_atoms[key] * int(multiplier or 1)
    atoms["charge"] = charge
    return atoms


def balance_totals(sides, numbers, atoms=species_atoms):
    """What the coefficients leave unbalanced, per element and for the charge; `atoms` counts one species."""
    totals = Counter()
    coefficients = iter(numbers)
    for sign, side in ((1, sides[0]), (-1, sides[1])):
        for species in side:
            coefficient = next(coefficients)
            for key, count in atoms(species).items():
                totals[key] += sign * coefficient * count
    return {key: value for key, value in totals.items() if value}


def written_coefficients(sides):
    """The species of each side without the coefficients written in front of them, and those coefficients in
    order (no number counts 1): [["2H2", "O2"], ["2H2O"]] gives [["H2", "O2"], ["H2O"]] and [2, 1, 2]."""
    species, numbers = [], []
    for side in sides:
        species.append([])
        for term in side:
            number, name = WRITTEN_COEFFICIENT.fullmatch(term).groups()
            species[-1].append(name)
            numbers.append(int(number or 1))
    return species, numbers


def sign_charge(species):
    """"Fe+3(aq)" as "Fe+++(aq)": a numeric charge written as signs, the form species_atoms reads."""
    match = PHASE_TAGGED.fullmatch(species)
    formula, tag = (match.group(1), match.group(2)) if match else (species, "")
    charge = NUMERIC_CHARGE.search(formula)
    if charge:
        formula = formula[: charge.start()] + charge.group(1) * int(charge.group(2))
    return formula + tag


def equation_rows(path):
    """(line number, equation, coefficients) of each "A + B > C | 1 1 2" line of a source."""
    for number, raw in datagen.source_lines(path):
        parts = [part.strip() for part in raw.split("|")]
        if len(parts) != 2:
            raise DataError(f"{path.name} line {number}: expected 2 columns")
        yield number, parts[0], parts[1]


def balanced_sides(where, equation, coefficients, atoms=species_atoms):
    """The species of each side of "A + B > C", once the coefficients ("1 1 2") match them in number, stay
    within the default balancing limits and balance every element and the charge; `atoms` counts one species."""
    sides = [side.split(" + ") for side in equation.split(" > ")]
    numbers = [int(c) for c in coefficients.split()]
    if len(sides) != 2 or len(numbers) != len(sides[0]) + len(sides[1]):
        raise DataError(f"{where}: sides or coefficients do not match")
    if max(numbers) > BALANCE_LIMIT:
        raise DataError(f"{where}: a coefficient above {BALANCE_LIMIT}")
    unbalanced = balance_totals(sides, numbers, atoms)
    if unbalanced:
        raise DataError(f"{where} does not balance: {unbalanced}")
    return sides


def equation_line(sides):
    """The equation as the line lists hold it: "A+B>C"."""
    return ">".join("+".join(side) for side in sides)


def balequ_lines():
    lines = []
    for _, equation, coefficients in equation_rows(HERE / "equations.txt"):
        lines.append(equation_line(balanced_sides(repr(equation), equation, coefficients)))
    return lines


def clcconst_lines():
    lines = [SEPARATOR]
    for value, english, norwegian in datagen.source_rows(HERE / "constants.tsv", 3):
        if len(value) > CONSTANT_LIMIT or not re.fullmatch(r"\d+(\.\d+)?(E-?\d+)?", value):
            raise DataError(f"constant {value!r}: not a plain number of at most {CONSTANT_LIMIT} characters")
        lines += [value, english, norwegian, SEPARATOR]
    return lines


def named_formula_lines(name_column):
    lines = [SEPARATOR]
    names = set()
    for row in datagen.source_rows(HERE / "named_formulas.tsv", 3):
        formula, name = row[0], row[name_column]
        if name.casefold() in names:
            raise DataError(f"name {name!r} appears twice (letter case ignored)")
        names.add(name.casefold())
        if len(formula) > FORMULA_LIMIT:
            raise DataError(f"formula {formula!r} is longer than {FORMULA_LIMIT} characters")
        species_atoms(formula)
        record = [""] * NAMED_FORMULA_LINES
        record[1], record[5] = name, formula
        lines += record + [SEPARATOR]
    return lines


def outputs():
    files = {
        "balequ.dat": balequ_lines(),
        "clcconst.dat": clcconst_lines(),
        "enmolclc.dat": named_formula_lines(1),
        "nomolclc.dat": named_formula_lines(2),
    }
    return {name: datagen.checked_encoded(name, lines, LINE_LIMIT) for name, lines in files.items()}


if __name__ == "__main__":
    sys.exit(datagen.main(sys.argv, "tools/calc_data/generate.py", outputs))
