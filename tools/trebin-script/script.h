// trebin-script's language: one command a line, '#' comments, arguments separated by blanks, arguments with
// blanks in double quotes with C escapes (\n \r \t \\ \"). Quoted texts are UTF-8 in the script and
// Windows-1252 once parsed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScriptArgument {
  std::string text;
  bool quoted = false;
};

struct ScriptCommand {
  int line = 0;
  std::string name;
  std::vector<ScriptArgument> arguments;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// One line (numbered `number`): its command, nothing for a blank or comment line, or what is wrong with it.
struct ParsedLine {
  std::optional<ScriptCommand> command;
  std::optional<ScriptError> error;
};
ParsedLine ParseScriptLine(std::string_view line, int number);
