// List box: search ignoring case with Windows-1252 letters folded, sorted adds, selection notices (only for
// what the user does), multiple selection, scrolling.
#include <algorithm>
#include <iterator>
#include <random>
#include <utility>

#include "base/cp1252.h"
#include "platform/controls/list_texts.h"
#include "tests/platform/controls_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class ListBoxTest : public ControlsTest {
 protected:
  HWND List(DWORD style, std::initializer_list<std::string> items, RECT rect = {10, 10, 160, 110}) {
    HWND list = Create("ListBox", WS_BORDER | WS_VSCROLL | style, rect, 9);
    for (const std::string& item : items) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SetFocus(list);
    Notes();
    return list;
  }
  static std::string ItemText(HWND list, int index) {
    std::string text(static_cast<std::size_t>(SendMessage(list, LB_GETTEXTLEN, index, 0)), '\0');
    SendMessage(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return text;
  }
  static std::vector<std::string> Items(HWND list) {
    std::vector<std::string> items;
    for (int i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i) items.push_back(ItemText(list, i));
    return items;
  }
  // Client point of an item's middle.
  static POINT ItemPoint(HWND list, int index) {
    RECT rect;
    SendMessage(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }
};

TEST_F(ListBoxTest, TheHeightShrinksToWholeRowsUnlessTheStyleSaysNot) {
  constexpr int kAsked = 100;  // outer height, border included
  for (DWORD style : {DWORD{0}, LBS_NOINTEGRALHEIGHT}) {
    SCOPED_TRACE(style);
    HWND list = List(style, {"a", "b"}, {10, 10, 160, 10 + kAsked});
    const auto row = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    ASSERT_NE((kAsked - 2) % row, 0);
    RECT client;
    GetClientRect(list, &client);
    EXPECT_EQ(client.bottom, style ? kAsked - 2 : (kAsked - 2) / row * row);
    DestroyWindow(list);
  }
}

TEST_F(ListBoxTest, SearchIgnoresCaseWithNorwegianLettersFolded) {
  HWND list = List(0, {"\xC6rfugl", "\xF8rret", "\xC5ker", "abc", "Abc"});
  struct Case {
    UINT message;
    int start;
    std::string text;
    LRESULT expected;
  };
  const Case cases[] = {
      {LB_FINDSTRINGEXACT, -1, "\xE6RFUGL", 0},    // æ finds Æ
      {LB_FINDSTRINGEXACT, -1, "\xD8RRET", 1},     // Ø finds ø
      {LB_FINDSTRINGEXACT, -1, "\xE5KER", 2},      // å finds Å
      {LB_FINDSTRINGEXACT, -1, "\xE6rfug", LB_ERR},  // exact needs the whole text
      {LB_FINDSTRING, -1, "\xE6r", 0},             // prefix
      {LB_FINDSTRING, -1, "ABC", 3},
      {LB_FINDSTRING, 3, "abc", 4},                // searching after the start
      {LB_FINDSTRING, 4, "abc", 3},                // and round to the top
      {LB_FINDSTRINGEXACT, -1, "\xD7rret", LB_ERR},  // the multiplication sign is no letter
      {LB_FINDSTRING, -1, "x", LB_ERR},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SendMessage(list, c.message, static_cast<WPARAM>(c.start), reinterpret_cast<LPARAM>(c.text.c_str())),
              c.expected)
        << c.text;
  }
}

TEST_F(ListBoxTest, SortedAddsReturnTheirIndexAndInsertNeverSorts) {
  HWND list = List(LBS_SORT, {});
  struct Add {
    const char* text;
    LRESULT index;
  };
  for (const Add& add : {Add{"pear", 0}, Add{"Apple", 0}, Add{"fig", 1}, Add{"apple", 1}, Add{"zebra", 4}}) {
    EXPECT_EQ(SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(add.text)), add.index) << add.text;
  }
  EXPECT_EQ(Items(list), (Lines{"Apple", "apple", "fig", "pear", "zebra"}));
  EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("zz")), 1);
  EXPECT_EQ(ItemText(list, 1), "zz");
  EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 99, reinterpret_cast<LPARAM>("x")), LB_ERR);

  HWND plain = List(0, {"b", "a"});
  EXPECT_EQ(Items(plain), (Lines{"b", "a"}));
}

