#!/usr/bin/env python3
"""Generates the spectroscopy, dictionary and qualitative-analysis data files under dats/datfiles/atomdata/ from
the plain sources in this folder. Deterministic; uses only the standard library. Output is Windows-1252 with LF
line ends.

  fragments.tsv                      -> enmsfrag.dat, nomsfrag.dat   (9-line records)
  ir_bands.tsv                       -> enirdata.dat, noirdata.dat   (19-line records)
  proton_shifts.tsv, carbon_shifts.tsv -> en/nohnmr.dat, en/nocnmr.dat (49-line records)
  experiments.tsv                    -> spectral.dat                 (19-line records)
  dictionary.txt                     -> enoliste.dat, nooliste.dat   (9-line records, BEL line breaks)
  analysis_en.txt, analysis_no.txt   -> enunorg1.dat, nounorg1.dat   (12 page lines, BEL line breaks)
  tools/bitmap_gen/solubility_data.cpp -> uanalys1.dat (the click grid of the "ANALYSE" picture and its texts)

Content: standard textbook facts (correlation tables of infrared bands and NMR shifts, common electron-impact ions,
the classic separation scheme of inorganic ions), written in the project's own words; isotope masses as in the
program's element table.

Run without arguments to rewrite the files, or with --check to fail when a committed file differs.
"""

import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
BEL = "\a"
LINE_LIMIT = 251
DICTIONARY_TEXT_LIMIT = 3994
PAGE_LIMIT = 9993


# The shared generator steps.
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE.parent))
import datagen  # noqa: E402
from datagen import SEPARATOR, DataError  # noqa: E402


def record_file(records):
    lines = [SEPARATOR]
    for record in records:
        for line in record:
            if len(line) > LINE_LIMIT or line.startswith(SEPARATOR):
                raise DataError(f"bad line {line!r}")
        lines += record + [SEPARATOR]
    return lines


# Isotope masses as the program's element table holds them, and the electron's molar mass.
ISOTOPE_MASSES = {
    ("H", 1): 1.007825, ("C", 12): 12.0, ("C", 13): 13.003355, ("N", 14): 14.003074, ("O", 16): 15.994915,
    ("F", 19): 18.998403, ("S", 32): 31.97207, ("Cl", 35): 34.968853, ("Cl", 37): 36.965903,
    ("Br", 79): 78.918337, ("Br", 81): 80.91629,
}
ELECTRON = 6.02205e23 * 9.1093897e-31 * 1000


def fragment_mass(formula):
    """"C[12]H[1]3+" -> 15.022926: isotope masses times counts, less an electron per positive charge."""
    body = formula.rstrip("+")
    charge = len(formula) - len(body)
    mass = 0.0
    for symbol, mass_number, count in re.findall(r"([A-Z][a-z]?)\[(\d+)\](\d*)", body):
        mass += ISOTOPE_MASSES[(symbol, int(mass_number))] * int(count or 1)
    if re.sub(r"([A-Z][a-z]?)\[(\d+)\](\d*)", "", body):
        raise DataError(f"cannot weigh {formula!r}")
    return mass - charge * ELECTRON


def fragment_records(language):
    records = []
    for formula, english, norwegian in datagen.source_rows(HERE / "fragments.tsv", 3):
        text = english if language == "en" else norwegian
        records.append([formula, "%f" % fragment_mass(formula), "", text] + [""] * 5)
    return record_file(records)


def ir_records(language):
    records = []
    for english, norwegian, comment_en, comment_no, bands in datagen.source_rows(HERE / "ir_bands.tsv", 5):
        lines = [english if language == "en" else norwegian, "", comment_en if language == "en" else comment_no]
        pairs = bands.split()
        if len(pairs) > 8:
            raise DataError(f"more than eight bands: {english}")
        for pair in pairs:
            lower, upper = pair.split("-")
            if not 400 <= int(lower) <= int(upper) <= 4000:
                raise DataError(f"band out of order or range: {english} {pair}")
            lines += [lower, upper]
        records.append(lines + [""] * (19 - len(lines)))
    return record_file(records)


def nmr_records(source, language, low, high):
    records = []
    for english, norwegian, comment_en, comment_no, tolerance, shifts in datagen.source_rows(HERE / source, 6):
        values = shifts.split()
        if not 0 < float(tolerance) or not all(low <= float(v) <= high for v in values) or len(values) > 45:
            raise DataError(f"bad shifts: {english}")
        lines = [english if language == "en" else norwegian, comment_en if language == "en" else comment_no,
                 tolerance] + values
        records.append(lines + [""] * (49 - len(lines)))
    return record_file(records)


def experiment_records():
    records = []
    for name, formula, tolerance, ms, ir, proton, carbon in datagen.source_rows(HERE / "experiments.tsv", 7):
        records.append([name, formula, tolerance, "", ms, ir, "", proton, carbon] + [""] * 10)
    return record_file(records)


def dictionary_entries():
    """[(english word, norwegian word, english text, norwegian text)] from blocks of three lines."""
    entries = []
    lines = [line for line in (HERE / "dictionary.txt").read_text(encoding="utf-8").splitlines()
             if line.strip() and not line.startswith("#")]
    for i in range(0, len(lines), 3):
        words, english, norwegian = lines[i:i + 3]
        if not english.startswith("en: ") or not norwegian.startswith("no: "):
            raise DataError(f"dictionary entry {words!r} is malformed")
        word_en, word_no = (part.strip() for part in words.split("|"))
        entries.append((word_en, word_no, english[4:], norwegian[4:]))
    return entries


