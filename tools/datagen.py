"""The steps the data generators under tools/ share: reading their plain sources, turning output lines into
Windows-1252 bytes with LF line ends, and writing the files or, with --check, failing when a committed one
differs. A generator in tools/<name>/ imports it with tools/ on its path:

    sys.dont_write_bytecode = True
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
    import datagen  # noqa: E402
"""

import pathlib
import sys

DATS = pathlib.Path(__file__).resolve().parent.parent / "dats"
ATOMDATA = DATS / "datfiles" / "atomdata"
SEPARATOR = "\\"  # the line that closes a record


class DataError(ValueError):
    """A source the generator refuses; main() reports it in one line."""


def source_lines(path):
    """(line number, text) of each line of a UTF-8 source that is neither blank nor a '#' comment."""
    for number, raw in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if raw.strip() and not raw.startswith("#"):
            yield number, raw


def source_rows(path, columns):
    """The tab-separated cells of each source line; a line with another number of cells is refused."""
    rows = []
    for number, raw in source_lines(path):
        cells = raw.split("\t")
        if len(cells) != columns:
            raise DataError(f"{pathlib.Path(path).name} line {number}: expected {columns} columns")
        rows.append(cells)
    return rows


def encoded(lines):
    """The lines as Windows-1252 bytes, each ending in LF."""
    return "".join(line + "\n" for line in lines).encode("cp1252")


def checked_encoded(name, lines, limit):
    """encoded(lines), once no line is longer than `limit` bytes and no data line begins with a backslash (a
    reader would take it for the separator)."""
    for number, line in enumerate(lines, 1):
        if len(line.encode("cp1252")) > limit:
            raise DataError(f"{name} line {number}: longer than {limit} bytes")
        if line != SEPARATOR and line.startswith(SEPARATOR):
            raise DataError(f"{name} line {number}: data line begins with a backslash")
    return encoded(lines)


def write_or_check(files, check, generator, root=ATOMDATA):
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


def main(argv, generator, outputs, root=ATOMDATA):
    """A generator's whole run: `outputs()` gives {name: bytes}; without arguments the files are written under
    root, with --check the committed ones are compared. A DataError is reported in one line. Returns the exit
    code."""
    try:
        files = outputs()
    except DataError as error:
        print(f"{generator}: {error}", file=sys.stderr)
        return 1
    return write_or_check(files, argv[1:] == ["--check"], generator, root)
