/*
 * Parses the line-based dialog-template text into a DialogTemplate. ForEachResourceLine calls
 * DialogParser::Line for each tokenized line and stops at the first false. Line requires DIALOG
 * first, rejects any repeated keyword except CONTROL, and fills result_ through the argument
 * helpers. Finish requires a RECT. LoadDialogTemplate also requires the name after DIALOG to equal
 * the resource's name.
 */
#include "platform/resources/dialog_template.h"

#include <set>

#include "platform/resources/resource_key.h"
#include "platform/resources/resource_store.h"
#include "platform/resources/template_args.h"

namespace {

constexpr long long kMaxCoordinate = 32767;
constexpr long long kMaxId = 65535;

class DialogParser {
 public:
  bool Line(const std::vector<TextToken>& t, std::string* problem) {
    if (t[0].kind != TextToken::Kind::Word) {
      *problem = "a line starts with a keyword";
      return false;
    }
    const std::string keyword = NormalizeResourceName(t[0].text);
    // An empty seen_ means this is the first keyword line.
    if (seen_.empty() && keyword != "DIALOG") {
      *problem = "a template starts with DIALOG";
      return false;
    }
    // CONTROL may repeat, so it is never recorded. Finish later checks seen_ for RECT.
    if (keyword != "CONTROL" && !seen_.insert(keyword).second) {
      *problem = keyword + " given twice";
      return false;
    }
    if (keyword == "DIALOG") return Name(t, problem);
    if (keyword == "CAPTION") return ArgCount(t, 1, problem) && Assign(TextArg(t, 1, "the caption", problem), result_.caption);
    if (keyword == "STYLE") return Assign(StyleArgs(t, 1, problem), result_.style);
    if (keyword == "FONT") return Font(t, problem);
    if (keyword == "RECT") return Rect(t, 1, result_.x, result_.y, result_.cx, result_.cy, problem) && ArgCount(t, 4, problem);
    if (keyword == "BACKGROUND") return Background(t, problem);
    if (keyword == "CONTROL") return Control(t, problem);
    *problem = "unknown keyword " + t[0].text;
    return false;
  }

  std::optional<DialogTemplate> Finish(std::string* error) {
    if (!seen_.count("RECT")) {
      if (error) *error = seen_.empty() ? "empty template" : "RECT missing";
      return std::nullopt;
    }
    return std::move(result_);
  }

 private:
  template <typename T>
  static bool Assign(std::optional<T> value, T& into) {
    if (!value) return false;
    into = std::move(*value);
    return true;
  }

  bool Name(const std::vector<TextToken>& t, std::string* problem) {
    if (!ArgCount(t, 1, problem)) return false;
    if (t[1].kind == TextToken::Kind::Number) {
      *problem = "the dialog's name must be a word";
      return false;
    }
    result_.name = NormalizeResourceName(t[1].text);
    return true;
  }

  bool Font(const std::vector<TextToken>& t, std::string* problem) {
    return ArgCount(t, 2, problem) && Assign(IntArg(t, 1, 1, 72, "the point size", problem), result_.pointSize) &&
           Assign(TextArg(t, 2, "the face", problem), result_.faceName);
  }

  static bool Rect(const std::vector<TextToken>& t, std::size_t first, int& x, int& y, int& cx, int& cy,
                   std::string* problem) {
    // A position may be negative, but a size runs only from 0 to 32767.
    return Assign(IntArg(t, first, -kMaxCoordinate, kMaxCoordinate, "x", problem), x) &&
           Assign(IntArg(t, first + 1, -kMaxCoordinate, kMaxCoordinate, "y", problem), y) &&
           Assign(IntArg(t, first + 2, 0, kMaxCoordinate, "the width", problem), cx) &&
           Assign(IntArg(t, first + 3, 0, kMaxCoordinate, "the height", problem), cy);
  }

  bool Background(const std::vector<TextToken>& t, std::string* problem) {
    int r = 0, g = 0, b = 0;
    if (!ArgCount(t, 3, problem) || !Assign(IntArg(t, 1, 0, 255, "red", problem), r) ||
        !Assign(IntArg(t, 2, 0, 255, "green", problem), g) || !Assign(IntArg(t, 3, 0, 255, "blue", problem), b))
      return false;
    // Each component was checked to be 0 to 255, so the casts lose nothing.
    result_.background = RGB(static_cast<BYTE>(r), static_cast<BYTE>(g), static_cast<BYTE>(b));
    return true;
  }

  // CONTROL class id "text" x y cx cy styles...
  bool Control(const std::vector<TextToken>& t, std::string* problem) {
    DialogItemTemplate item;
    // Needs the keyword plus seven fixed arguments; every token from index 8 on is a style.
    if (t.size() < 8) {
      *problem = "CONTROL takes class, id, text, x, y, width and height";
      return false;
    }
    if (t[1].kind == TextToken::Kind::Number) {
      *problem = "the control class must be a word or a text";
      return false;
    }
    item.className = t[1].text;
    // The id may run from -1 to 65535.
    if (!Assign(IntArg(t, 2, -1, kMaxId, "the control id", problem), item.id) ||
        !Assign(TextArg(t, 3, "the control text", problem), item.text) ||
        !Rect(t, 4, item.x, item.y, item.cx, item.cy, problem) || !Assign(StyleArgs(t, 8, problem), item.style))
      return false;
    result_.items.push_back(std::move(item));
    return true;
  }

  DialogTemplate result_;
  std::set<std::string> seen_;
};

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(std::string_view text, std::string* error) {
  DialogParser parser;
  if (!ForEachResourceLine(text, error, [&](const std::vector<TextToken>& tokens, std::string* problem) {
        return parser.Line(tokens, problem);
      }))
    return std::nullopt;
  return parser.Finish(error);
}

std::optional<DialogTemplate> LoadDialogTemplate(std::string_view name, std::string* error) {
  const ResourceBytes* resource = FindResource(ResourceType::Dialog, name);
  if (!resource) {
    if (error) *error = "no dialog template " + std::string(name);
    return std::nullopt;
  }
  std::string problem;
  std::optional<DialogTemplate> result = ParseDialogTemplate(resource->bytes, &problem);
  // A template that parses but names another dialog is rejected. For example, resource FOO holding
  // "DIALOG BAR" fails with "the file names the dialog BAR".
  if (result && result->name != resource->name) {
    problem = "the file names the dialog " + result->name;
    result.reset();
  }
  // Every failure is reported with the resource's name in front.
  if (!result && error) *error = "dialog template " + resource->name + ": " + problem;
  return result;
}
