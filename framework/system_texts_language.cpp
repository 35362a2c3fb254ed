#include "framework/system_texts_language.h"

#include "chemcore/language.h"
#include "platform/dialogs/system_texts.h"

void FollowProgramLanguageInSystemTexts() {
  SetSystemLanguageSource([] {
    return LanguageCode == kLanguageNorwegian ? SystemLanguage::kNorwegian : SystemLanguage::kEnglish;
  });
}
