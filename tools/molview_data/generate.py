#!/usr/bin/env python3
"""Generates the molecule viewer's data: dats/mwpara.dat (element colours, radii and names) and the sample
molecules in dats/pdb/, built from standard bond lengths and angles. Deterministic; standard library only.
Output is Windows-1252 with LF line ends.

  elements.tsv                  -> mwpara.dat: record 1 (radius factors, PDB folder), an empty record 2,
                                   the unknown entry "X", then Z 1-103, closed by a separator line
  ../element_tables/names.csv   -> the English and Norwegian names

Checks: 104 entries, symbols as the element table has them, colours 0-255, radii > 0, names under 15 characters;
every atom of a sample file finds its element entry by the viewer's rules.

Run without arguments to rewrite the files, or with --check to fail when a committed file differs.
"""

import csv
import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
DRAWN_RADIUS_FACTOR = 0.7  # drawn radius = 0.7 x covalent radius: atoms of a bond overlap a little
NAME_LIMIT = 14


# The shared generator steps.
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE.parent))
import datagen  # noqa: E402
from datagen import DataError  # noqa: E402


def read_elements():
    names = {int(row["z"]): row for row in csv.DictReader((HERE.parent / "element_tables" / "names.csv").open(encoding="utf-8"))}
    elements = []
    for z, symbol, colour, covalent, vdw in datagen.source_rows(HERE / "elements.tsv", 5):
        z = int(z)
        row = names[z]
        if row["symbol"] != symbol:
            raise DataError(f"Z {z}: symbol {symbol} differs from the element table's {row['symbol']}")
        rgb = tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))
        elements.append({
            "symbol": symbol, "z": z, "rgb": rgb, "covalent": float(covalent), "vdw": float(vdw),
            "english": row["english_name"] or row["name"], "norwegian": row["name"].strip(),
        })
    if [e["z"] for e in elements] != list(range(1, 104)):
        raise DataError("elements.tsv must list Z 1-103 in order")
    return elements


def element_record(symbol, z, radii, rgb, english, norwegian):
    for name in (english, norwegian):
        if len(name.encode("cp1252")) > NAME_LIMIT:
            raise DataError(f"{symbol}: name {name!r} is longer than {NAME_LIMIT} characters")
    if min(radii) <= 0 or not all(0 <= c <= 255 for c in rgb):
        raise DataError(f"{symbol}: radii must be positive and colours 0-255")
    return ["\\", symbol, str(z)] + [f"{r:.3f}" for r in radii] + [str(c) for c in rgb] + [english, norwegian]


def mwpara_lines(elements):
    lines = ["\\", "Radius factor 1 (drawn radius)", "1", "Radius factor 2", "1", "Radius factor 3", "1",
             "PDB folder", "dats\\pdb\\", "\\"]
    lines += element_record("X", 0, (0.5, 0.5, 1.5), (128, 128, 128), "Unknown", "Ukjent")
    for e in elements:
        drawn = round(e["covalent"] * DRAWN_RADIUS_FACTOR, 3)
        lines += element_record(e["symbol"], e["z"], (drawn, e["covalent"], e["vdw"]), e["rgb"], e["english"],
                                e["norwegian"])
    lines.append("\\")
    return lines


# --- Geometry -------------------------------------------------------------------------------------------------

def sub(a, b): return tuple(x - y for x, y in zip(a, b))
def add(a, b): return tuple(x + y for x, y in zip(a, b))
def scale(a, s): return tuple(x * s for x in a)
def dot(a, b): return sum(x * y for x, y in zip(a, b))
def cross(a, b): return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
def unit(a): return scale(a, 1 / math.sqrt(dot(a, a)))


def place(a, b, c, bond, angle, dihedral):
    """The atom bonded to c at `bond` Å, with angle b-c-new and dihedral a-b-c-new in degrees."""
    bc = unit(sub(c, b))
    n = unit(cross(sub(b, a), bc))
    m = cross(n, bc)
    th, ph = math.radians(angle), math.radians(dihedral)
    d = (-bond * math.cos(th), bond * math.sin(th) * math.cos(ph), bond * math.sin(th) * math.sin(ph))
    return add(c, add(scale(bc, d[0]), add(scale(m, d[1]), scale(n, d[2]))))


def planar_substituent(centre, left, right, bond):
    """An atom in the ring plane on the outer bisector of the angle left-centre-right."""
    outward = unit(add(unit(sub(centre, left)), unit(sub(centre, right))))
    return add(centre, scale(outward, bond))


