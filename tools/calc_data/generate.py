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
OUTPUT = HERE.parent.parent / "dats" / "datfiles" / "atomdata"

SEPARATOR = "\\"
LINE_LIMIT = 251        # longest line the 254-byte readers take whole, CR LF included
FORMULA_LIMIT = 77      # longest formula the parser reads
CONSTANT_LIMIT = 19     # longest value literal the evaluator reads
BALANCE_LIMIT = 10      # largest coefficient the default balancing limits reach
NAMED_FORMULA_LINES = 9


def source_rows(name, columns):
    """Rows of a source file, split at tabs (or at " | " for one-column-pair files); comments skipped."""
    rows = []
    for number, raw in enumerate((HERE / name).read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.startswith("#"):
            continue
        row = raw.split("\t") if columns > 2 else [part.strip() for part in raw.split("|")]
        if len(row) != columns:
            raise ValueError(f"{name} line {number}: expected {columns} columns")
        rows.append(row)
    return rows


# Formulas as the balancer and the parser read them, enough to count atoms: element symbols with counts,
# groups in () or [] with multipliers, hydrate parts after '*', an amount prefix, a final charge, a phase tag.
TOKEN = re.compile(r"([A-Z][a-z]?)(\d*)|([(\[])|([)\]])(\d*)")


def count_atoms(formula):
    stack = [Counter()]
    position = 0
    while position < len(formula):
        match = TOKEN.match(formula, position)
        if not match:
            raise ValueError(f"cannot count atoms of {formula!r}")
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
        raise ValueError(f"unbalanced brackets in {formula!r}")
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


def balance_totals(sides, numbers):
    """What the coefficients leave unbalanced, per element and for the charge."""
    totals = Counter()
    coefficients = iter(numbers)
    for sign, side in ((1, sides[0]), (-1, sides[1])):
        for species in side:
            coefficient = next(coefficients)
            for key, count in species_atoms(species).items():
                totals[key] += sign * coefficient * count
    return {key: value for key, value in totals.items() if value}


def balequ_lines():
    lines = []
    for equation, coefficients in source_rows("equations.txt", 2):
        sides = [side.split(" + ") for side in equation.split(" > ")]
        numbers = [int(c) for c in coefficients.split()]
        if len(sides) != 2 or len(numbers) != len(sides[0]) + len(sides[1]):
            raise ValueError(f"{equation!r}: sides or coefficients do not match")
        if max(numbers) > BALANCE_LIMIT:
            raise ValueError(f"{equation!r}: a coefficient above {BALANCE_LIMIT}")
        unbalanced = balance_totals(sides, numbers)
        if unbalanced:
            raise ValueError(f"{equation!r} does not balance: {unbalanced}")
        lines.append(">".join("+".join(side) for side in sides))
    return lines


def clcconst_lines():
    lines = [SEPARATOR]
    for value, english, norwegian in source_rows("constants.tsv", 3):
        if len(value) > CONSTANT_LIMIT or not re.fullmatch(r"\d+(\.\d+)?(E-?\d+)?", value):
            raise ValueError(f"constant {value!r}: not a plain number of at most {CONSTANT_LIMIT} characters")
        lines += [value, english, norwegian, SEPARATOR]
    return lines


def named_formula_lines(name_column):
    lines = [SEPARATOR]
    names = set()
    for row in source_rows("named_formulas.tsv", 3):
        formula, name = row[0], row[name_column]
        if name.casefold() in names:
            raise ValueError(f"name {name!r} appears twice (letter case ignored)")
        names.add(name.casefold())
        if len(formula) > FORMULA_LIMIT:
            raise ValueError(f"formula {formula!r} is longer than {FORMULA_LIMIT} characters")
        species_atoms(formula)
        record = [""] * NAMED_FORMULA_LINES
        record[1], record[5] = name, formula
        lines += record + [SEPARATOR]
    return lines


def encoded(name, lines):
    for number, line in enumerate(lines, 1):
        if len(line.encode("cp1252")) > LINE_LIMIT:
            raise ValueError(f"{name} line {number}: longer than {LINE_LIMIT} bytes")
        if line != SEPARATOR and line.startswith(SEPARATOR):
            raise ValueError(f"{name} line {number}: data line begins with a backslash")
    return "".join(line + "\n" for line in lines).encode("cp1252")


def outputs():
    return {
        "balequ.dat": balequ_lines(),
        "clcconst.dat": clcconst_lines(),
        "enmolclc.dat": named_formula_lines(1),
        "nomolclc.dat": named_formula_lines(2),
    }


def write_or_check(files, check, generator, root=OUTPUT):
    """Writes each {name: bytes} under root, or with check only reports the files that differ."""
    stale = []
    for name, content in files.items():
        target = root / name
        if check:
            if not target.exists() or target.read_bytes() != content:
                stale.append(name)
        else:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(content)
    if stale:
        print(f"out of date, run {generator}: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


def main(argv):
    files = {name: encoded(name, lines) for name, lines in outputs().items()}
    return write_or_check(files, argv[1:] == ["--check"], "tools/calc_data/generate.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