TEST_F(ListBoxTest, SelectionFollowsInsertsAndDeletes) {
  HWND list = List(0, {"a", "b", "c"});
  SendMessage(list, LB_SETCURSEL, 1, 0);
  SendMessage(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("first"));
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 0, 0), 3);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
  SendMessage(list, LB_DELETESTRING, 1, 0);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 5, 0), LB_ERR);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(Notes(), Lines{});
}

TEST_F(ListBoxTest, NoticesOnlyForWhatTheUserDoes) {
  HWND list = List(LBS_NOTIFY, {"one", "two", "three"});
  SendMessage(list, LB_SETCURSEL, 0, 0);
  EXPECT_EQ(Notes(), Lines{});
  Click(list, ItemPoint(list, 1));
  EXPECT_EQ(Notes(), (Lines{"9:1"}));  // LBN_SELCHANGE
  Click(list, ItemPoint(list, 1));
  EXPECT_EQ(Notes(), Lines{});  // the item already selected
  Key(VK_DOWN);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(Notes(), (Lines{"9:1"}));
  Key(VK_DOWN);  // already the last one
  EXPECT_EQ(Notes(), Lines{});
  Click(list, ItemPoint(list, 0), true);
  EXPECT_EQ(Notes(), (Lines{"9:1", "9:2"}));  // LBN_SELCHANGE, LBN_DBLCLK
  Key('T', 't');
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);

  HWND quiet = List(0, {"x", "y"}, {200, 10, 300, 80});
  Click(quiet, ItemPoint(quiet, 1));
  EXPECT_EQ(SendMessage(quiet, LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(Notes(), Lines{});
}

TEST_F(ListBoxTest, MultipleSelectionTogglesInListOrder) {
  HWND list = List(LBS_NOTIFY | LBS_MULTIPLESEL, {"a", "b", "c", "d"});
  for (int index : {2, 0, 3, 2}) Click(list, ItemPoint(list, index));
  EXPECT_EQ(Notes(), (Lines{"9:1", "9:1", "9:1", "9:1"}));
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 2);
  int selected[4] = {};
  EXPECT_EQ(SendMessage(list, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(selected)), 2);
  EXPECT_EQ(selected[0], 0);
  EXPECT_EQ(selected[1], 3);
  SendMessage(list, LB_SETSEL, FALSE, -1);
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 0);
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 0, 0), LB_ERR);
}

TEST_F(ListBoxTest, ScrollsWithKeysAndTheScrollBar) {
  std::initializer_list<std::string> none{};
  HWND list = List(LBS_NOTIFY, none, {10, 10, 160, 80});
  for (int i = 0; i < 40; ++i) {
    std::string text = "item " + std::to_string(i);
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  PumpPending();
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 0);
  SendMessage(list, LB_SETCURSEL, 39, 0);
  const auto top = SendMessage(list, LB_GETTOPINDEX, 0, 0);
  EXPECT_GT(top, 30);
  Key(VK_HOME);
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 0);
  EXPECT_EQ(Notes(), (Lines{"9:1"}));
  // A press on the scroll bar's lower arrow scrolls one row.
  RECT client;
  GetClientRect(list, &client);
  Click(list, {client.right + 8, client.bottom - 4});
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 1);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 0);  // scrolling selects nothing
  EXPECT_EQ(Notes(), Lines{});
}

}  // namespace

