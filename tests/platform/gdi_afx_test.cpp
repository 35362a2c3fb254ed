#include <gtest/gtest.h>

#include "platform/afx/dc.h"
#include "platform/resources/bitmap_resources.h"
#include "tests/platform/gdi_canvas.h"
#include "tests/platform/resources_fixture.h"
#include "tests/support/temp_dir.h"

TEST(ClassLibraryGdi, WrappersOwnTheirObjects) {
  const std::size_t before = GdiObjectCount();
  {
    CPen pen(PS_SOLID, 2, RGB(1, 2, 3));
    CBrush brush(RGB(4, 5, 6));
    CFont font;
    EXPECT_TRUE(font.CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Helv"));
    EXPECT_FALSE(font.CreateFont(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Helv"));
    EXPECT_EQ(GdiObjectCount(), before + 3);
    LOGFONT lf;
    EXPECT_GT(font.GetLogFont(&lf), 0);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
  }
  EXPECT_EQ(GdiObjectCount(), before);

  CBrush detached(RGB(0, 0, 0));
  HGDIOBJ handle = detached.Detach();
  EXPECT_EQ(detached.m_hObject, nullptr);
  EXPECT_TRUE(::DeleteObject(handle));
}

TEST(ClassLibraryGdi, SelectObjectReturnsTheWrapperOfWhatItReplaced) {
  Canvas canvas(8, 8);
  CDC* dc = CDC::FromHandle(canvas.dc());
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(CDC::FromHandle(canvas.dc()), dc);
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
  CPen* stock = dc->SelectObject(&red);
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->m_hObject, GetStockObject(BLACK_PEN));
  EXPECT_EQ(dc->SelectObject(&blue), &red);
  dc->MoveTo(0, 0);
  dc->LineTo(3, 0);
  EXPECT_EQ(canvas.Pixel(0, 0), RGB(0, 0, 255));
  EXPECT_EQ(dc->SelectObject(stock), &blue);
  CGdiObject* previous = dc->SelectStockObject(NULL_BRUSH);
  EXPECT_EQ(previous->m_hObject, GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(dc->SelectObject(static_cast<CPen*>(nullptr)), nullptr);
}

TEST(ClassLibraryGdi, TemporaryWrappersGoWithTheirObjects) {
  HBRUSH brush = ::CreateSolidBrush(RGB(1, 1, 1));
  CBrush* wrapper = CBrush::FromHandle(brush);
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->m_hObject, brush);
  EXPECT_EQ(CGdiObject::FromHandle(brush), wrapper);
  EXPECT_EQ(CPen::FromHandle(reinterpret_cast<HPEN>(brush)), nullptr);  // not a pen
  EXPECT_TRUE(wrapper->DeleteObject());  // a temporary wrapper deleting its own object
  EXPECT_EQ(CBrush::FromHandle(brush), nullptr);

  HPEN pen = ::CreatePen(PS_SOLID, 1, 0);
  CPen owner;
  EXPECT_TRUE(owner.Attach(pen));
  CPen other;
  EXPECT_FALSE(other.Attach(pen));  // one owner per object
  EXPECT_EQ(CPen::FromHandle(pen), &owner);
  EXPECT_TRUE(::DeleteObject(pen));  // deleted behind the wrapper's back
  EXPECT_EQ(owner.m_hObject, nullptr);
}

TEST(ClassLibraryGdi, MemoryDcAndBitmapsFromResources) {
  TempDir dir;
  SurfacePtr picture = CreateImageSurface(3, 2);
  WritePixel(picture.get(), 2, 1, RGB(0, 128, 0));
  SaveSurfacePng(picture.get(), dir.path() / "p.png", nullptr);
  ScopedResource resource(ResourceType::Bitmap, "AFXPICTURE", dir.Read("p.png"));

  Canvas canvas(6, 4);
  CDC* screen = CDC::FromHandle(canvas.dc());
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(screen));
  CBitmap bitmap;
  EXPECT_FALSE(bitmap.LoadBitmap("NOSUCH"));
  ASSERT_TRUE(bitmap.LoadBitmap("AFXPICTURE"));
  BITMAP bm;
  bitmap.GetBitmap(&bm);
  EXPECT_EQ(bm.bmWidth, 3);
  CBitmap* old = memory.SelectObject(&bitmap);
  ASSERT_NE(old, nullptr);
  EXPECT_TRUE(screen->StretchBlt(0, 0, 6, 4, &memory, 0, 0, 3, 2, SRCCOPY));
  EXPECT_EQ(canvas.Pixel(5, 3), RGB(0, 128, 0));
  EXPECT_EQ(canvas.Pixel(4, 2), RGB(0, 128, 0));
  EXPECT_EQ(canvas.Pixel(3, 2), RGB(0, 0, 0));
  memory.SelectObject(old);
  EXPECT_TRUE(memory.DeleteDC());
  EXPECT_EQ(memory.m_hDC, nullptr);
}

// A DC whose handle comes from elsewhere and is given back by its own destructor, as window DCs do.
class BorrowedDC : public CDC {
 public:
  explicit BorrowedDC(HDC dc) { Attach(dc); }
  ~BorrowedDC() override { Detach(); }
};

TEST(ClassLibraryGdi, DerivedDcsDetachAndOwnedDcsDelete) {
  Canvas canvas(4, 4);
  {
    BorrowedDC borrowed(canvas.dc());
    EXPECT_EQ(CDC::FromHandle(canvas.dc()), &borrowed);
    EXPECT_EQ(borrowed.GetTextExtent("ab").cy, borrowed.GetTextExtent("a").cy);
  }
  EXPECT_NE(LookupDC(canvas.dc()), nullptr);  // still alive for the canvas

  HDC memory = ::CreateCompatibleDC(canvas.dc());
  {
    CDC owner;
    owner.Attach(memory);
    const CPoint previous = owner.MoveTo(3, 4);
    EXPECT_EQ(previous.x, 0);
    EXPECT_EQ(owner.GetCurrentPosition().y, 4);
  }
  EXPECT_EQ(LookupDC(memory), nullptr);
}
