// Rewrites of equation texts for the half-cell work: joining two half reactions into one cell reaction,
// stripping what the balancer must not see (phase tags, electrons, coefficients) and cleaning a balanced
// equation (repeated species, hydrogen and hydroxide ions). Texts are edited in place and grow as needed.
//
// A letter is A-Z or a-z only, a blank is the space only. A "+" is an operator when, scanning forward, a
// letter comes before any "+", "=", ">" or the end: in "MnO4-+8H++5e-" the "+" after "MnO4-" and the one
// before "5e-" are operators, the one after "H" is a charge.
#pragma once

#include <string>

// Blanks removed, then one blank around every "=", ">" and operator "+" (never at the first character):
// "2Fe+3+Cu=2Fe+2+Cu+2" becomes "2Fe+3 + Cu = 2Fe+2 + Cu+2". Always 1.
int SpaceOperators(std::string& text);

// Mode 0 merges repeated species on each side and cancels species present on both sides, 1 only merges,
// 2 only cancels, 3 and above only rebuilds. The text is rebuilt as "a A + b B = c C":
// "2H2O + Fe = H2O + Fe+2 + H2O" becomes "Fe = Fe+2". A coefficient is the truncated leading number, at least 1
// ("0.5O2" is 1 ".5O2"). When no letter is left the text becomes "   ? = ?" and the result is 1, else 0.
// A text without "=" or ">" has all its species on the left.
int SimplifyEquation(int mode, std::string& text);

// Coefficients and blanks removed, the last separator written as ">" and any earlier one as "+":
// "Cr2O7-2 + 14H+ + 6e- = 2Cr+3 + 7H2O" becomes "Cr2O7-2+H++e->Cr+3+H2O". Always 0.
int StripCoefficients(std::string& text);

// "H+" (or "H3O+") and "OH-" on the same side become "H2O", one H3O+ giving two: "2H+ + OH- = X" becomes
// "H+ + H2O = X", "H3O+ + OH- = X" becomes "2H2O = X". Rebuilt and answered as SimplifyEquation.
int CombineWaterIons(std::string& text);

// Every lower-case phase tag replaced by blanks of its length: "NaCl(aq)" becomes "NaCl    ". Returns the length.
int BlankPhaseTags(std::string& text);

// Blanks removed and one put in front; then every electron term ("e-" not after a letter) with its coefficient
// and one joining "+" becomes blanks: "2Fe+3+2e-=2Fe+2" becomes " 2Fe+3    =2Fe+2". Always 0.
int RemoveElectronTerms(std::string& text);

// `first` becomes the sum of both reactions, split at each one's first ">" or "=", without blanks:
// "Fe+2>Fe+3+e-" and "O2+4H++4e->4H2O" give "Fe+2+O2+4H++4e->Fe+3+e-+4H2O". A text without separator is all
// left side. Always 0.
int JoinHalfReactions(std::string& first, const std::string& second);
