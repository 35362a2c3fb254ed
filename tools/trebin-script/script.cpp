#include "tools/trebin-script/script.h"

#include <map>

#include "base/cp1252.h"

namespace {

enum class Arg { kId, kText, kName, kIdOrText, kAnswer };

// Each command's arguments, in order.
const std::map<std::string_view, std::vector<Arg>>& Grammar() {
  static const std::map<std::string_view, std::vector<Arg>> grammar = {
      {"menu", {Arg::kId}},          {"click", {Arg::kId}},
      {"dblclick", {Arg::kId}},      {"type", {Arg::kId, Arg::kText}},
      {"settext", {Arg::kId, Arg::kText}}, {"key", {Arg::kName}},
      {"select", {Arg::kId, Arg::kIdOrText}}, {"print", {Arg::kId}},
      {"expect", {Arg::kId, Arg::kText}}, {"list", {Arg::kId}},
      {"state", {Arg::kId}},         {"window", {}},
      {"expect-window", {Arg::kName}}, {"box", {}},
      {"answer", {Arg::kAnswer}},    {"file", {Arg::kName}},
      {"shot", {Arg::kName}},        {"close", {}},
      {"quit", {}},
      {"mouse", {Arg::kId, Arg::kId}},  {"rmouse", {Arg::kId, Arg::kId}},
      {"dblclick-item", {Arg::kId, Arg::kId}},
      {"drag", {Arg::kId, Arg::kId, Arg::kId, Arg::kId}}, {"rdrag", {Arg::kId, Arg::kId, Arg::kId, Arg::kId}},
  };
  return grammar;
}

bool IsNumber(std::string_view text) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Splits one line; false with `error` set for an unterminated quote or an unknown escape.
bool Tokenize(std::string_view line, std::vector<ScriptArgument>* tokens, std::string* error) {
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    ScriptArgument token;
    if (c != '"') {
      std::size_t end = line.find_first_of(" \t\r", i);
      if (end == std::string_view::npos) end = line.size();
      token.text = std::string(line.substr(i, end - i));
      i = end;
      tokens->push_back(token);
      continue;
    }
    token.quoted = true;
    std::string utf8;
    for (++i;; ++i) {
      if (i >= line.size()) {
        *error = "unterminated quote";
        return false;
      }
      if (line[i] == '"') break;
      if (line[i] != '\\') {
        utf8 += line[i];
        continue;
      }
      if (++i >= line.size()) {
        *error = "unterminated quote";
        return false;
      }
      switch (line[i]) {
        case 'n': utf8 += '\n'; break;
        case 'r': utf8 += '\r'; break;
        case 't': utf8 += '\t'; break;
        case '\\': utf8 += '\\'; break;
        case '"': utf8 += '"'; break;
        default: *error = std::string("unknown escape \\") + line[i]; return false;
      }
    }
    ++i;
    if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
      *error = "text after a closing quote";
      return false;
    }
    token.text = Utf8ToCp1252(utf8);
    tokens->push_back(token);
  }
  return true;
}

std::string CheckArguments(const std::vector<Arg>& kinds, const std::vector<ScriptArgument>& arguments) {
  if (arguments.size() != kinds.size()) {
    return "takes " + std::to_string(kinds.size()) + " argument" + (kinds.size() == 1 ? "" : "s");
  }
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const ScriptArgument& argument = arguments[i];
    switch (kinds[i]) {
      case Arg::kId:
        if (argument.quoted || !IsNumber(argument.text)) return "expects a number, not " + argument.text;
        break;
      case Arg::kText:
        if (!argument.quoted) return "expects a quoted text";
        break;
      case Arg::kIdOrText:
        if (!argument.quoted && !IsNumber(argument.text)) return "expects a number or a quoted text";
        break;
      case Arg::kAnswer: {
        static const char* const answers[] = {"OK", "Cancel", "Yes", "No", "Retry", "Ignore", "Abort"};
        bool known = false;
        for (const char* answer : answers) known = known || argument.text == answer;
        if (!known) return "expects OK, Cancel, Yes, No, Retry, Ignore or Abort";
        break;
      }
      case Arg::kName:
        if (argument.text.empty()) return "expects a name";
        break;
    }
  }
  return {};
}

}  // namespace

ParsedLine ParseScriptLine(std::string_view line, int number) {
  std::vector<ScriptArgument> tokens;
  std::string error;
  if (!Tokenize(line, &tokens, &error)) return {std::nullopt, ScriptError{number, error}};
  if (tokens.empty()) return {};
  ScriptCommand command{number, tokens.front().text, {tokens.begin() + 1, tokens.end()}};
  auto rule = Grammar().find(command.name);
  if (tokens.front().quoted || rule == Grammar().end()) {
    return {std::nullopt, ScriptError{number, "unknown command " + command.name}};
  }
  if (std::string problem = CheckArguments(rule->second, command.arguments); !problem.empty()) {
    return {std::nullopt, ScriptError{number, command.name + " " + problem}};
  }
  return {std::move(command), std::nullopt};
}
