// Sets LanguageCode for one test and restores it afterwards.
#pragma once

#include <cstdint>

#include "chemcore/language.h"

class LanguageScope {
 public:
  explicit LanguageScope(std::int32_t code) : previous_(LanguageCode) { LanguageCode = code; }
  ~LanguageScope() { LanguageCode = previous_; }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  std::int32_t previous_;
};
