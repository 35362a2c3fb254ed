// A program killed while it saves a list leaves the old file or the new one, whole, and no lock behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "chemcore/record_list_editor.h"
#include "solution/redox_data_logic.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(KillDuringSave, TheFileIsTheOldOrTheNewOneWhole) {
  TempDir home;
  const RecordListEditor editor(RedoxDataEditorConfig(), home.path());
  const std::string record = "Zn+2 + 2e- > Zn\nZinc\nSink\n\n\n\n\n-0.76\n25\n";
  const std::string old = "\\\n" + record;
  const std::string withCopper = old + "\\\nCu+2 + 2e- > Cu\nCopper\nKobber\n\n\n\n\n0.34\n25\n";
  home.Write("dats/datfiles/atomdata/redox.dat", old + "\\\n");
  for (int round = 0; round < 40; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // Adds the copper record after the zinc one and deletes it again, for ever.
      StringListModel list;
      editor.Load(list);
      for (;;) {
        list.Select(0);
        editor.Apply(ListEditorOperation::After, {"Cu+2 + 2e- > Cu", "Copper", "Kobber", "", "", "", "", "0.34", "25"},
                     list);
        list.Select(1);
        editor.Apply(ListEditorOperation::Delete, {}, list);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + 997 * round % 20000));
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    const std::string content = home.Read("dats/datfiles/atomdata/redox.dat");
    ASSERT_TRUE(content == old + "\\\n" || content == withCopper + "\\\n") << "round " << round << ":\n" << content;
  }
  // The killed programs' locks went with them: this one saves at once.
  StringListModel list;
  editor.Load(list);
  list.Select(0);
  EXPECT_EQ(editor.Apply(ListEditorOperation::Delete, {}, list).outcome, ListEditOutcome::Done);
}

}  // namespace
