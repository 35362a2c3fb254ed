// "dats\datfiles\atomdata\redox.dat": one half cell per record. Line 1 the half reaction written as a reduction
// with ">" (the key shown in the lists), 2 English and 3 Norwegian comment, 4-7 empty, 8 E0 in volts, 9 the
// temperature in degrees Celsius.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "chemcore/record_list_editor.h"

inline constexpr const char* kRedoxDataFile = "dats\\datfiles\\atomdata\\redox.dat";
inline constexpr int kRedoxEquationLine = 1;
inline constexpr int kRedoxPotentialLine = 8;
inline constexpr int kRedoxLastLine = 9;

inline constexpr std::size_t kRedoxEquationLength = 93;  // what the electrochemistry rows read
inline constexpr std::size_t kRedoxCommentLength = 251;
inline constexpr std::size_t kRedoxNumberLength = 35;

// The record editor of the file: key line 1, sets ListChangedFlag, E0 and temperature checked as numbers.
RecordListEditorConfig RedoxDataEditorConfig();

// The fields of the editor as they are typed.
struct RedoxDataFields {
  std::string equation, commentEnglish, commentNorwegian, potential, temperature;
};

// Lines 1-9 of the record to store; the number fields without blanks.
std::vector<std::string> RedoxRecordLines(const RedoxDataFields& fields);

// The equation and E0 of a record, lines 0..kRedoxPotentialLine as the file holds them.
struct HalfCell {
  std::string equation, potential;
};
HalfCell HalfCellOfRecord(const std::vector<std::string>& lines);
