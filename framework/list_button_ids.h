// The ids the dialog templates give their list-editing buttons: Before, After, Replace and Delete, and a
// hidden second Delete ("filskr").
#pragma once

inline constexpr int kListBeforeButton = 10173;
inline constexpr int kListAfterButton = 10174;
inline constexpr int kListReplaceButton = 10179;
inline constexpr int kListDeleteButton = 10144;
inline constexpr int kListSecondDeleteButton = 10175;
