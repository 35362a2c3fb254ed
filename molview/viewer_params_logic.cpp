#include "molview/viewer_params_logic.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "base/numbers.h"
#include "chemcore/language.h"
#include "chemcore/list_read_limit_messages.h"
#include "chemcore/record_files.h"

namespace {

constexpr std::size_t kNameLimit = 15;

// Colour lines are read as integers and kept to 0-255.
std::uint8_t ColourValue(const std::string& line) { return static_cast<std::uint8_t>(std::clamp(AtoI(line), 0, 255)); }

// The text up to the first control character.
std::string UpToControl(const std::string& line) {
  const auto end = std::find_if(line.begin(), line.end(), [](unsigned char c) { return c < 32; });
  return {line.begin(), end};
}

std::string ElementSymbol(const std::string& line) {
  std::string symbol = line.substr(0, 1);
  if (line.size() > 1 && std::isalpha(static_cast<unsigned char>(line[1]))) symbol += line[1];
  return symbol;
}

ViewerElement ReadElement(const FileRecord& record, const std::array<float, 3>& factors, int languageCode) {
  ViewerElement element;
  element.symbol = ElementSymbol(RecordLine(record, 1));
  element.atomicNumber = AtoI(RecordLine(record, 2));
  for (std::size_t i = 0; i < 3; ++i)
    element.radii[i] = static_cast<float>(AtoF(RecordLine(record, 3 + static_cast<int>(i)))) * factors[i];
  element.red = ColourValue(RecordLine(record, 6));
  element.green = ColourValue(RecordLine(record, 7));
  element.blue = ColourValue(RecordLine(record, 8));
  const int nameLine = languageCode == 44 ? 9 : languageCode == 47 ? 10 : 0;
  if (nameLine != 0) {
    std::string name = RecordLine(record, nameLine);
    if (name.size() < kNameLimit) element.name = name;
  }
  return element;
}

}  // namespace

ViewerParams LoadViewerParams(const std::filesystem::path& path, int languageCode, int* error) {
  ViewerParams params;
  const auto lines = ReadListFileLines(path, kListFileBufferSize, kAllPieces, error);
  if (!lines) return params;
  const RecordFileContent content = SplitRecords(*lines);
  if (content.records.empty()) return params;

  const FileRecord& first = content.records.front();
  const std::array<float, 3> factors{static_cast<float>(AtoF(RecordLine(first, 2))),
                                     static_cast<float>(AtoF(RecordLine(first, 4))),
                                     static_cast<float>(AtoF(RecordLine(first, 6)))};
  params.pdbFolder = UpToControl(RecordLine(first, 8));

  // SplitRecords leaves a closing separator out, so the entries are the records after the first two, less
  // the last one when the file has no closing separator.
  const bool closed = !lines->empty() && !lines->back().empty() && lines->back()[0] == '\\';
  const std::size_t records = content.records.size() + (closed ? 1 : 0);
  const std::size_t entries = std::min(records >= 3 ? records - 3 : 0, kMaxViewerElements);
  for (std::size_t i = 0; i < entries; ++i)
    params.elements.push_back(ReadElement(content.records[i + 2], factors, languageCode));
  return params;
}

std::string NoViewerElementsMessage(const ViewerParams& params, std::string_view name, int error, bool norwegian) {
  if (!params.elements.empty()) return {};
  const int languageCode = norwegian ? kLanguageNorwegian : kLanguageEnglish;
  if (error == ENOENT) return ReadErrorMessage(name, error, languageCode);
  if (error != 0) return ListReadLimitMessage(name, error, kListFilePieceLimit, languageCode);
  if (norwegian)
    return "INGEN GRUNNSTOFFER\n\nFilen har ingen grunnstoffer:\n" + std::string(name) +
           "\n\nAtomene i molekylene kan ikke tegnes.";
  return "NO ELEMENTS\n\nThe file holds no elements:\n" + std::string(name) +
         "\n\nThe atoms of molecules cannot be drawn.";
}
