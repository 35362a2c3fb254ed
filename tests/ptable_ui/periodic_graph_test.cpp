// The property graph's drawing on a recording DC: axes, labels, headers and symbols at their pixels, for
// all elements and for the main groups, and the empty range.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/cp1252_literal.h"
#include "chemcore/element_tables.h"
#include "chemcore/language.h"
#include "platform/afx/dc.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/recording.h"
#include "ptable/periodic_graph_drawing.h"
#include "ptable/periodic_graph_logic.h"

namespace {

struct Segment {
  POINT from;
  POINT to;
};

class GraphDrawing {
 public:
  GraphDrawing(int property, bool mainGroups, const GraphValueSource& values = PeriodicGraphValue)
      : log_(std::make_shared<DrawingLog>()) {
    CDC dc;
    dc.Attach(CreateRecordingDC({}, log_));
    DrawPeriodicGraphLayout(dc, LayoutPeriodicGraph(property, mainGroups, values), mainGroups);
  }

  const DrawingRecord* Text(const std::string& text) const {
    const auto found = std::ranges::find_if(
        log_->records, [&text](const DrawingRecord& r) { return r.op == DrawingRecord::Op::Text && r.text == text; });
    return found == log_->records.end() ? nullptr : &*found;
  }
  std::vector<const DrawingRecord*> Texts(const std::string& text) const {
    std::vector<const DrawingRecord*> texts;
    for (const DrawingRecord& r : log_->records) {
      if (r.op == DrawingRecord::Op::Text && r.text == text) texts.push_back(&r);
    }
    return texts;
  }
  std::optional<POINT> TextAt(const std::string& text) const {
    const DrawingRecord* record = Text(text);
    return record ? std::optional(record->from) : std::nullopt;
  }
  std::vector<Segment> Lines() const {
    std::vector<Segment> lines;
    for (const DrawingRecord& r : log_->records) {
      if (r.op == DrawingRecord::Op::Line) lines.push_back({r.from, r.to});
    }
    return lines;
  }
  bool HasLine(POINT from, POINT to) const {
    return std::ranges::any_of(Lines(), [&](const Segment& s) {
      return s.from.x == from.x && s.from.y == from.y && s.to.x == to.x && s.to.y == to.y;
    });
  }
  // The texts that are not element symbols: axis labels, headers, the caption.
  std::vector<const DrawingRecord*> Labels() const {
    std::vector<const DrawingRecord*> labels;
    for (const DrawingRecord& r : log_->records) {
      if (r.op == DrawingRecord::Op::Text && r.textColor != RGB(0, 0, 255)) labels.push_back(&r);
    }
    return labels;
  }
  // The symbols, in drawing order.
  std::vector<const DrawingRecord*> Symbols() const {
    std::vector<const DrawingRecord*> symbols;
    for (const DrawingRecord& r : log_->records) {
      if (r.op == DrawingRecord::Op::Text && r.textColor == RGB(0, 0, 255)) symbols.push_back(&r);
    }
    return symbols;
  }

 private:
  std::shared_ptr<DrawingLog> log_;
};

class Language {
 public:
  explicit Language(int code) : saved_(LanguageCode) { LanguageCode = code; }
  ~Language() { LanguageCode = saved_; }

