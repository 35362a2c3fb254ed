// The short words shown for evaluator result codes.
#pragma once

#include <string>

// Norwegian when languageCode is 47, English otherwise; empty for 0 and for codes without a word.
std::string GetEvaluatorErrorText(int code, int languageCode);
