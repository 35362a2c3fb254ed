#include "chemcore/phase_suffix.h"

#include <string_view>

#include "chemcore/text_words.h"

int SplitPhaseSuffix(std::string& species, std::string& phase) {
  phase.clear();
  RemoveBlanks(species);
  if (species.size() < 4) return 1;
  for (std::string_view tag : {"(s)", "(l)", "(g)", "(aq)"}) {
    if (species.ends_with(tag)) {
      phase = std::string(tag);
      species.erase(species.size() - tag.size());
      return 0;
    }
  }
  return 1;
}
