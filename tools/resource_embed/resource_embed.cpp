// Build step: turns resource files into a C++ source that registers their bytes with the resource store.
// Usage: trebin_resource_embed OUTPUT.cpp RESOURCES_DIR RELATIVE_PATH...
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/resources/resource_key.h"

namespace {

const char* TypeName(ResourceType type) {
  switch (type) {
    case ResourceType::Dialog: return "Dialog";
    case ResourceType::Menu: return "Menu";
    case ResourceType::StringTable: return "StringTable";
    case ResourceType::Bitmap: return "Bitmap";
  }
  return "";
}

bool ReadFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

void WriteBytes(std::ostream& out, const std::string& bytes) {
  char hex[8];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(hex, sizeof hex, "%u,", static_cast<unsigned char>(bytes[i]));
    out << hex << (i % 24 == 23 ? "\n" : "");
  }
  if (bytes.empty()) out << "0";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: trebin_resource_embed OUTPUT.cpp RESOURCES_DIR RELATIVE_PATH...\n";
    return 2;
  }
  std::ostringstream data, table;
  for (int i = 3; i < argc; ++i) {
    const std::string relative = argv[i];
    const auto key = ResourceKeyForPath(relative);
    if (!key) {
      std::cerr << relative << ": not a resource file (dialogs/*.dlg, menus/*.menu, bitmaps/*.png, strings.txt)\n";
      return 1;
    }
    std::string bytes;
    if (!ReadFile(std::string(argv[2]) + "/" + relative, bytes)) {
      std::cerr << relative << ": cannot read\n";
      return 1;
    }
    data << "// " << relative << "\nconst unsigned char kData" << i << "[] = {\n";
    WriteBytes(data, bytes);
    data << "};\n";
    table << "    {ResourceType::" << TypeName(key->type) << ", \"" << key->name << "\", kData" << i << ", "
          << bytes.size() << "},\n";
  }
  std::ostringstream out;
  out << "// Generated from resources/ by trebin_resource_embed. Do not edit.\n"
      << "#include \"platform/resources/resource_store.h\"\n\nnamespace {\n\n"
      << data.str() << "\nconst EmbeddedResource kResources[] = {\n"
      << table.str() << "};\n\nconst bool kRegistered = RegisterEmbeddedResources(kResources);\n\n}  // namespace\n";
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << out.str();
  file.close();
  if (!file) {
    std::cerr << argv[1] << ": cannot write\n";
    return 1;
  }
  return 0;
}
