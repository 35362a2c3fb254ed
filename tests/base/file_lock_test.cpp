/*
 * Checks that a FileLock on a data file makes a second lock on the same path wait until the first
 * is released, and that the waiter then reads the file as it stands at that moment, even when the
 * holder renamed a new one into place or created it while holding the lock. Each test keeps the
 * first lock in a unique_ptr so that reset() releases it at a chosen point, while a thread takes
 * the second lock. A read-only file can still be locked and read, and a missing one reports
 * ENOENT.
 */
#include "base/file_lock.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "base/atomic_file.h"
#include "tests/support/temp_dir.h"

namespace {

// Reads from the descriptor's current offset until read returns 0 or an error; an error just ends
// the text, so a failed read looks like a shorter file.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[256];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
  return text;
}

}  // namespace

TEST(FileLock, WaiterGetsTheFileTheHolderRenamedIntoPlace) {
  TempDir dir;
  const auto file = dir.Write("redox.dat", "old\n");
  auto holder = std::make_unique<FileLock>(file);
  ASSERT_TRUE(holder->Locked());

  std::atomic<bool> locked{false};
  std::string seen;
  std::thread waiter([&] {
    FileLock second(file);
    locked = true;
    seen = ReadAll(second.Fd());
  });
  // The pause only makes it likely that the waiter has reached its lock, so this check shows
  // waiting only when the thread has run by then.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(locked) << "a second lock on the file must wait for the first";

  std::string error;
  ASSERT_TRUE(RewriteFileAtomically(file, "new\n", &error)) << error;
  // Released only after the rename, so the waiter must end up with the new content, not the file
  // its path named when it began waiting.
  holder.reset();
  waiter.join();
  EXPECT_EQ(seen, "new\n");
}

TEST(FileLock, WaiterOnAMissingFileGetsTheFileTheHolderCreated) {
  TempDir dir;
  const auto file = dir.path() / "redox.dat";
  auto holder = std::make_unique<FileLock>(file);
  // The missing file is not Locked here, yet the waiter below is still expected to block on this
  // holder.
  ASSERT_EQ(holder->Error(), ENOENT);

  std::atomic<bool> locked{false};
  std::string seen;
  std::thread waiter([&] {
    FileLock second(file);
    locked = true;
    // Fd() is read only when Locked(), since the waiter may also find the file missing.
    if (second.Locked()) seen = ReadAll(second.Fd());
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(locked) << "a second lock on the missing file must wait for the first";

  std::string error;
  ASSERT_TRUE(RewriteFileAtomically(file, "new\n", &error)) << error;
  holder.reset();
  waiter.join();
  EXPECT_EQ(seen, "new\n");
}

TEST(FileLock, LocksAReadOnlyFileAndReportsMissingOnes) {
  TempDir dir;
  const auto file = dir.Write("ro.dat", "x\n");
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  FileLock lock(file);
  EXPECT_TRUE(lock.Locked());
  EXPECT_EQ(ReadAll(lock.Fd()), "x\n");

  FileLock none(dir.path() / "absent.dat");
  EXPECT_FALSE(none.Locked());
  EXPECT_EQ(none.Error(), ENOENT);
}
