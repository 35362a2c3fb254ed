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

FIELD_LIMIT = 35        # formula, species and numbers as the editors store them
NAME_LIMIT = 251        # longest line the 254-byte readers take whole, CR LF included
TEMPERATURE = "25"
KSP_RANGE = (1e-55, 1.0)
K_RANGE = (1e-16, 1e2)
NUMBER = re.compile(r"\d+(\.\d+)?(E-?\d+)?")
WATER_IONS = ("H3O+", "OH-")

# The shared generator steps, and the calculators' generator for atom counting.
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE.parent))
import datagen  # noqa: E402
from calc_data import generate as CALC_DATA  # noqa: E402
from datagen import SEPARATOR, DataError  # noqa: E402


def atoms(species):
    """Atom counts and charge of a species in the program's notation ("Fe+3" is read as "Fe+++")."""
    return CALC_DATA.species_atoms(CALC_DATA.sign_charge(species))


def check_balance(key, left, right):
    """`left` and `right`: the species of each side with their written coefficients."""
    species, numbers = CALC_DATA.written_coefficients([left, right])
    if max(numbers) > CALC_DATA.BALANCE_LIMIT:
        raise DataError(f"{key}: coefficient above {CALC_DATA.BALANCE_LIMIT}")
    unbalanced = CALC_DATA.balance_totals(species, numbers, atoms)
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
    records = datagen.source_rows(HERE / "salts.tsv", 7)
    check_unique(row[0] for row in records)
    for formula, english, norwegian, water, cation, anion, ksp in records:
        check_fields(formula, (formula, water, cation, anion, ksp), (english, norwegian))
        check_number(formula, ksp, *KSP_RANGE)
        check_balance(formula, [formula], [cation, anion] + ([water] if water else []))
        lines += [formula, english, norwegian, "", water, cation, anion, ksp, TEMPERATURE, SEPARATOR]
    return lines


def acconst_lines():
    lines = [SEPARATOR]
    records = datagen.source_rows(HERE / "acids.tsv", 6)
    check_unique(row[0] for row in records)
    for formula, english, norwegian, ion, conjugate, k in records:
        check_fields(formula, (formula + "+H2O", ion, conjugate, k), (english, norwegian))
        if ion not in WATER_IONS:
            raise DataError(f"{formula}: {ion!r} is neither H3O+ nor OH-")
        check_number(formula, k, *K_RANGE)
        check_balance(formula, [formula, "H2O"], [conjugate, ion])
        lines += [formula, english, norwegian, "", "", ion, conjugate, k, TEMPERATURE, SEPARATOR]
    return lines


def outputs():
    return {"solprod.dat": datagen.checked_encoded("solprod.dat", solprod_lines(), NAME_LIMIT),
            "acconst.dat": datagen.checked_encoded("acconst.dat", acconst_lines(), NAME_LIMIT)}


if __name__ == "__main__":
    sys.exit(datagen.main(sys.argv, "tools/solubility_acid_data/generate.py", outputs))
