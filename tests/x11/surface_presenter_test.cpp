// Frames reach the X server through shared memory where the server offers it, else through the connection:
// both ways show the same pixels, and a refused segment never ends the program.
#include <sys/ipc.h>
#include <sys/shm.h>

#include "tests/x11/x11_fixture.h"
#include "platform/x11/shared_segment.h"

namespace {

constexpr DWORD kFrame = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE;

void Fill(HWND window, COLORREF colour) {
  HDC dc = GetDC(window);
  HBRUSH brush = CreateSolidBrush(colour);
  RECT square{10, 10, 60, 60};
  FillRect(dc, &square, brush);
  ReleaseDC(window, dc);
  DeleteObject(brush);
}

class PresentationTest : public X11Test, public ::testing::WithParamInterface<X11Presentation> {
 protected:
  X11Presentation Presentation() const override { return GetParam(); }
};

TEST_P(PresentationTest, WindowsPresentedOneAfterAnotherKeepTheirOwnPixels) {
  EXPECT_EQ(backend_->PresentsThroughSharedMemory(), GetParam() == X11Presentation::kSharedWhenLocal);
  HWND left = Create("left", kFrame, {20, 20, 220, 170});
  HWND right = Create("right", kFrame, {300, 20, 500, 170});
  ASSERT_TRUE(RunUntil([&] { return Viewable(left) && Viewable(right); }));
  Settle();

  // No round trip between the puts: each must be read by the server before the next takes the memory.
  Fill(left, RGB(255, 0, 0));
  Fill(right, RGB(0, 0, 255));
  PresentDirtySurfaces();
  Fill(left, RGB(0, 128, 0));
  PresentDirtySurfaces();
  XSync(backend_->connection().display(), False);
  EXPECT_EQ(PixelOnServer(peer_, X(left), 30, 30), RGB(0, 128, 0));
  EXPECT_EQ(PixelOnServer(peer_, X(right), 30, 30), RGB(0, 0, 255));
  EXPECT_EQ(PixelOnServer(peer_, X(right), 100, 100), RGB(255, 255, 255));
}

// Another client destroys a window before its frame arrives: that put fails and no word that it is done comes,
// so the next frame must not wait for one.
TEST_P(PresentationTest, AFrameForAWindowTheServerNoLongerHasHoldsUpNoOtherFrame) {
  HWND gone = Create("gone", kFrame, {20, 20, 220, 170});
  HWND kept = Create("kept", kFrame, {300, 20, 500, 170});
  ASSERT_TRUE(RunUntil([&] { return Viewable(gone) && Viewable(kept); }));
  Settle();

  XDestroyWindow(peer_, X(gone));
  XSync(peer_, False);
  Fill(gone, RGB(255, 0, 0));
  PresentDirtySurfaces();
  Fill(kept, RGB(0, 0, 255));
  PresentDirtySurfaces();
  Fill(kept, RGB(0, 128, 0));
  PresentDirtySurfaces();
  XSync(backend_->connection().display(), False);
  EXPECT_EQ(PixelOnServer(peer_, X(kept), 30, 30), RGB(0, 128, 0));
}

INSTANTIATE_TEST_SUITE_P(BothWays, PresentationTest,
                         ::testing::Values(X11Presentation::kSharedWhenLocal, X11Presentation::kConnectionOnly),
                         [](const auto& info) {
                           return info.param == X11Presentation::kSharedWhenLocal ? "SharedMemory" : "Connection";
                         });

TEST_F(X11Test, SegmentTheServerCannotAttachIsRefusedQuietly) {
  XShmSegmentInfo info{};
  info.shmid = shmget(IPC_PRIVATE, 4096, IPC_CREAT | 0600);
  ASSERT_GE(info.shmid, 0);
  shmctl(info.shmid, IPC_RMID, nullptr);  // attached by no one, so gone at once
  EXPECT_FALSE(AttachOnServer(peer_, &info));
  // The connection lives on.
  EXPECT_NE(PixelOnServer(peer_, backend_->connection().root(), 0, 0), 0xFFFFFFFF);
}

TEST_F(X11Test, SegmentIsMarkedForRemovalOnceAttachedAndGoneWhenReleased) {
  auto segment = SharedSegment::Create(peer_, 1 << 20);
  ASSERT_NE(segment, nullptr);
  const int id = segment->info()->shmid;
  shmid_ds status{};
  ASSERT_EQ(shmctl(id, IPC_STAT, &status), 0);
  EXPECT_NE(status.shm_perm.mode & SHM_DEST, 0u);  // freed however the program ends
  EXPECT_EQ(status.shm_nattch, 2u);                 // the program and the server
  segment.reset();
  XSync(peer_, False);
  EXPECT_EQ(shmctl(id, IPC_STAT, &status), -1);
}

TEST(DisplayName, OnlyLocalDisplaysShareMemory) {
  struct Case {
    const char* name;
    bool local;
  };
  for (const Case& c : {Case{":0", true}, Case{":1.0", true}, Case{"unix:2", true},
                        Case{"/tmp/launch-x/org.xquartz:0", true}, Case{"localhost:10.0", false},
                        Case{"host.example:0", false}, Case{"[::1]:0", false}}) {
    EXPECT_EQ(IsLocalDisplayName(c.name), c.local) << c.name;
  }
}

}  // namespace
