#!/usr/bin/env python3
"""Writes chemcore/element_tables_data.cpp from the CSV tables beside this script.

names.csv          z, symbol, table name, English name (only where it differs), atomic weight
properties.csv     physical properties; an empty cell means "no value"
isotopes.csv       z, symbol, mass number, abundance (percent), mass (u), one row per stable isotope
configurations.csv z, ground-state electron configuration

Run without arguments to rewrite the file, or with --check to fail when the
committed file differs from what the tables give.

Sources of the values filled in where the program's own list had none (README.md has the rest):
  Kr, Xe electronegativity 3.00, 2.60   Pauling scale (Allred 1961, as in the CRC Handbook of Chemistry and
                                        Physics); the history texts describe KrF2 and the xenon fluorides
  Kr, Xe oxidation states 2; 8 6 4 2    KrF2; XeO4/XeO6(4-), XeF6/XeO3, XeF4, XeF2 (Greenwood & Earnshaw,
                                        Chemistry of the Elements, ch. 18)
  He covalent radius 0.32 A             the same chart compilation as Ne-Xe (0.71, 0.98, 1.12, 1.31 A) in place
                                        of the outdated 0.93 A
  Cf, Es melting point 900, 860 C       CRC Handbook of Chemistry and Physics (Haire and Baybarz, 1979)
  Cf, Es density 15.1, 8.84 g/cm3       CRC Handbook; Haire and Baybarz (1979) for einsteinium
  Cf, Es crystal structure              double hexagonal close-packed alpha-Cf (hexagonal), fcc einsteinium
                                        metal (Haire and Baybarz, 1979)
"""

import csv
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
OUTPUT = HERE.parent.parent / "chemcore" / "element_tables_data.cpp"

ELEMENT_COUNT = 103
ISOTOPE_SLOTS = 10
OXIDATION_SLOTS = 8
MAX_OXIDATION_STATES = 5

# Property columns in record order with the marker written for an empty cell.
FLOAT_COLUMNS_BEFORE_STATES = [
    ("melting_point", "-999"),
    ("boiling_point", "-999"),
    ("density", "-1"),
    ("electronegativity", "-1"),
]
FLOAT_COLUMNS_AFTER_STATES = [
    ("covalent_radius", "-1"),
    ("atomic_radius", "-1"),
    ("atomic_volume", "-1"),
    ("ionisation_potential", "-1"),
    ("specific_heat", "-1"),
    ("heat_of_vaporisation", "-1"),
    ("heat_of_fusion", "-1"),
    ("electrical_conductivity", "-1"),
    ("thermal_conductivity", None),  # always given
]
ACID_BASE_CODES = {3, 4, 5, 6, 7, 8}
CRYSTAL_CODES = set(range(1, 9))
NO_CODE = 255


class DataError(Exception):
    pass


def read_csv(name):
    with open(HERE / name, encoding="utf-8", newline="") as handle:
        return list(csv.DictReader(handle))


def by_atomic_number(rows, name):
    table = {}
    for row in rows:
        z = int(row["z"])
        if z in table:
            raise DataError(f"{name}: Z {z} twice")
        table[z] = row
    if sorted(table) != list(range(1, ELEMENT_COUNT + 1)):
        raise DataError(f"{name}: needs exactly one row for each Z 1-{ELEMENT_COUNT}")
    return table


def c_string(text):
    """C++ literal of a text in Windows-1252, non-ASCII bytes as \\xNN escapes."""
    out = ['"']
    previous_was_escape = False
    for byte in text.encode("cp1252"):
        char = chr(byte)
        if byte >= 0x80 or byte < 0x20:
            out.append(f"\\x{byte:02X}")
            previous_was_escape = True
            continue
        if previous_was_escape and char in "0123456789abcdefABCDEF":
            out.append('" "')  # a hex digit would extend the escape
        if char in '"\\':
            out.append("\\")
        out.append(char)
        previous_was_escape = False
    out.append('"')
    return "".join(out)


def c_float(text, where):
    text = text.strip()
    try:
        value = float(text)
    except ValueError:
        raise DataError(f"{where}: not a number: {text!r}") from None
    if value != value or value in (float("inf"), float("-inf")):
        raise DataError(f"{where}: not finite")
    literal = text
    if not any(c in literal for c in ".eE"):
        literal += ".0"
    elif literal.endswith("."):
        literal += "0"
    return literal + "f"


def c_code(text, allowed, where):
    if not text.strip():
        return str(NO_CODE)
    code = int(text)
    if code not in allowed:
        raise DataError(f"{where}: code {code} not allowed")
    return str(code)