def dictionary_records(language):
    records = []
    for word_en, word_no, text_en, text_no in dictionary_entries():
        text = (text_en if language == "en" else text_no).replace("\\n", BEL)
        if len(text) > DICTIONARY_TEXT_LIMIT:
            raise DataError(f"dictionary text too long: {word_en}")
        records.append([word_en if language == "en" else word_no, "", text] + [""] * 6)
    return record_file(records)


def analysis_pages(name):
    pages = [""] * 12
    current = None
    for line in (HERE / name).read_text(encoding="utf-8").splitlines():
        marker = re.fullmatch(r"== (\d+)", line)
        if marker:
            current = int(marker.group(1))
            continue
        pages[current] += ("" if pages[current] == "" and line == "" else line + "\n")
    result = []
    for page in pages:
        page = page.rstrip("\n").replace("\n", BEL)
        if len(page) > PAGE_LIMIT:
            raise DataError(f"page too long in {name}")
        result.append(page)
    return result


COLOURS = "wpyormbkucleiv"
COLOUR_TEXTS = [
    ("white", "hvit"), ("pale yellow", "lysegul"), ("yellow", "gul"), ("orange", "oransje"), ("red", "rød"),
    ("red-brown", "rødbrun"), ("brown", "brun"), ("black", "svart"), ("light blue", "lyseblå"),
    ("blue-green", "blågrønn"), ("light green", "lysegrønn"), ("grey-green", "grågrønn"), ("pink", "rosa"),
    ("violet", "fiolett"),
]
SOLUBILITY_TEXTS = [
    ("Soluble in water: no precipitate.", "Løselig i vann: ikke bunnfall."),
    ("Slightly soluble: precipitates from concentrated solutions.",
     "Tungt løselig: felles fra konsentrerte løsninger."),
    ("Insoluble: precipitates.", "Uløselig: felles."),
    ("Reacts with water or with the other ion (hydrolysis, redox or decomposition).",
     "Reagerer med vann eller med det andre ionet (hydrolyse, redoks eller spalting)."),
]
FLAME_TEXT = ("Flame test: the colour a salt gives a non-luminous flame.",
              "Flammeprøve: fargen et salt gir en ikke-lysende flamme.")
HEADER_TEXT = ("Cations down, in their analytical groups I-V; anions across. Click a cell.",
               "Kationer nedover, i analysegruppene I-V; anioner bortover. Klikk i en rute.")
# The flame picture stands at x 322-489, y 20-150 of the window: columns 13-19, rows 0-6.
FLAME_COLUMN = 13
FLAME_ROWS = range(0, 7)
FLAME_COLOURS = "ryvorlc"  # Li, Na, K, Ca, Sr, Ba, Cu


def solubility_rows():
    source = (ROOT / "tools" / "bitmap_gen" / "solubility_data.cpp").read_text(encoding="utf-8")
    anions = re.findall(r'"([^"]+)"', re.search(r"kAnions\[\] = \{(.*?)\};", source, re.S).group(1))
    cations = re.findall(r'\{"[^"]+", \d,\s*"([^"]+)"\}', source)
    return len(anions), [row.split() for row in cations]


def solubility_lines():
    header_cell = "20"
    anion_count, cation_rows = solubility_rows()
    grid = [[header_cell] * (anion_count + 1)]
    for cells in cation_rows:
        row = [header_cell]
        for code in cells:
            number = "%02d" % ("SsIX".index(code[0]) + 1)
            if code[1] != "-":
                number += "%02d" % (5 + COLOURS.index(code[1]))
            row.append(number)
        grid.append(row)
    for r in FLAME_ROWS:
        row = grid[r]
        row += [""] * (FLAME_COLUMN - len(row))
        row += ["19%02d" % (5 + COLOURS.index(c)) for c in FLAME_COLOURS]
    texts = SOLUBILITY_TEXTS + [("Colour: %s." % en, "Farge: %s." % no) for en, no in COLOUR_TEXTS]
    texts += [FLAME_TEXT, HEADER_TEXT]
    assert len(texts) == 20 and len(grid) <= 30 and all(len(row) <= 50 for row in grid)
    return (["Solubility table of the qualitative analysis: click grid, English texts, Norwegian texts."]
            + [SEPARATOR] + [" ".join(row) for row in grid] + [SEPARATOR] + [en for en, _ in texts]
            + [SEPARATOR] + [no for _, no in texts] + [SEPARATOR])


def outputs():
    files = {}
    for language in ("en", "no"):
        files[f"{language}msfrag.dat"] = fragment_records(language)
        files[f"{language}irdata.dat"] = ir_records(language)
        files[f"{language}hnmr.dat"] = nmr_records("proton_shifts.tsv", language, -1, 15)
        files[f"{language}cnmr.dat"] = nmr_records("carbon_shifts.tsv", language, -10, 230)
        files[f"{language}oliste.dat"] = dictionary_records(language)
        files[f"{language}unorg1.dat"] = analysis_pages(f"analysis_{language}.txt")
    files["spectral.dat"] = experiment_records()
    files["uanalys1.dat"] = solubility_lines()
    return {name: datagen.encoded(lines) for name, lines in files.items()}


if __name__ == "__main__":
    sys.exit(datagen.main(sys.argv, "tools/spectro_data/generate.py", outputs))
