/*
 * Parses the string table into an id-to-text map and serves lookups from one copy kept across
 * calls. That copy is parsed again whenever the resource store's generation differs from the one
 * it was parsed at.
 */
#include "platform/resources/string_table.h"

#include <cstring>

#include "platform/resources/resource_store.h"
#include "platform/resources/template_args.h"

namespace {

constexpr long long kMaxStringId = 65535;

}  // namespace

std::optional<std::map<UINT, std::string>> ParseStringTable(std::string_view text, std::string* error) {
  std::map<UINT, std::string> table;
  const bool parsed = ForEachResourceLine(text, error, [&](const std::vector<TextToken>& t, std::string* problem) {
    auto id = IntArg(t, 0, 0, kMaxStringId, "the string id", problem);
    if (!id) return false;
    auto value = TextArg(t, 1, "the string", problem);
    if (!value) return false;
    // Checked after both arguments, so a missing text reports that problem instead, and only extra
    // tokens reach this message.
    if (t.size() != 2) {
      *problem = "one id and one text a line";
      return false;
    }
    // emplace keeps the first text of an id and reports false for a repeat, which fails the whole
    // table.
    if (!table.emplace(static_cast<UINT>(*id), std::move(*value)).second) {
      *problem = "string " + std::to_string(*id) + " given twice";
      return false;
    }
    return true;
  });
  if (!parsed) return std::nullopt;
  return table;
}

std::optional<std::string> LoadString(UINT id) {
  // Parsed once, and again after resources change.
  static std::uint64_t parsedGeneration = ~std::uint64_t{0};
  static std::map<UINT, std::string> table;
  if (parsedGeneration != ResourceStoreGeneration()) {
    const ResourceBytes* resource = FindResource(ResourceType::StringTable, "strings");
    // A missing or malformed table gives an empty map, so every lookup then returns none until
    // resources change.
    table = resource ? ParseStringTable(resource->bytes, nullptr).value_or(std::map<UINT, std::string>{})
                     : std::map<UINT, std::string>{};
    parsedGeneration = ResourceStoreGeneration();
  }
  auto it = table.find(id);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

int LoadString(UINT id, char* buffer, int bufferSize) {
  if (!buffer || bufferSize <= 0) return 0;
  buffer[0] = '\0';
  std::optional<std::string> text = LoadString(id);
  if (!text) return 0;
  // Leaves room for the zero: "Hello" with bufferSize 4 copies "Hel" and returns 3.
  const std::size_t count = std::min(text->size(), static_cast<std::size_t>(bufferSize - 1));
  std::memcpy(buffer, text->data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}
