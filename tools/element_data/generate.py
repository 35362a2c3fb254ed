#!/usr/bin/env python3
"""Generates the element data files under dats/datfiles/atomdef/ from the
plain sources in this folder.  Deterministic; uses only the standard library.

  history_en.txt, history_no.txt  -> egrstoff.dat, ngrstoff.dat
  nmr_isotopes.tsv                -> isotope.dat
  susceptibility.tsv              -> suscept.dat
  unstable_isotopes.tsv           -> uisotope.dat (scrambled)
  decay_chains.txt                -> decay.dat (scrambled)

Usage: generate.py [output folder]   (default: <repo>/dats/datfiles/atomdef)
       generate.py --check           (exit 1 when the committed files are stale)
"""
import csv
import filecmp
import math
import os
import sys
import tempfile

import scramble

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "..", "dats", "datfiles", "atomdef")
ELEMENT_COUNT = 103
SEPARATOR = "\\"

# Nuclear magneton / reduced Planck constant, rad/(T s) per nuclear magneton.
MU_N_OVER_HBAR = 5.0507837461e-27 / 1.054571817e-34
PROTON_MOMENT = 2.792847351
PROTON_SPIN = 0.5


def source_path(name):
    return os.path.join(HERE, name)


def data_lines(name):
    """Lines of a source file without comments and surrounding blank lines."""
    with open(source_path(name), encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if line.startswith("#"):
                continue
            yield line


def encode(text):
    return text.encode("cp1252")


# Longest line each reader takes whole (its buffer less line end and NUL).
HISTORY_LINE_LIMIT = 7895
RECORD_LINE_LIMIT = 251


def checked(name, lines, limit):
    for number, line in enumerate(lines, 1):
        if len(encode(line)) > limit:
            raise ValueError(f"{name} line {number}: longer than {limit} bytes")
        if line != SEPARATOR and line.startswith(SEPARATOR):
            raise ValueError(f"{name} line {number}: data line begins with a backslash")
        if line != line.rstrip(" "):
            raise ValueError(f"{name} line {number}: trailing blank")
    return lines


def write_file(folder, name, lines, limit=RECORD_LINE_LIMIT):
    checked(name, lines, limit)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(b"".join(encode(line) + b"\n" for line in lines))


def write_scrambled(folder, name, lines):
    checked(name, lines, RECORD_LINE_LIMIT)
    plain = b"".join(encode(line) + b"\n" for line in lines)
    stored = scramble.scramble_file(plain)
    if scramble.unscramble_file(stored) != plain:
        raise ValueError(f"{name}: scrambling does not round-trip")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(stored)


# ---------------------------------------------------------------- histories

def read_histories(name):
    """{Z: (symbol, name, paragraph)} from a history source."""
    entries = {}
    header = None
    words = []

    def finish():
        if header is not None:
            z, symbol, element = header
            if z in entries:
                raise ValueError(f"{name}: element {z} twice")
            entries[z] = (symbol, element, " ".join(words))

    for line in data_lines(name):
        if not line.strip():
            finish()
            header, words = None, []
        elif header is None:
            z, symbol, element = line.split(" ", 2)
            header = (int(z), symbol, element)
        else:
            words.append(line.strip())
    finish()
    missing = [z for z in range(1, ELEMENT_COUNT + 1) if z not in entries]
    if missing:
        raise ValueError(f"{name}: no text for elements {missing}")
    return entries


def history_lines(name):
    entries = read_histories(name)
    lines = []
    for z in range(1, ELEMENT_COUNT + 1):
        symbol, element, paragraph = entries[z]
        lines += [str(z), symbol, element, paragraph]
    return lines


# ---------------------------------------------------------------- isotope.dat

ISOTOPE_TABLE = os.path.join(HERE, "..", "element_tables", "isotopes.csv")
VALUE_WIDTH = 7  # keeps the window's tab columns aligned


def parse_spin(text):
    if "/" in text:
        numerator, denominator = text.split("/")
        return int(numerator) / int(denominator)
    return float(text)


def fit(candidates, width):
    """The first candidate text that is at most width characters long."""
    for text in candidates:
        if len(text) <= width:
            return text
    raise ValueError(f"no form of {candidates[-1]} fits {width} characters")


def plain_text(value, digits):
    """Plain decimal with the given significant digits."""
    rounded = float(f"{value:.{digits - 1}e}")
    exponent = math.floor(math.log10(abs(rounded)))
    return f"{rounded:.{max(0, digits - 1 - exponent)}f}"


def exponent_text(value, digits):
    """Mantissa and exponent without plus sign or leading zeros: 2.6752E8."""
    mantissa, exponent = f"{value:.{digits - 1}E}".split("E")
    return f"{mantissa}E{int(exponent)}"


def stable_isotopes():
    """(symbol, mass number, abundance text) in the order of the compiled-in table."""
    with open(ISOTOPE_TABLE, encoding="utf-8") as f:
        return [(row["symbol"], int(row["mass_number"]), row["abundance"])
                for row in csv.DictReader(f)]


def nmr_rows():
    rows = {}
    for line in data_lines("nmr_isotopes.tsv"):
        if not line.strip() or line.startswith("symbol\t"):
            continue
        symbol, mass_number, spin, moment, quadrupole, frequency = line.split("\t")
        key = f"{symbol}[{mass_number}]"
        if key in rows:
            raise ValueError(f"nmr_isotopes.tsv: {key} twice")
        rows[key] = (spin, moment, quadrupole, frequency)
    return rows


def nmr_record(key, abundance, proton_abundance, spin, moment, quadrupole, frequency):
    """Lines 1-9 of one record: key, spin, abundance, magnetogyric ratio,
    receptivity relative to 1H, moment, quadrupole moment, frequency, empty."""
    if spin == "0":
        return [key, "0", abundance, "", "", "", "", "", ""]
    spin_value = parse_spin(spin)
    moment_value = float(moment)
    ratio = moment_value / spin_value * MU_N_OVER_HBAR
    relative = ratio / (PROTON_MOMENT / PROTON_SPIN * MU_N_OVER_HBAR)
    if not frequency:
        frequency = fit([plain_text(100.0 * abs(relative), d) for d in (6, 5, 4)],
                        VALUE_WIDTH)
    receptivity = (abs(relative) ** 3 * spin_value * (spin_value + 1) / 0.75
                   * float(abundance) / proton_abundance)
    receptivity_text = (plain_text(receptivity, 4) if receptivity >= 0.01
                        else exponent_text(receptivity, 3))
    moment_text = fit([plain_text(moment_value, d) for d in (6, 5, 4, 3)], VALUE_WIDTH)
    ratio_text = fit([exponent_text(ratio, d) for d in (5, 4)], 8)
    for value in (spin, quadrupole, frequency, receptivity_text):
        fit([value], VALUE_WIDTH)
    return [key, spin, abundance, ratio_text, receptivity_text, moment_text,
            quadrupole, frequency, ""]


def isotope_lines():
    rows = nmr_rows()
    isotopes = stable_isotopes()
    proton_abundance = float(isotopes[0][2])
    lines = [SEPARATOR]
    for symbol, mass_number, abundance in isotopes:
        key = f"{symbol}[{mass_number}]"
        if key not in rows:
            raise ValueError(f"nmr_isotopes.tsv: no row for {key}")
        lines += nmr_record(key, abundance, proton_abundance, *rows.pop(key))
        lines.append(SEPARATOR)
    if rows:
        raise ValueError(f"nmr_isotopes.tsv: not in the isotope table: {sorted(rows)}")
    return lines


# ---------------------------------------------------------------- suscept.dat

def format_susceptibility(value):
    """Handbook value in 1E-6 cm3/mol shown in units of 1E-4 cm3/mol."""
    text = f"{value / 100.0:.6g}"
    if "e" in text:
        mantissa, exponent = text.split("e")
        text = f"{mantissa}E{int(exponent)}"
    return text


def susceptibility_lines():
    records = {z: [] for z in range(1, ELEMENT_COUNT + 1)}
    for line in data_lines("susceptibility.tsv"):
        if not line.strip():
            continue
        fields = line.split("\t")
        if fields[0] == "Z":
            continue
        z, substance, kelvin, value = fields
        records[int(z)] += [substance, kelvin, format_susceptibility(float(value))]
    lines = [SEPARATOR]
    for z in range(1, ELEMENT_COUNT + 1):
        lines += records[z]
        lines.append(SEPARATOR)
    return lines


# ------------------------------------------------------ uisotope.dat, decay.dat

def records_by_element(name):
    """Lines grouped by the element number before the first TAB."""
    records = {z: [] for z in range(1, ELEMENT_COUNT + 1)}
    for line in data_lines(name):
        if not line.strip():
            continue
        z, text = line.split("\t", 1)
        if z == "Z":
            continue
        records[int(z)].append(text)
    return records


def record_file_lines(records):
    lines = [SEPARATOR]
    for z in range(1, ELEMENT_COUNT + 1):
        lines += records[z]
        lines.append(SEPARATOR)
    return lines


OUTPUTS = ("egrstoff.dat", "ngrstoff.dat", "isotope.dat", "suscept.dat", "uisotope.dat", "decay.dat")


def generate(out):
    os.makedirs(out, exist_ok=True)
    write_file(out, "egrstoff.dat", history_lines("history_en.txt"), HISTORY_LINE_LIMIT)
    write_file(out, "ngrstoff.dat", history_lines("history_no.txt"), HISTORY_LINE_LIMIT)
    write_file(out, "isotope.dat", isotope_lines())
    write_file(out, "suscept.dat", susceptibility_lines())
    write_scrambled(out, "uisotope.dat",
                    record_file_lines(records_by_element("unstable_isotopes.tsv")))
    write_scrambled(out, "decay.dat",
                    record_file_lines(records_by_element("decay_chains.txt")))


def check(committed):
    """1 when a committed file differs from what the sources give."""
    with tempfile.TemporaryDirectory() as scratch:
        generate(scratch)
        differing = [name for name in OUTPUTS
                     if not filecmp.cmp(os.path.join(scratch, name), os.path.join(committed, name),
                                        shallow=False)]
    for name in differing:
        sys.stderr.write(f"{name} differs from its sources; run tools/element_data/generate.py\n")
    return 1 if differing else 0


def main(argv):
    if len(argv) > 1 and argv[1] == "--check":
        return check(DEFAULT_OUT)
    generate(argv[1] if len(argv) > 1 else DEFAULT_OUT)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
