// Blank-separated words, printable counts and blank removal on Windows-1252 texts.
#pragma once

#include <string>
#include <string_view>

// Copies the next blank-separated word of text from pos into word and returns word. pos 0 first appends one
// blank to text. scanStart gets pos as it came in; pos moves one past the character that ended the word.
// At the end of the text the word is empty and pos is one past the text's end. A text of more than 2048
// characters is emptied, pos becomes 1 and error 18 goes to LastErrorText.
const std::string& SplitNextWord(std::string& text, std::string& word, int& pos, int& scanStart);

// Characters of code 32 or above (bytes above 127 included) other than the first character of excluded;
// 0 when excluded is empty.
int CountPrintableExcept(std::string_view text, std::string_view excluded);

// Removes every blank (code 32, not tabs); returns how many were removed.
int RemoveBlanks(std::string& text);