def oxidation_states(text, where):
    states = [int(s) for s in text.split()]
    if len(states) > MAX_OXIDATION_STATES:
        raise DataError(f"{where}: more than {MAX_OXIDATION_STATES} oxidation states")
    if len(set(states)) != len(states) or 0 in states:
        raise DataError(f"{where}: repeated or zero oxidation state")
    states += [0] * (OXIDATION_SLOTS - len(states))
    return "{" + ", ".join(str(s) for s in states) + "}"


def float_cells(row, columns, z):
    cells = []
    for column, marker in columns:
        text = row[column].strip()
        if not text:
            if marker is None:
                raise DataError(f"Z {z}: {column} must be given")
            text = marker
        cells.append(c_float(text, f"Z {z} {column}"))
    return cells


def element_row(z, names, properties):
    if properties["symbol"] != names["symbol"]:
        raise DataError(f"Z {z}: symbol differs between names.csv and properties.csv")
    cells = [c_string(names["name"]), c_string(names["symbol"]), str(z),
             c_float(names["atomic_weight"], f"Z {z} atomic_weight")]
    cells += float_cells(properties, FLOAT_COLUMNS_BEFORE_STATES, z)
    cells.append(oxidation_states(properties["oxidation_states"], f"Z {z}"))
    cells += float_cells(properties, FLOAT_COLUMNS_AFTER_STATES, z)
    cells.append(c_code(properties["acid_base"], ACID_BASE_CODES, f"Z {z} acid_base"))
    cells.append(c_code(properties["crystal"], CRYSTAL_CODES, f"Z {z} crystal"))
    return "  {" + ", ".join(cells) + "},"


def isotope_row(isotopes):
    # Slots by falling abundance, equal abundances by rising mass.
    ordered = sorted(isotopes, key=lambda r: (-float(r["abundance"]), float(r["mass"])))
    if len(ordered) > ISOTOPE_SLOTS:
        raise DataError(f"Z {ordered[0]['z']}: more than {ISOTOPE_SLOTS} isotopes")
    abundances = [c_float(r["abundance"], f"Z {r['z']} abundance") for r in ordered]
    masses = [c_float(r["mass"], f"Z {r['z']} mass") for r in ordered]
    for r in ordered:
        if int(float(r["mass"]) + 0.5) != int(r["mass_number"]):
            raise DataError(f"Z {r['z']}: mass {r['mass']} is not mass number {r['mass_number']}")
    padding = ["0.0f"] * (ISOTOPE_SLOTS - len(ordered))
    return (f"  {{{len(ordered)}, {{{', '.join(abundances + padding)}}},\n"
            f"   {{{', '.join(masses + padding)}}}}},")


def generate():
    names = by_atomic_number(read_csv("names.csv"), "names.csv")
    properties = by_atomic_number(read_csv("properties.csv"), "properties.csv")
    configurations = by_atomic_number(read_csv("configurations.csv"), "configurations.csv")
    isotopes = {z: [] for z in range(1, ELEMENT_COUNT + 1)}
    for row in read_csv("isotopes.csv"):
        z = int(row["z"])
        if z not in names or row["symbol"] != names[z]["symbol"]:
            raise DataError(f"isotopes.csv: {row['symbol']} is not element {z}")
        isotopes[z].append(row)

    lines = [
        "// Generated by tools/element_tables/generate.py from the tables beside it; do not edit.",
        '#include "chemcore/element_english_names.h"',
        '#include "chemcore/element_tables.h"',
        "",
        "const std::array<ElementRecord, kElementCount> ElementTable = {{",
    ]
    lines += [element_row(z, names[z], properties[z]) for z in range(1, ELEMENT_COUNT + 1)]
    lines += ["}};", "", "const std::array<IsotopeRecord, kElementCount> IsotopeTable = {{"]
    lines += [isotope_row(isotopes[z]) for z in range(1, ELEMENT_COUNT + 1)]
    lines += ["}};", "", "const std::array<ElectronConfigRecord, kElementCount> ElectronConfigTable = {{"]
    lines += [f"  {{{c_string(configurations[z]['configuration'])}}},"
              for z in range(1, ELEMENT_COUNT + 1)]
    lines += ["}};", "", "const std::array<const char*, kElementCount> EnglishElementNameTable = {"]
    lines += [f"  {c_string(names[z]['english_name']) if names[z]['english_name'] else 'nullptr'},"
              for z in range(1, ELEMENT_COUNT + 1)]
    lines += ["};", ""]
    return "\n".join(lines)


def main():
    try:
        text = generate()
    except DataError as error:
        sys.exit(f"generate.py: {error}")
    if sys.argv[1:] == ["--check"]:
        if OUTPUT.read_text(encoding="ascii") != text:
            sys.exit(f"generate.py: {OUTPUT} is out of date")
        return
    OUTPUT.write_text(text, encoding="ascii", newline="\n")


if __name__ == "__main__":
    main()
