// Constants of the drawing interface: styles, modes, raster operations, stock objects, capabilities.
#pragma once

#include "platform/types.h"

// Its top byte is set, which no colour masked to 24 bits has, so it cannot match a real colour.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
// The styles run from 0 to 6 with no gaps; CreatePen accepts exactly the range PS_SOLID through
// PS_INSIDEFRAME, so a new style must stay inside or widen that check.
constexpr int PS_INSIDEFRAME = 6;

// Brush styles.
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
// An alias, not a second style: BrushObject::IsHollow tests only for BS_NULL, and both names pass
// it.
constexpr UINT BS_HOLLOW = BS_NULL;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Binary raster operations of pens (SetROP2). Value - 1 is the truth table: bit (2 * pen + destination).
constexpr int R2_BLACK = 1;
constexpr int R2_NOTMERGEPEN = 2;
constexpr int R2_MASKNOTPEN = 3;
constexpr int R2_NOTCOPYPEN = 4;
constexpr int R2_MASKPENNOT = 5;
constexpr int R2_NOT = 6;
// Worked check of the table rule: 7 - 1 = 6 = binary 0110 sets bits 1 (pen 0, destination 1) and 2
// (pen 1, destination 0), which is pen XOR destination.
constexpr int R2_XORPEN = 7;
constexpr int R2_NOTMASKPEN = 8;
constexpr int R2_MASKPEN = 9;
constexpr int R2_NOTXORPEN = 10;
// 11 - 1 = 10 = binary 1010 sets bits 1 and 3, the two cases with destination 1, so the
// destination is left as it was; the PDF painter draws nothing for it.
constexpr int R2_NOP = 11;
constexpr int R2_MERGENOTPEN = 12;
// 13 - 1 = 12 = binary 1100 sets bits 2 and 3, the two cases with pen 1: the pen colour is copied.
constexpr int R2_COPYPEN = 13;
constexpr int R2_MERGEPENNOT = 14;
constexpr int R2_MERGEPEN = 15;
constexpr int R2_WHITE = 16;

// Ternary raster operations of blits: bits 16-23 hold the truth table, bit (4 * pattern + 2 * source + destination).
constexpr DWORD MakeRop3(BYTE table) { return static_cast<DWORD>(table) << 16; }
// 0xCC = binary 11001100 sets bits 2, 3, 6 and 7, every case with source 1: a plain copy of the
// source.
constexpr DWORD SRCCOPY = MakeRop3(0xCC);
constexpr DWORD SRCPAINT = MakeRop3(0xEE);
constexpr DWORD SRCAND = MakeRop3(0x88);
// 0x66 sets bits 1, 2, 5 and 6, where source and destination differ, whatever the pattern: source
// XOR destination.
constexpr DWORD SRCINVERT = MakeRop3(0x66);
constexpr DWORD SRCERASE = MakeRop3(0x44);
constexpr DWORD NOTSRCCOPY = MakeRop3(0x33);
constexpr DWORD NOTSRCERASE = MakeRop3(0x11);
constexpr DWORD MERGECOPY = MakeRop3(0xC0);
constexpr DWORD MERGEPAINT = MakeRop3(0xBB);
constexpr DWORD PATCOPY = MakeRop3(0xF0);
constexpr DWORD PATPAINT = MakeRop3(0xFB);
// 0x5A sets bits 1, 3, 4 and 6, where pattern and destination differ: pattern XOR destination.
constexpr DWORD PATINVERT = MakeRop3(0x5A);
constexpr DWORD DSTINVERT = MakeRop3(0x55);
// BLACKNESS, WHITENESS and PATCOPY need no source, which is what lets the PDF painter draw them as
// plain fills.
constexpr DWORD BLACKNESS = MakeRop3(0x00);
constexpr DWORD WHITENESS = MakeRop3(0xFF);

// Text alignment (SetTextAlign).
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
// TA_NOUPDATECP, TA_LEFT and TA_TOP are all 0, so they can only be recognised by the absence of
// other bits, never tested with &.
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
// TA_CENTER (6) contains the TA_RIGHT bit (2), so horizontal alignment must be read by masking
// with 6 and comparing, not by testing bit 2 alone.
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
// Likewise TA_BASELINE (24) contains the TA_BOTTOM bit (8); the vertical choice is the value
// masked with 24 and compared.
constexpr UINT TA_BASELINE = 24;
// All bits set, the same value as CLR_INVALID; every combination of the alignment flags above
// stays below 32, so it cannot be confused with one.
constexpr UINT GDI_ERROR = 0xFFFFFFFF;

// DrawText formats.
constexpr UINT DT_TOP = 0x0000;
// DT_LEFT shares 0 with DT_TOP: both are the defaults left when no centring, right or bottom bit
// is set.
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_EXTERNALLEADING = 0x0200;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

// Stock objects (GetStockObject).
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
// An alias, so both ids give the same cached object.
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int SYSTEM_FIXED_FONT = 16;
// The highest id: GetStockObject sizes its cache as DEFAULT_GUI_FONT + 1 entries, so a larger new
// id needs that cache widened. Ids 9 and 15 have no object and give null.
constexpr int DEFAULT_GUI_FONT = 17;

// Object kinds (GetObjectType).
constexpr DWORD OBJ_PEN = 1;
// GetObjectType returns 0 for a handle that names no object, so no kind may use 0.
constexpr DWORD OBJ_BRUSH = 2;
constexpr DWORD OBJ_FONT = 6;
constexpr DWORD OBJ_BITMAP = 7;

// Font attributes (CreateFont).
constexpr int LF_FACESIZE = 32;
constexpr int FW_DONTCARE = 0;
constexpr int FW_THIN = 100;
constexpr int FW_LIGHT = 300;
constexpr int FW_NORMAL = 400;
constexpr int FW_MEDIUM = 500;
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;
constexpr int FW_HEAVY = 900;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE OEM_CHARSET = 255;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE OUT_CHARACTER_PRECIS = 2;
constexpr BYTE OUT_TT_PRECIS = 4;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_CHARACTER_PRECIS = 1;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DRAFT_QUALITY = 1;
constexpr BYTE PROOF_QUALITY = 2;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;
// TEXTMETRIC pitch bit: set for a variable-pitch font.
constexpr BYTE TMPF_FIXED_PITCH = 0x01;

// Device capabilities (GetDeviceCaps).
constexpr int TECHNOLOGY = 2;
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMBRUSHES = 16;
constexpr int NUMPENS = 18;
constexpr int NUMFONTS = 22;
constexpr int NUMCOLORS = 24;
constexpr int RASTERCAPS = 38;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112;
constexpr int PHYSICALOFFSETY = 113;
// These three are values returned for TECHNOLOGY, not capability indices.
constexpr int DT_PLOTTER = 0;
constexpr int DT_RASDISPLAY = 1;
constexpr int DT_RASPRINTER = 2;
// Bit flags combined in the RASTERCAPS value.
constexpr int RC_BITBLT = 0x0001;
constexpr int RC_BITMAP64 = 0x0008;
constexpr int RC_STRETCHBLT = 0x0800;

// Region results (SelectClipRgn, IntersectClipRect).
constexpr int ERROR = 0;
// ERROR is 0, so a failed clip call reads as false; the three region results that follow are all
// nonzero.
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
// The combination modes start at 1, so 0 is not a valid mode.
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;

// The only mapping mode defined here; painter coordinates are device pixels.
constexpr int MM_TEXT = 1;
