/*
 * Turns a bracketed working text into a formula mass and per-atom counts. EvaluateFormula walks
 * the text once, reading atoms, counts and group multipliers, and feeds them to GroupSums.
 * GroupSums is a stack of open groups whose counts share one vector, each group owning the entries
 * from its own starting index on. Closing a group scales its entries and folds them into the
 * parent's range, so when every group has closed only the outer level's entries remain. Isotope
 * marks are consumed in step with the text position, and every refusal is raised on the shared
 * FormulaErrors.
 */
#include "chemcore/formula_evaluator.h"

#include <cmath>

#include "chemcore/element_tables.h"
#include "chemcore/formula_syntax.h"

// Linear search; an atom absent from the formula counts 0.
float FormulaSums::Count(int row, int column) const {
  for (const AtomCount& atom : atoms)
    if (atom.row == row && atom.column == column) return atom.count;
  return 0.0f;
}

bool FormulaSums::AllFinite() const {
  if (!std::isfinite(mass)) return false;
  for (const AtomCount& atom : atoms)
    if (!std::isfinite(atom.count)) return false;
  return true;
}

namespace {

constexpr int kHydrogenColumn = 0;
constexpr int kDeuteriumSlot = 1;

struct Atom {
  int row;
  int column;
  float mass;
};

// Pending sums per open group: a group's counts are the entries from `first` on.
class GroupSums {
 public:
  // The base level starts at entry 0 and is never popped, so levels_ is never empty and Result
  // reads its mass.
  GroupSums() { levels_.push_back({0.0f, 0}); }

  bool AtTopLevel() const { return levels_.size() == 1; }

  // The new group's entries start at the current end, so an atom already counted outside it gets a
  // second entry until the group closes.
  void Open() { levels_.push_back({0.0f, cells_.size()}); }

  void Add(const Atom& atom, float count) {
    levels_.back().mass += count * atom.mass;
    Cell(atom.row, atom.column, levels_.back().first).count += count;
  }

  // Multiplies the innermost group and adds it to the group around it.
  void Close(float multiplier) {
    const Level child = levels_.back();
    levels_.pop_back();
    Level& parent = levels_.back();
    parent.mass += child.mass * multiplier;
    std::size_t end = child.first;
    // Compacts in place: end never passes k, so writing at cells_[end] never overwrites a child
    // entry still unread. E.g. parent [H 2], child [O 1, H 1], multiplier 2: H becomes 4, O moves
    // to the index after H as 2, and the size drops to 2.
    for (std::size_t k = child.first; k < cells_.size(); ++k) {
      AtomCount cell = cells_[k];
      cell.count *= multiplier;
      AtomCount* existing = Find(cell.row, cell.column, parent.first, end);
      if (existing) {
        existing->count += cell.count;
      } else {
        cells_[end++] = cell;
      }
    }
    cells_.resize(end);
  }

  FormulaSums Result() && { return {levels_.front().mass, std::move(cells_)}; }

 private:
  struct Level {
    float mass;
    std::size_t first;
  };

  AtomCount* Find(int row, int column, std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k)
      if (cells_[k].row == row && cells_[k].column == column) return &cells_[k];
    return nullptr;
  }

  AtomCount& Cell(int row, int column, std::size_t from) {
    if (AtomCount* existing = Find(row, column, from, cells_.size())) return *existing;
    cells_.push_back({row, column, 0.0f});
    return cells_.back();
  }

  std::vector<Level> levels_;
  std::vector<AtomCount> cells_;
};

// The atom a symbol names, with the mass number of an attached isotope mark (0 when none).
bool IdentifyAtom(std::string_view symbol, long massNumber, Atom& atom, FormulaErrors& errors) {
  if (symbol == "D") {
    errors.ElementRecognised();
    if (massNumber != 0) {
      errors.Raise(kFormulaUnknownIsotope);
      return false;
    }
    // "D" takes the hydrogen column's isotope slot 1, with that slot's mass.
    atom = {kDeuteriumSlot, kHydrogenColumn, IsotopeTable[kHydrogenColumn].mass[kDeuteriumSlot]};
    return true;
  }
  const int column = FindElementColumn(symbol);
  if (column < 0) {
    errors.Raise(kFormulaIllegalSymbol);
    return false;
  }
  // A recognised symbol clears the initial "missing element" code while evaluation runs.
  errors.ElementRecognised();
  if (massNumber == 0) {
    atom = {kPlainAtomRow, column, ElementTable[column].atomicWeight};
    return true;
  }
  const int slot = FindIsotopeSlot(column, massNumber);
  if (slot < 0) {
    errors.Raise(kFormulaUnknownIsotope);
    return false;
  }
  atom = {slot, column, IsotopeTable[column].mass[slot]};
  return true;
}

}  // namespace

FormulaSums EvaluateFormula(std::string& work, const std::vector<IsotopeMark>& marks, IsotopeFlags* isotopeFlags,
                            FormulaErrors& errors) {
  GroupSums sums;
  bool haveAtom = false;
  bool rejectedAtom = false;  // the symbol before was refused, with its own error
  Atom lastAtom{};
  std::size_t nextMark = 0;
  // The walk stops as soon as a character-combination error is raised.
  for (std::size_t i = 0; i < work.size() && !errors.Has(kFormulaCharacterCombination);) {
    const char c = work[i];
    if (c == '(') {
      sums.Open();
      haveAtom = false;
      rejectedAtom = false;
      ++i;
    } else if (sums.AtTopLevel() || c == ' ') {
      ++i;
    } else if (c == ')') {
      float multiplier = 1.0f;
      ++i;
      if (IsDigitOrPointChar(CharAt(work, i)) && !ReadFormulaNumber(work, i, multiplier)) {
        errors.Raise(kFormulaCharacterCombination);
        break;
      }
      sums.Close(multiplier);
      haveAtom = false;
      rejectedAtom = false;
    } else if (IsDigitOrPointChar(c)) {
      float count = 0.0f;
      if (!ReadFormulaNumber(work, i, count)) {
        errors.Raise(kFormulaCharacterCombination);
        break;
      }
      // A count belongs to the atom right before it; a count after a count or a group is misplaced. The count
      // of a refused atom goes with it, so its own error stands ("Fe(55)2O3" is an unknown isotope).
      if (haveAtom) {
        // The symbol already added one atom, so a count n adds n - 1: "Fe0.95" adds 1, then -0.05.
        sums.Add(lastAtom, count - 1.0f);
      } else if (!rejectedAtom) {
        errors.Raise(kFormulaIllegalSymbol);
      }
      haveAtom = false;
      rejectedAtom = false;
      // A small letter right after a count, as in "H2o", is an illegal symbol.
      if (IsSmallChar(CharAt(work, i))) errors.Raise(kFormulaIllegalSymbol);
    } else {
      while (nextMark < marks.size() && marks[nextMark].symbolStart < i) ++nextMark;
      const long massNumber =
          nextMark < marks.size() && marks[nextMark].symbolStart == i ? marks[nextMark].massNumber : 0;
      const std::string_view symbol = SymbolAt(work, i);
      i += symbol.size();
      haveAtom = IdentifyAtom(symbol, massNumber, lastAtom, errors);
      rejectedAtom = !haveAtom;
      // A refused symbol adds nothing; i has already moved past it.
      if (!haveAtom) continue;
      sums.Add(lastAtom, 1.0f);
      // Any non-plain row, D included, flags the element's column.
      if (lastAtom.row != kPlainAtomRow && isotopeFlags) (*isotopeFlags)[lastAtom.column] = 1;
    }
  }
  return std::move(sums).Result();
}
