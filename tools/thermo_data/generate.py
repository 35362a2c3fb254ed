#!/usr/bin/env python3
"""Generates the thermochemistry data files under dats/datfiles/atomdata/ from the plain sources in this folder.
Deterministic; uses only the standard library. Output is Windows-1252 with LF line ends.

  species.tsv    -> thermody.dat  (records: key, English name, Norwegian name, "1", dHf, dGf, S, Cp)
  equations.txt  -> thermequ.dat  (line list of unbalanced equations with phase tags)

Before writing, every record is checked: key with a phase tag, numbers, line lengths, unique keys and names,
a standard-state record for each element used, S > 0 outside solution, and dGf = dHf - T dSf within 0.5 kJ/mol,
with dSf from the element records (ions on the H+(aq) = 0 scale). Every equation must balance with its
coefficients and use only species that have a record.

Run without arguments to rewrite the files, or with --check to fail when a committed file differs.
"""

import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent

RECORD_LINE_LIMIT = 117  # the balancer reads 119 characters of a line, CR LF included
LIST_LINE_LIMIT = 251    # the equation list's readers take 253
TEMPERATURE = 298.15
GIBBS_TOLERANCE = 0.5    # kJ/mol
NUMBER = re.compile(r"-?\d+(\.\d*)?")

# The shared generator steps, and the calculators' generator for atom counting and equation checks.
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE.parent))
import datagen  # noqa: E402
from calc_data import generate as CALC_DATA  # noqa: E402
from datagen import SEPARATOR, DataError  # noqa: E402


def species_atoms(species):
    return CALC_DATA.species_atoms(CALC_DATA.sign_charge(species))


def read_species():
    records = []
    for cells in datagen.source_rows(HERE / "species.tsv", 7):
        key, english, norwegian, enthalpy, gibbs, entropy, heat_capacity = cells
        if not CALC_DATA.PHASE_TAGGED.fullmatch(key):
            raise DataError(f"{key!r}: no phase tag, or blanks in the key")
        for value in (enthalpy, gibbs, entropy, heat_capacity):
            if value and not NUMBER.fullmatch(value):
                raise DataError(f"{key}: {value!r} is no plain number")
        if not (enthalpy and gibbs and entropy):
            raise DataError(f"{key}: enthalpy, Gibbs energy and entropy are required")
        records.append({"key": key, "english": english, "norwegian": norwegian, "enthalpy": enthalpy,
                        "gibbs": gibbs, "entropy": entropy, "heat_capacity": heat_capacity,
                        "atoms": species_atoms(key)})
    return records


def check_unique(records, field):
    seen = set()
    for record in records:
        value = record[field].casefold()
        if value in seen:
            raise DataError(f"{field} {record[field]!r} appears twice (letter case ignored)")
        seen.add(value)


def element_entropies(records):
    """Entropy per atom of each element's standard state: the neutral one-element records with dHf = dGf = 0."""
    entropies = {}
    for record in records:
        atoms = {k: v for k, v in record["atoms"].items() if k != "charge"}
        if record["atoms"]["charge"] or len(atoms) != 1:
            continue
        if float(record["enthalpy"]) == 0 and float(record["gibbs"]) == 0:
            (element, count), = atoms.items()
            if element in entropies:
                raise DataError(f"{record['key']}: a second standard state of {element}")
            entropies[element] = float(record["entropy"]) / count
    return entropies


def check_thermodynamics(records):
    entropies = element_entropies(records)
    for record in records:
        key = record["key"]
        entropy = float(record["entropy"])
        if entropy <= 0 and not key.endswith("(aq)"):
            raise DataError(f"{key}: entropy not above 0")
        charge = record["atoms"]["charge"]
        formation_entropy = entropy + charge * entropies["H"]  # z/2 H2(g) takes part in forming an ion
        for element, count in record["atoms"].items():
            if element == "charge":
                continue
            if element not in entropies:
                raise DataError(f"{key}: no standard-state record of {element}")
            formation_entropy -= count * entropies[element]
        expected = float(record["enthalpy"]) - TEMPERATURE * formation_entropy / 1000
        if abs(float(record["gibbs"]) - expected) > GIBBS_TOLERANCE:
            raise DataError(f"{key}: Gibbs energy {record['gibbs']} but enthalpy and entropies give {expected:.2f}")


def thermody_lines(records):
    lines = [SEPARATOR]
    for record in records:
        lines += ["", record["key"], record["english"], record["norwegian"], "1", record["enthalpy"],
                  record["gibbs"], record["entropy"], record["heat_capacity"], SEPARATOR]
    return lines


def thermequ_lines(keys):
    lines = []
    for number, equation, coefficients in CALC_DATA.equation_rows(HERE / "equations.txt"):
        where = f"equations.txt line {number}"
        sides = CALC_DATA.balanced_sides(where, equation, coefficients, species_atoms)
        for species in sides[0] + sides[1]:
            if species not in keys:
                raise DataError(f"{where}: no record of {species}")
        lines.append(CALC_DATA.equation_line(sides))
    return lines


def outputs():
    records = read_species()
    for field in ("key", "english", "norwegian"):
        check_unique(records, field)
    check_thermodynamics(records)
    keys = {record["key"] for record in records}
    return {
        "thermody.dat": datagen.checked_encoded("thermody.dat", thermody_lines(records), RECORD_LINE_LIMIT),
        "thermequ.dat": datagen.checked_encoded("thermequ.dat", thermequ_lines(keys), LIST_LINE_LIMIT),
    }


if __name__ == "__main__":
    sys.exit(datagen.main(sys.argv, "tools/thermo_data/generate.py", outputs))
