/*
 * Turns the line-based menu text into a tree of MenuItemTemplate values. ParseMenuTemplate feeds
 * each tokenized line to one MenuParser. Its Line method appends ITEM, SEPARATOR and POPUP entries
 * to the innermost open item list and moves up one level on END. Finish then rejects a popup left
 * open. LoadMenuTemplate finds the resource by its decimal id and prefixes any problem with the
 * menu's name.
 */
#include "platform/resources/menu_template.h"

#include "platform/resources/resource_key.h"
#include "platform/resources/resource_store.h"
#include "platform/resources/template_args.h"

namespace {

// Ids are checked against this before the cast to UINT, so negative ids and ids above 16 bits are
// rejected.
constexpr long long kMaxCommandId = 65535;

class MenuParser {
 public:
  // The top-level list sits at the bottom of open_ and only END pops, refusing at that level, so
  // the stack is never empty and a stray END becomes an error.
  MenuParser() { open_.push_back(&result_.items); }

  bool Line(const std::vector<TextToken>& t, std::string* problem) {
    std::vector<MenuItemTemplate>& items = *open_.back();
    if (IsWord(t[0], "ITEM")) {
      MenuItemTemplate item;
      int id = 0;
      if (!ArgCount(t, 2, problem) || !Assign(IntArg(t, 1, 0, kMaxCommandId, "the command id", problem), id) ||
          !Assign(TextArg(t, 2, "the item text", problem), item.text))
        return false;
      item.id = static_cast<UINT>(id);
      items.push_back(std::move(item));
      return true;
    }
    if (IsWord(t[0], "SEPARATOR")) {
      if (!ArgCount(t, 0, problem)) return false;
      MenuItemTemplate separator;
      separator.kind = MenuItemTemplate::Kind::Separator;
      items.push_back(std::move(separator));
      return true;
    }
    if (IsWord(t[0], "POPUP")) {
      MenuItemTemplate popup;
      popup.kind = MenuItemTemplate::Kind::Popup;
      if (!ArgCount(t, 1, problem) || !Assign(TextArg(t, 1, "the popup text", problem), popup.text)) return false;
      items.push_back(std::move(popup));
      // Pushed after the popup is stored, so the pointer is to the copy inside the list; the
      // following lines fill that popup until its END.
      open_.push_back(&items.back().items);
      return true;
    }
    if (IsWord(t[0], "END")) {
      if (!ArgCount(t, 0, problem)) return false;
      if (open_.size() == 1) {
        *problem = "END without POPUP";
        return false;
      }
      open_.pop_back();
      return true;
    }
    *problem = "unknown keyword " + t[0].text;
    return false;
  }

  std::optional<MenuTemplate> Finish(std::string* error) {
    if (open_.size() > 1) {
      if (error) *error = "POPUP without END";
      return std::nullopt;
    }
    return std::move(result_);
  }

 private:
  // Moves an argument into its field only when the check succeeded; on failure the checker has
  // already written `problem`, so the caller just returns false.
  template <typename T, typename U>
  static bool Assign(std::optional<T> value, U& into) {
    if (!value) return false;
    into = std::move(*value);
    return true;
  }

  MenuTemplate result_;
  // The item lists still open: the menu itself, then each unfinished popup. Items are only added to the
  // innermost list, so the pointers stay valid.
  std::vector<std::vector<MenuItemTemplate>*> open_;
};

}  // namespace

std::optional<MenuTemplate> ParseMenuTemplate(std::string_view text, std::string* error) {
  MenuParser parser;
  if (!ForEachResourceLine(text, error, [&](const std::vector<TextToken>& tokens, std::string* problem) {
        return parser.Line(tokens, problem);
      }))
    return std::nullopt;
  return parser.Finish(error);
}

std::optional<MenuTemplate> LoadMenuTemplate(UINT id, std::string* error) {
  const std::string name = std::to_string(id);
  const ResourceBytes* resource = FindResource(ResourceType::Menu, name);
  if (!resource) {
    if (error) *error = "no menu " + name;
    return std::nullopt;
  }
  std::string problem;
  std::optional<MenuTemplate> result = ParseMenuTemplate(resource->bytes, &problem);
  if (!result && error) *error = "menu " + name + ": " + problem;
  return result;
}
