#!/usr/bin/env python3
"""Generates the solubility and acid/base data files under dats/datfiles/atomdata/ from the plain sources in this
folder. Deterministic; uses only the standard library. Output is Windows-1252 with LF line ends.

  salts.tsv  -> solprod.dat  (records: formula, English name, Norwegian name, "", crystal water, cation, anion,
                              Ksp, "25")
  acids.tsv  -> acconst.dat  (records: formula, English name, Norwegian name, "", "", "H3O+" or "OH-",
                              conjugate, Ka or Kb, "25")

The sources name where their values come from. Before writing, every record is checked: field lengths, unique
formulas (letter case ignored, as the editors' duplicate check), plain numbers in range, and a dissociation that
balances in elements and charge with the coefficients as written (the editors refuse any other).

Run without arguments to rewrite the files, or with --check to fail when a committed file differs.
"""

import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent

SEPARATOR = "\\"
FIELD_LIMIT = 35        # formula, species and numbers as the editors store them
NAME_LIMIT = 251        # longest line the 254-byte readers take whole, CR LF included
TEMPERATURE = "25"
KSP_RANGE = (1e-55, 1.0)
K_RANGE = (1e-16, 1e2)
BALANCE_LIMIT = 10      # largest coefficient the default balancing limits reach
NUMBER = re.compile(r"\d+(\.\d+)?(E-?\d+)?")
COEFFICIENT = re.compile(r"^(\d*)(.*)$")
NUMERIC_CHARGE = re.compile(r"([+-])(\d+)$")
WATER_IONS = ("H3O+", "OH-")


# The calculators' generator: atom counting and the write-or-check step.
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE.parent))
from calc_data import generate as CALC_DATA  # noqa: E402


class DataError(Exception):
    pass


def rows(name, columns):
    result = []
    for number, raw in enumerate((HERE / name).read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.startswith("#"):
            continue
        cells = raw.split("\t")
        if len(cells) != columns:
            raise DataError(f"{name} line {number}: expected {columns} columns")
        result.append(cells)
    return result


def split_coefficient(species):
    """"2Ag+" as (2, "Ag+"); no number counts 1."""
    number, rest = COEFFICIENT.match(species).groups()
    return int(number or 1), rest


def atoms(species):
    """Atom counts and charge of a species in the program's notation ("Fe+3" is read as "Fe+++")."""
    charge = NUMERIC_CHARGE.search(species)
    if charge:
        species = species[: charge.start()] + charge.group(1) * int(charge.group(2))
    return CALC_DATA.species_atoms(species)


def check_balance(key, left, right):
    """`left` and `right`: the species of each side with their written coefficients."""
    totals = {}
    for sign, side in ((1, left), (-1, right)):
        for species in side:
            coefficient, formula = split_coefficient(species)
            if coefficient > BALANCE_LIMIT:
                raise DataError(f"{key}: coefficient above {BALANCE_LIMIT}")
            for element, count in atoms(formula).items():
                totals[element] = totals.get(element, 0) + sign * coefficient * count
    unbalanced = {element: count for element, count in totals.items() if count}
    if unbalanced:
        raise DataError(f"{key}: the dissociation does not balance: {unbalanced}")


def check_number(key, value, low, high):
    if not NUMBER.fullmatch(value) or not low <= float(value) <= high:
        raise DataError(f"{key}: {value!r} is no plain number in {low:g}..{high:g}")


def check_fields(key, short_fields, names):
    for field in short_fields:
        if len(field.encode("cp1252")) > FIELD_LIMIT:
            raise DataError(f"{key}: {field!r} is longer than {FIELD_LIMIT} characters")
    for name in names:
        if not name or len(name.encode("cp1252")) > NAME_LIMIT:
            raise DataError(f"{key}: name {name!r} empty or too long")


def check_unique(keys):
    seen = set()
    for key in keys:
        if key.casefold() in seen:
            raise DataError(f"formula {key!r} appears twice (letter case ignored)")
        seen.add(key.casefold())


def solprod_lines():
    lines = [SEPARATOR]
    records = rows("salts.tsv", 7)
    check_unique(row[0] for row in records)
    for formula, english, norwegian, water, cation, anion, ksp in records:
        check_fields(formula, (formula, water, cation, anion, ksp), (english, norwegian))
        check_number(formula, ksp, *KSP_RANGE)
        check_balance(formula, [formula], [cation, anion] + ([water] if water else []))
        lines += [formula, english, norwegian, "", water, cation, anion, ksp, TEMPERATURE, SEPARATOR]
    return lines


def acconst_lines():
    lines = [SEPARATOR]
    records = rows("acids.tsv", 6)
    check_unique(row[0] for row in records)
    for formula, english, norwegian, ion, conjugate, k in records:
        check_fields(formula, (formula + "+H2O", ion, conjugate, k), (english, norwegian))
        if ion not in WATER_IONS:
            raise DataError(f"{formula}: {ion!r} is neither H3O+ nor OH-")
        check_number(formula, k, *K_RANGE)
        check_balance(formula, [formula, "H2O"], [conjugate, ion])
        lines += [formula, english, norwegian, "", "", ion, conjugate, k, TEMPERATURE, SEPARATOR]
    return lines


def encoded(name, lines):
    for number, line in enumerate(lines, 1):
        if len(line.encode("cp1252")) > NAME_LIMIT:
            raise DataError(f"{name} line {number}: longer than {NAME_LIMIT} bytes")
        if line != SEPARATOR and line.startswith(SEPARATOR):
            raise DataError(f"{name} line {number}: data line begins with a backslash")
    return "".join(line + "\n" for line in lines).encode("cp1252")


def main(argv):
    check = argv[1:] == ["--check"]
    try:
        files = {"solprod.dat": encoded("solprod.dat", solprod_lines()),
                 "acconst.dat": encoded("acconst.dat", acconst_lines())}
    except DataError as error:
        print(f"tools/solubility_acid_data: {error}", file=sys.stderr)
        return 1
    return CALC_DATA.write_or_check(files, check, "tools/solubility_acid_data/generate.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
