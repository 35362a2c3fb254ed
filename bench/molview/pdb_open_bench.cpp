// Files far from a PDB file's size: a 300 MB file picked by mistake, refused by its size through the viewer's
// open button (the box answered; the bytes the process read per open show that the file is not read), and
// files at the size limit read whole: NUL bytes and atom records in the real layout, from the page cache.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/molview/viewer_fixture.h"
#include "platform/core/ui_tasks.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/message_box.h"

namespace fs = std::filesystem;

namespace {

constexpr int kOpenButton = 100;

// What the process has read through read() and its kin so far, cached pages included.
std::uint64_t BytesReadByProcess() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

// A file of `size` bytes that holds NUL bytes only and takes no room on the disk.
fs::path SparseFile(const char* name, std::uintmax_t size) {
  const fs::path path = ViewerHome() / name;
  std::ofstream{path, std::ios::binary};
  fs::resize_file(path, size);
  return path;
}

// A file of `size` NUL bytes, written out (reading a sparse file's holes costs the kernel's zeroing).
fs::path NulFile(const char* name, std::uintmax_t size) {
  const fs::path path = ViewerHome() / name;
  std::ofstream file(path, std::ios::binary);
  const std::string block(std::size_t{1} << 20, '\0');
  for (std::uintmax_t written = 0; written < size; written += block.size())
    file.write(block.data(), static_cast<std::streamsize>(std::min<std::uintmax_t>(block.size(), size - written)));
  return path;
}

// ATOM records of 81 bytes (a chain of C, N, O and S atoms) up to `size` bytes.
fs::path AtomRecordFile(const char* name, std::uintmax_t size) {
  const fs::path path = ViewerHome() / name;
  std::ofstream file(path, std::ios::binary);
  const char* names[] = {" N  ", " CA ", " C  ", " O  ", " SG "};
  char line[100];
  for (std::uintmax_t written = 0, i = 0; written + 81 <= size; written += 81, ++i) {
    std::snprintf(line, sizeof line, "ATOM  %5d %-4s ALA A%4d    %8.3f%8.3f%8.3f  1.00  0.00           %c\n",
                  static_cast<int>(i % 100000), names[i % 5], static_cast<int>(i / 5 % 10000), (i % 997) * 0.1,
                  (i % 991) * 0.1, (i % 983) * 0.1, names[i % 5][1]);
    file << line;
  }
  return path;
}

void RefuseA300MBFileThroughTheOpenButton(benchmark::State& state) {
  if (!PrepareViewerData()) return state.SkipWithError("no shipped data");
  const fs::path path = SparseFile("huge.bin", std::uintmax_t{300} << 20);
  OpenViewer viewer;
  SetFileDialogAnswerer([path](const OPENFILENAME&) { return path; });
  HWND button = GetDlgItem(viewer.window(), kOpenButton);
  std::int64_t boxes = 0;
  const std::uint64_t readBefore = BytesReadByProcess();
  for (auto _ : state) {
    // Runs in the box's own loop: counts the box and answers it.
    PostUiTask([&boxes] {
      for (const MessageBoxInfo& box : OpenMessageBoxes()) {
        boxes += box.text.starts_with("FOR STOR FIL") || box.text.starts_with("FILE TOO LARGE");
        PressMessageBoxButton(box.window, IDOK);
      }
    });
    SendMessage(viewer.window(), WM_COMMAND, MAKEWPARAM(kOpenButton, BN_CLICKED), reinterpret_cast<LPARAM>(button));
  }
  const std::uint64_t read = BytesReadByProcess() - readBefore;
  SetFileDialogAnswerer(nullptr);
  fs::remove(path);
  state.counters["bytes read per open"] = static_cast<double>(read) / static_cast<double>(state.iterations());
  if (boxes != state.iterations()) state.SkipWithError("the file was not refused with a box");
}
BENCHMARK(RefuseA300MBFileThroughTheOpenButton)->Unit(benchmark::kMillisecond);

// The reader alone on a file of exactly the size limit.
void ReadFileAtTheLimit(benchmark::State& state, const fs::path& path, int expectedAtoms) {
  ViewerParams params = LoadViewerParams(ViewerHome() / "dats" / "mwpara.dat", 47);
  MoleculeData molecule;
  for (auto _ : state) {
    if (ReadPdbFile(path.string(), "VIEWER", params.elements, molecule) != PdbFileRead::kRead)
      return state.SkipWithError("the file was refused");
    benchmark::DoNotOptimize(molecule.atoms.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kPdbFileByteLimit));
  if (molecule.atomRecordCount != expectedAtoms) state.SkipWithError("the file was not read whole");
}

void ReadNulBytesUpToTheLimit(benchmark::State& state) {
  if (!PrepareViewerData()) return state.SkipWithError("no shipped data");
  const fs::path path = NulFile("nul.bin", kPdbFileByteLimit);
  ReadFileAtTheLimit(state, path, 0);
  fs::remove(path);
}
BENCHMARK(ReadNulBytesUpToTheLimit)->Unit(benchmark::kMillisecond);

void ReadAtomRecordsUpToTheLimit(benchmark::State& state) {
  if (!PrepareViewerData()) return state.SkipWithError("no shipped data");
  const fs::path path = AtomRecordFile("atoms.pdb", kPdbFileByteLimit);
  ReadFileAtTheLimit(state, path, static_cast<int>(kPdbFileByteLimit / 81));
  fs::remove(path);
}
BENCHMARK(ReadAtomRecordsUpToTheLimit)->Unit(benchmark::kMillisecond);

}  // namespace
