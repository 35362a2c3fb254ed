// Programs of a test's own in a fresh folder put first on PATH while the object lives (PATH is restored
// after), and what the test can learn of the processes they ran.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

class FakePrograms {
 public:
  // The folder goes on PATH before the system's folders, or alone (then a program not added is not found).
  enum class Path { kBeforeTheSystems, kAlone };
  explicit FakePrograms(Path path = Path::kBeforeTheSystems);
  ~FakePrograms();
  FakePrograms(const FakePrograms&) = delete;
  FakePrograms& operator=(const FakePrograms&) = delete;

  // An executable "#!/bin/sh" script `name` running `body`.
  void Add(const std::string& name, const std::string& body) const;
  // A program that never answers: it notes its process id, starts a "sleep 100" of its own, notes that one's
  // and waits for it.
  void AddSilent(const std::string& name) const;
  // What is left of the silent program `name`: empty when it ran, was reaped (no zombie) and its sleep is not
  // running (after a moment: a killed process ends when it is next scheduled).
  std::string LeftOfSilentOne(const std::string& name) const;
  // Whether the silent program `name` is running now.
  bool SilentOneRunning(const std::string& name) const;

 private:
  TempDir dir_;
  std::string old_path_;
};
