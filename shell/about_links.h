// Where the About dialog's links lead, and the name its credits box gives.
#pragma once

inline constexpr char HomePageTarget[] = "https://trebin.invalid/";
inline constexpr char MailTarget[] = "mailto:trebin@trebin.invalid";
inline constexpr char MirrorPageTarget[] = "https://mirror.trebin.invalid/";

inline constexpr char CreditsName[] = "the TREBIN developers";