 private:
  int saved_;
};

void ExpectAt(const GraphDrawing& graph, const std::string& text, int x, int y) {
  const auto at = graph.TextAt(text);
  ASSERT_TRUE(at) << "no text " << text;
  EXPECT_EQ(at->x, x) << text;
  EXPECT_EQ(at->y, y) << text;
}

TEST(PeriodicGraph, AtomicMassForAllElements) {
  Language norwegian(kLanguageNorwegian);
  const GraphDrawing graph(101, false);
  EXPECT_TRUE(graph.HasLine({16, 399}, {610, 399}));
  EXPECT_TRUE(graph.HasLine({16, 399}, {16, 149}));
  EXPECT_TRUE(graph.HasLine({16, 149}, {20, 149}));
  EXPECT_EQ(graph.Lines().size(), 3u);
  ExpectAt(graph, "0", 4, 391);
  ExpectAt(graph, "260", 4, 129);
  ExpectAt(graph, ">", 610, 391);
  ExpectAt(graph, "Økende atomnummer"_cp, 450, 407);
  for (const char* axisText : {"0", "260"}) {
    EXPECT_EQ(graph.Text(axisText)->textColor, RGB(0, 0, 0));
    EXPECT_TRUE(graph.Text(axisText)->opaque);
  }
  ExpectAt(graph, "H", 20, 393);
  ExpectAt(graph, "He", 27, 390);
  ExpectAt(graph, "Li", 39, 387);
  ExpectAt(graph, "Cs", 20, 266);  // the second run starts again at the axis
  const DrawingRecord* hydrogen = graph.Text("H");
  EXPECT_STREQ(hydrogen->font.lfFaceName, "Times New Roman");
  EXPECT_EQ(hydrogen->font.lfHeight, 12);
  EXPECT_EQ(hydrogen->font.lfOutPrecision, OUT_CHARACTER_PRECIS);
  EXPECT_EQ(hydrogen->font.lfClipPrecision, CLIP_CHARACTER_PRECIS);
  EXPECT_FALSE(hydrogen->opaque);
  EXPECT_EQ(graph.Symbols().size(), static_cast<std::size_t>(kElementCount));
}

TEST(PeriodicGraph, AtomicMassInTheMainGroups) {
  const GraphDrawing graph(101, true);
  ExpectAt(graph, "226.025", 4, 129);
  const std::pair<const char*, int> headers[] = {{"1/IA", 56},   {"2/IIA", 140},  {"13/IIIA", 215}, {"14/IVA", 282},
                                                 {"15/VA", 350}, {"16/VIA", 413}, {"17/VIIA", 476}, {"18/VIIIA", 545}};
  for (const auto& [header, x] : headers) {
    ExpectAt(graph, header, x, 129);
    EXPECT_EQ(graph.Text(header)->textColor, RGB(255, 0, 0));
  }
  for (int x : {115, 200, 270, 336, 401, 466, 531, 610}) EXPECT_TRUE(graph.HasLine({x, 399}, {x, 129})) << x;
  ExpectAt(graph, "H", 25, 392);
  ExpectAt(graph, "Li", 38, 386);
  ExpectAt(graph, "He", 533, 389);
  ExpectAt(graph, "Ra", 188, 143);
  EXPECT_EQ(graph.Symbols().size(), 44u);
  EXPECT_FALSE(graph.Text(">"));
  EXPECT_FALSE(graph.Text("Increasing atomic number"));
  EXPECT_FALSE(graph.Text("Fe"));
}

TEST(PeriodicGraph, StableIsotopeCounts) {
  Language english(kLanguageEnglish);
  const GraphDrawing graph(115, false);
  ExpectAt(graph, "10", 4, 129);
  ExpectAt(graph, "H", 20, 343);
  ExpectAt(graph, "He", 27, 343);
  ExpectAt(graph, "Increasing atomic number", 450, 407);
  const auto symbols = graph.Symbols();
  ASSERT_GT(symbols.size(), 42u);
  for (const DrawingRecord* symbol : symbols) EXPECT_LT(symbol->from.x, 620) << symbol->text;
  EXPECT_EQ(symbols[42]->text, "Tc");
  EXPECT_EQ(symbols[42]->from.y, 393);  // no stable isotope: on the zero line
}

TEST(PeriodicGraph, NegativeValuesStandBelowTheZeroLine) {
  const GraphDrawing graph(102, false);
  const DrawingRecord* helium = graph.Text("He");
  ASSERT_TRUE(helium);
  EXPECT_GT(helium->from.y, 393);
  for (const Segment& line : graph.Lines()) EXPECT_LE(std::max(line.from.y, line.to.y), 399);
}

TEST(PeriodicGraph, AnEmptyRangeDrawsEverythingOnTheZeroLine) {
  const GraphDrawing graph(104, false, [](int, int) { return 0.0f; });
  const auto symbols = graph.Symbols();
  ASSERT_FALSE(symbols.empty());
  for (const DrawingRecord* symbol : symbols) EXPECT_EQ(symbol->from.y, 393) << symbol->text;
  std::vector<POINT> zeros;
  for (const DrawingRecord* text : graph.Texts("0")) zeros.push_back(text->from);
  ASSERT_EQ(zeros.size(), 2u);  // the zero and the maximum
  EXPECT_EQ(zeros[1].x, 4);
  EXPECT_EQ(zeros[1].y, 379);
}

TEST(PeriodicGraph, MissingValuesMoveNothing) {
  // Every other element missing: the drawn ones advance as if the missing ones were not there.
  const auto values = [](int, int z) { return z % 2 == 0 ? -999.0f : static_cast<float>(z % 4 == 1 ? 100 : 0); };
  const GraphDrawing graph(103, false, values);
  const auto symbols = graph.Symbols();
  ASSERT_EQ(symbols.size(), 52u);
  for (std::size_t i = 0; i < symbols.size(); ++i) EXPECT_EQ(symbols[i]->from.x, 20 + 5 * static_cast<int>(i)) << i;
}

TEST(PeriodicGraph, SymbolsFromXSixHundredTwentyAreNotDrawn) {
  // Heights far apart: each step is the property's 6 pixels, so element 101 reaches x = 620.
  const GraphDrawing graph(114, false, [](int, int z) { return static_cast<float>(z % 2 * 100); });
  const auto symbols = graph.Symbols();
  ASSERT_EQ(symbols.size(), 100u);
  EXPECT_EQ(symbols.back()->text, ElementTable[99].symbol);
  EXPECT_EQ(symbols.back()->from.x, 614);
}

TEST(PeriodicGraph, NearHeightsStandSideBySide) {
  const GraphDrawing graph(113, false, [](int, int z) { return z <= 3 ? 50.0f : 100.0f; });
  ExpectAt(graph, "H", 20, 268);
  ExpectAt(graph, "He", 27, 268);  // after the one-letter H
  ExpectAt(graph, "Li", 39, 268);  // after the two-letter He
  ExpectAt(graph, "Be", 44, 143);  // a jump: the property's step of 5
}

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Labels, headers and the caption, drawn in the DC's default font, stay whole inside the graph and clear of each
// other for every property, in both modes and languages.
TEST(PeriodicGraph, LabelsNeitherLeaveTheGraphNorCoverEachOther) {
  constexpr int kGraphWidth = 633;
  for (int language : {kLanguageNorwegian, kLanguageEnglish}) {
    Language chosen(language);
    for (int property = kFirstGraphProperty; property <= kLastGraphProperty; ++property) {
      for (bool mainGroups : {false, true}) {
        const GraphDrawing graph(property, mainGroups);
        const auto labels = graph.Labels();
        for (std::size_t i = 0; i < labels.size(); ++i) {
          EXPECT_LE(labels[i]->rect.right, kGraphWidth) << labels[i]->text;
          for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(Overlap(labels[i]->rect, labels[j]->rect))
                << "\"" << labels[i]->text << "\" and \"" << labels[j]->text << "\", property " << property;
        }
      }
    }
  }
}

TEST(PeriodicGraphSettings, PropertyAndModeChoices) {
  for (int stored : {101, 108, 115}) EXPECT_EQ(ValidGraphProperty(stored), stored);
  for (int stored : {0, 100, 116, -101}) EXPECT_EQ(ValidGraphProperty(stored), 101) << stored;
  EXPECT_EQ(ToggledMainGroups(0), 1);
  EXPECT_EQ(ToggledMainGroups(1), 0);
  EXPECT_EQ(ToggledMainGroups(2), 1);
  EXPECT_TRUE(IsMainGroupsMode(1));
  EXPECT_FALSE(IsMainGroupsMode(2));
  EXPECT_TRUE(IsMissingGraphValue(-1.0f));
  EXPECT_TRUE(IsMissingGraphValue(-999.0f));
  EXPECT_FALSE(IsMissingGraphValue(-1.5f));
  EXPECT_FALSE(IsMissingGraphValue(0.0f));
}

}  // namespace