def methyl(parent, anchor, reference, hydrogens, name):
    """Three tetrahedral hydrogens on `parent` (bonded to `anchor`, dihedrals from `reference`)."""
    return [(f"H{name}{i + 1}", "H", place(reference, anchor, parent, 1.09, 109.5, 60 + 120 * i)) for i in range(hydrogens)]


def water():
    o = (0.0, 0.0, 0.0)
    half = math.radians(104.5 / 2)
    return [("O", "O", o), ("H1", "H", (0.9572 * math.sin(half), 0.9572 * math.cos(half), 0.0)),
            ("H2", "H", (-0.9572 * math.sin(half), 0.9572 * math.cos(half), 0.0))]


def ethanol():
    c1, c2 = (0.0, 0.0, 0.0), (1.512, 0.0, 0.0)
    ref = (0.0, 1.0, 0.0)
    o = place(ref, c1, c2, 1.428, 108.0, 180.0)
    atoms = [("C1", "C", c1), ("C2", "C", c2), ("O", "O", o)]
    atoms += [(f"H1{i + 1}", "H", place(o, c2, c1, 1.09, 109.5, 60 + 120 * i)) for i in range(3)]
    atoms += [(f"H2{i + 1}", "H", place(c1, o, c2, 1.09, 109.5, 120 + 120 * i)) for i in range(2)]
    atoms.append(("HO", "H", place(c1, c2, o, 0.96, 108.5, 180.0)))
    return atoms


def benzene():
    atoms = []
    for i in range(6):
        a = math.radians(60 * i)
        atoms.append((f"C{i + 1}", "C", (1.39 * math.cos(a), 1.39 * math.sin(a), 0.0)))
    for i in range(6):
        a = math.radians(60 * i)
        atoms.append((f"H{i + 1}", "H", (2.48 * math.cos(a), 2.48 * math.sin(a), 0.0)))
    return atoms


def caffeine():
    """1,3,7-trimethylxanthine: a regular six-ring N1 C2 N3 C4 C5 C6 fused on C4-C5 with a regular five-ring."""
    side = 1.39
    radius = side  # hexagon
    ring = {}
    for i, name in enumerate(["N1", "C2", "N3", "C4", "C5", "C6"]):
        a = math.radians(90 + 60 * i)
        ring[name] = (radius * math.cos(a), radius * math.sin(a), 0.0)
    c4, c5 = ring["C4"], ring["C5"]
    mid = scale(add(c4, c5), 0.5)
    out = unit(mid)  # away from the hexagon centre at the origin
    along = unit(sub(c5, c4))
    r5 = side / (2 * math.sin(math.radians(36)))
    centre5 = add(mid, scale(out, r5 * math.cos(math.radians(36))))
    five = {}
    for name, angle in (("N9", -72), ("C8", 0), ("N7", 72)):
        # the five-ring's own vertices, counted from the apex opposite C4-C5
        a = math.radians(angle)
        direction = add(scale(out, math.cos(a)), scale(along, math.sin(a)))
        five[name] = add(centre5, scale(direction, r5))
    atoms = {**ring, **five}
    result = [(name, name[0], xyz) for name, xyz in atoms.items()]
    result.append(("O2", "O", planar_substituent(atoms["C2"], atoms["N1"], atoms["N3"], 1.23)))
    result.append(("O6", "O", planar_substituent(atoms["C6"], atoms["N1"], atoms["C5"], 1.23)))
    result.append(("H8", "H", planar_substituent(atoms["C8"], atoms["N7"], atoms["N9"], 1.08)))
    for n, left, right, label in (("N1", "C2", "C6", "1"), ("N3", "C2", "C4", "3"), ("N7", "C5", "C8", "7")):
        carbon = planar_substituent(atoms[n], atoms[left], atoms[right], 1.47)
        result.append((f"C{label}M", "C", carbon))
        result += methyl(carbon, atoms[n], atoms[left], 3, label)
    return result


