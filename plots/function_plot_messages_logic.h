// The function plot's message boxes about its data: too many pairs or characters, and why a drawing shows no fit.
#pragma once

#include <string>

#include "plots/plot_pipeline_records.h"

// Norwegian for language 47, else English.
std::string TooManyPairsMessage(int languageCode);
std::string TooManyCharactersMessage(int languageCode);

// The line and token of the data that give no reading, or the model asked and why it gives no fit; empty when
// the refusal is none.
std::string PlotRefusalMessage(const PlotRefusal& refusal, int languageCode);
