// The platform's own dialogs and message-box buttons follow the program's language (`LanguageCode`).
#pragma once

void FollowProgramLanguageInSystemTexts();