def peptide():
    """Ala-Gly-Ala, heavy atoms, as a beta strand (phi -120, psi 120, omega 180), with the C-terminal OXT."""
    residues = ["ALA", "GLY", "ALA"]
    n, ca = (0.0, 0.0, 0.0), (1.458, 0.0, 0.0)
    c = place((0.0, 1.0, 0.0), n, ca, 1.525, 111.2, -60.0)
    records = []
    for index, residue in enumerate(residues):
        psi, phi = 120.0, -120.0
        o = place(n, ca, c, 1.231, 120.5, psi + 180.0)
        records += [(index + 1, residue, "N", "N", n), (index + 1, residue, "CA", "C", ca),
                    (index + 1, residue, "C", "C", c), (index + 1, residue, "O", "O", o)]
        if residue == "ALA":
            records.append((index + 1, residue, "CB", "C", place(c, n, ca, 1.53, 110.5, -122.5)))
        next_n = place(n, ca, c, 1.329, 116.2, psi)
        if index == len(residues) - 1:
            records.append((index + 1, residue, "OXT", "O", place(n, ca, c, 1.25, 117.0, psi)))
            break
        next_ca = place(ca, c, next_n, 1.458, 121.7, 180.0)
        next_c = place(c, next_n, next_ca, 1.525, 111.2, phi)
        n, ca, c = next_n, next_ca, next_c
    return records


def coordinate(value):
    """An 8-column coordinate, never "-0.000"."""
    return f"{round(value, 3) + 0.0:8.3f}"


def atom_line(serial, record, name, residue, sequence, xyz, element):
    field = f" {name:<3}" if len(element) == 1 and len(name) < 4 else f"{name:<4}"
    return (f"{record:<6}{serial:>5} {field} {residue:>3} A{sequence:>4}    "
            f"{coordinate(xyz[0])}{coordinate(xyz[1])}{coordinate(xyz[2])}  1.00  0.00          {element:>2}")


def pdb_lines(title, compound, atoms, record="HETATM", residue="MOL"):
    lines = [f"COMPND    {compound}", f"REMARK   1 {title}",
             "REMARK   2 BUILT FROM STANDARD BOND LENGTHS AND ANGLES", "AUTHOR    THE TREBIN DEVELOPERS"]
    for serial, (name, element, xyz) in enumerate(atoms, 1):
        lines.append(atom_line(serial, record, name, residue, 1, xyz, element.upper()))
    lines.append("END")
    return lines


def peptide_lines():
    lines = ["COMPND    ALA-GLY-ALA TRIPEPTIDE", "REMARK   1 A SHORT PEPTIDE AS A BETA STRAND, HEAVY ATOMS ONLY",
             "REMARK   2 BUILT FROM STANDARD BOND LENGTHS AND ANGLES", "AUTHOR    THE TREBIN DEVELOPERS"]
    for serial, (sequence, residue, name, element, xyz) in enumerate(peptide(), 1):
        lines.append(atom_line(serial, "ATOM", name, residue, sequence, xyz, element))
    lines += ["TER", "END"]
    return lines


def samples():
    return {
        "water.pdb": pdb_lines("WATER", "WATER", water(), residue="HOH"),
        "ethanol.pdb": pdb_lines("ETHANOL", "ETHANOL", ethanol(), residue="EOH"),
        "benzene.pdb": pdb_lines("BENZENE", "BENZENE", benzene(), residue="BNZ"),
        "caffeine.pdb": pdb_lines("CAFFEINE", "CAFFEINE (1,3,7-TRIMETHYLXANTHINE)", caffeine(), residue="CFF"),
        "peptide.pdb": peptide_lines(),
    }


def viewer_symbol(line):
    """The element symbol the viewer reads: columns 77-78 when they hold letters, else columns 13-14."""
    tail = line[76:78].strip()
    if tail.isalpha():
        return tail[0] + tail[1:].lower()
    a, b = line[12], line[13]
    if a.isalpha() and b.isalpha():
        return a + b.lower()
    return b if b.isalpha() else ""


def check_samples(files, symbols):
    for name, lines in files.items():
        atoms = [line for line in lines if line.startswith(("ATOM", "HETATM"))]
        if not atoms:
            raise DataError(f"{name}: no atoms")
        for line in atoms:
            if viewer_symbol(line) not in symbols:
                raise DataError(f"{name}: no element entry for {line!r}")


def outputs():
    elements = read_elements()
    files = {"mwpara.dat": mwpara_lines(elements)}
    pdbs = samples()
    check_samples(pdbs, {e["symbol"] for e in elements})
    files.update({f"pdb/{name}": lines for name, lines in pdbs.items()})
    if sum(1 for line in files["mwpara.dat"] if line == "\\") - 3 != 104:
        raise DataError("mwpara.dat must hold 104 element entries")
    return {name: datagen.encoded(lines) for name, lines in files.items()}


if __name__ == "__main__":
    sys.exit(datagen.main(sys.argv, "tools/molview_data/generate.py", outputs, root=datagen.DATS))