namespace {

// Items added in one batch come in the order one sorted add each gives, into a list that holds items already.
TEST_F(ListBoxTest, ABatchAddKeepsTheOrderOfOneAddEach) {
  const std::vector<std::string> held = {"metan", "\xC6rfugl", "B"};
  const std::vector<std::string> added = {"abc", "\xE6rfugl", "Abc", "b", "\xD8rret", "z", "METAN", "\xF8rret",
                                          "a", "", "\xC5ker", "ab", "\xE5ker", "\xD7", "\xF7"};
  for (const DWORD style : {static_cast<DWORD>(LBS_SORT), static_cast<DWORD>(0)}) {
    SCOPED_TRACE(style);
    HWND oneByOne = List(style, {});
    HWND batch = List(style, {});
    for (const std::string& item : held) {
      SendMessage(oneByOne, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
      SendMessage(batch, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    SendMessage(batch, LB_SETCURSEL, 1, 0);
    const std::string chosen = ItemText(batch, 1);
    for (const std::string& item : added) SendMessage(oneByOne, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    ListTexts texts;
    for (const std::string& item : added) texts.Append(item);
    EXPECT_EQ(SendMessage(batch, LB_ADDSTRINGS, 0, reinterpret_cast<LPARAM>(&texts)),
              static_cast<LRESULT>(held.size() + added.size()));
    EXPECT_EQ(Items(batch), Items(oneByOne));
    EXPECT_EQ(ItemText(batch, static_cast<int>(SendMessage(batch, LB_GETCURSEL, 0, 0))), chosen);
  }
}

// A batch large enough to be sorted byte by byte, with texts alike but for case, alike outright and sharing
// long beginnings, comes in the order one sorted add each gives; the items held keep their data.
TEST_F(ListBoxTest, ALargeBatchAddKeepsTheOrderOfOneAddEach) {
  const std::string pieces[] = {"a", "A", "\xE6", "\xC6", "b", "", "ab", "aB", "\x8A", "\x9A"};
  std::mt19937 random(25);
  std::vector<std::string> added;
  for (int i = 0; i < 3000; ++i) {
    std::string text(i % 7 == 0 ? 80 : 0, 'x');
    for (auto n = random() % 6; n > 0; --n) text += pieces[random() % std::size(pieces)];
    added.push_back(text);
  }
  HWND oneByOne = List(LBS_SORT, {"ab", "x"});
  HWND batch = List(LBS_SORT, {"ab", "x"});
  SendMessage(batch, LB_SETITEMDATA, 1, 77);
  for (const std::string& item : added) SendMessage(oneByOne, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  ListTexts texts;
  for (const std::string& item : added) texts.Append(item);
  SendMessage(batch, LB_ADDSTRINGS, 0, reinterpret_cast<LPARAM>(&texts));
  EXPECT_EQ(Items(batch), Items(oneByOne));
  const auto held = SendMessage(batch, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("x"));
  EXPECT_EQ(SendMessage(batch, LB_GETITEMDATA, static_cast<WPARAM>(held), 0), 77);
}

// The order of a sorted list: Windows-1252 bytes compared with letters folded to lower case (so "\xC5" < "\xC6"
// < "\xD8", after "z"), a shorter text before a longer one it begins, texts alike but for case in the order
// they came. Arrival order here is the table's, equal pairs marked by the same rank.
TEST_F(ListBoxTest, ABatchSortsByFoldedBytesWithEqualTextsInArrivalOrder) {
  struct Case {
    const char* text;
    int rank;  // place in the sorted list; texts of one rank keep the order they came in
  };
  const Case cases[] = {
      {"\xFF", 26},  {"S\xD8LVNITRAT", 17}, {"abcd", 7},      {"NATRIUMKLORID 12", 11}, {"\x9F", 26},
      {"2", 6},      {"\xC6", 23},          {"", 1},          {"\xD7", 20},             {"S\xC5PE", 16},
      {"ABCD", 7},   {"Z", 18},             {"100 A", 5},     {"\x9A", 19},             {"abcd 1", 9},
      {"10", 4},     {"s\xF8lvnitrat", 17}, {"\xF7", 24},     {"Natriumklorid 12", 11}, {"\xDF", 21},
      {"ABCDE", 10}, {"1", 3},              {"\xC5", 22},     {"NATRIUMKLORID 123", 13}, {"\x8A", 19},
      {" 5", 2},     {"\xE6", 23},          {"\xD8", 25},     {"NATRIUMKLORID 2", 14},  {"SOLVNITRAT", 15},
  };
  // Enough copies for the batch to be sorted byte by byte, not only by comparisons.
  constexpr int kCopies = 40;
  std::vector<std::pair<int, std::string>> expected;  // rank, text: a stable sort by rank keeps arrival order
  ListTexts texts;
  for (int copy = 0; copy < kCopies; ++copy) {
    for (const Case& c : cases) {
      texts.Append(c.text);
      expected.emplace_back(c.rank, c.text);
    }
  }
  std::stable_sort(expected.begin(), expected.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  Lines expectedTexts;
  for (const auto& [rank, text] : expected) expectedTexts.push_back(text);
  HWND list = List(LBS_SORT, {});
  SendMessage(list, LB_ADDSTRINGS, 0, reinterpret_cast<LPARAM>(&texts));
  EXPECT_EQ(Items(list), expectedTexts);
}

// A batch of the size of a large database's name list (most beginning alike, names sharing long beginnings,
// numbers, letters alike but for case, names ending at every length) comes in the order the case-folding
// comparison and arrival give.
TEST_F(ListBoxTest, ALargeBatchOfNamesComesInTheFoldedOrder) {
  const std::string pieces[] = {"NATRIUM", "natrium", "KLORID", "KALIUM", "S\xD8LV", "s\xF8lv", "S\xC5PE", "\xC6",
                                "\xE6", "\x8A", "\x9A", "\xD7", " ", "1", "10", "2", "a", "ab", "ABC", "ABCD"};
  std::mt19937 random(7);
  Lines added;
  for (int i = 0; i < 100000; ++i) {
    std::string text = (random() % 2 ? "N" : "n") + std::string(i % 11 == 0 ? 70 : 0, 'x');
    for (auto n = random() % 5; n > 0; --n) text += pieces[random() % std::size(pieces)];
    if (i % 3 != 0) text += " " + std::to_string(random() % 100000);
    added.push_back(text);
  }
  ListTexts texts;
  for (const std::string& item : added) texts.Append(item);
  std::stable_sort(added.begin(), added.end(),
                   [](const std::string& a, const std::string& b) { return CompareIgnoreCase1252(a, b) < 0; });
  HWND list = List(LBS_SORT, {});
  SendMessage(list, LB_ADDSTRINGS, 0, reinterpret_cast<LPARAM>(&texts));
  EXPECT_EQ(Items(list), added);
}

// A search of a sorted list (whose matches lie together) finds what a search item by item from the start
// finds: the first match after the start item, wrapping round; also once an insert has put an item out of order.
TEST_F(ListBoxTest, SearchOfASortedListFindsWhatASearchItemByItemFinds) {
  HWND list = List(LBS_SORT, {"apple", "\xC6rfugl", "Apple", "apricot", "", "b", "\xE6rfugl", "ab", "APPLE", "z"});
  const auto itemByItem = [&](int start, const std::string& text, bool exact) {
    const Lines items = Items(list);
    const int count = static_cast<int>(items.size());
    const int first = start < 0 || start >= count ? 0 : start + 1;
    for (int step = 0; step < count; ++step) {
      const int index = (first + step) % count;
      if (exact ? EqualsIgnoreCase1252(items[index], text) : StartsWithIgnoreCase1252(items[index], text)) return index;
    }
    return -1;
  };
  const std::string texts[] = {"apple", "APP", "a", "\xE6rfugl", "\xE6", "", "b", "zz", "ab", "c"};
  for (const bool outOfOrder : {false, true}) {
    if (outOfOrder) SendMessage(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("apple"));
    for (const std::string& text : texts) {
      for (const int start : {-1, 0, 2, 3, 5, 9, 10}) {
        for (const bool exact : {false, true}) {
          SCOPED_TRACE(text + " from " + std::to_string(start) + (exact ? " exact" : "") + (outOfOrder ? " after insert" : ""));
          EXPECT_EQ(SendMessage(list, exact ? LB_FINDSTRINGEXACT : LB_FINDSTRING, static_cast<WPARAM>(start),
                                reinterpret_cast<LPARAM>(text.c_str())),
                    itemByItem(start, text, exact));
        }
      }
    }
  }
}

// Deleting most of a long list (whose texts are then packed anew) keeps the texts, data and selection of the rest.
TEST_F(ListBoxTest, DeletingMostOfALongListKeepsTheRest) {
  HWND list = List(LBS_MULTIPLESEL, {});
  Lines kept;
  for (int i = 0; i < 3000; ++i) {
    const std::string text = std::to_string(i) + std::string(100, 'a' + i % 26);
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (i % 10 == 0) kept.push_back(text);
  }
  SendMessage(list, LB_SETITEMDATA, 2990, 5);
  SendMessage(list, LB_SETSEL, TRUE, 2990);
  for (int i = 2999; i >= 0; --i) {
    if (i % 10 != 0) SendMessage(list, LB_DELETESTRING, static_cast<WPARAM>(i), 0);
  }
  EXPECT_EQ(Items(list), kept);
  EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 299, 0), 5);
  EXPECT_EQ(SendMessage(list, LB_GETSEL, 299, 0), 1);
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 1);
}

}  // namespace
