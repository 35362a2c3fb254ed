#include "solution/acid_constants_logic.h"

#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "chemcore/field_text.h"
#include "solution/dissociation_messages_logic.h"
#include "solution/solubility_data_logic.h"

namespace {

constexpr std::size_t kConversionReadLength = 251;
constexpr std::size_t kWaterAppendLimit = 35;
constexpr const char* kAcidConstantsFileName = "dats\\datfiles\\atomdata\\acconst.dat";

// K from a pK text; nullopt when the text is no number or gives no K above 0 in double range.
std::optional<double> KFromPK(const std::string& pk) {
  const std::optional<double> value = ParseNumberField(pk);
  if (!value) return std::nullopt;
  const double k = std::pow(10.0, -*value);
  if (!(k > 0.0) || !std::isfinite(k)) return std::nullopt;
  return k;
}

bool NumbersValid(const AcidConstantsFields& fields) {
  const std::string k = CleanRecordField(fields.k), pk = CleanRecordField(fields.pk);
  const std::string temperature = CleanRecordField(fields.temperature);
  if (!k.empty()) {
    const std::optional<double> value = ParseNumberField(k);
    if (!value || *value <= 0.0) return false;
  }
  if (!temperature.empty() && !ParseNumberField(temperature)) return false;
  if (!pk.empty() && (k.empty() ? !KFromPK(pk) : !ParseNumberField(pk))) return false;
  return true;
}

}  // namespace

RecordListEditorConfig AcidConstantsEditorConfig() {
  RecordListEditorConfig config = SolubilityDataEditorConfig();
  config.fileName = kAcidConstantsFileName;
  config.messages = &kAcidConstantsMessages;
  return config;
}

void PutWaterIonFirst(AcidConstantsFields& fields) {
  if (fields.conjugate == "OH-" || fields.conjugate == "H3O+") std::swap(fields.ion, fields.conjugate);
}

std::vector<std::string> CheckAcidConstantsRecord(const AcidConstantsFields& fields, const BalanceLimits& limits) {
  std::vector<std::string> messages;
  std::string formula = CleanRecordField(fields.formula);
  if (formula.size() < kWaterAppendLimit) formula += "+H2O";
  const DissociationBalance balance =
      CheckDissociation({formula, CleanRecordField(fields.ion), CleanRecordField(fields.conjugate), ""}, limits);
  if (balance != DissociationBalance::kBalanced) messages.push_back(DissociationMessage(balance, MessageUse::kEditor));
  if (!NumbersValid(fields)) messages.push_back(IllegalNumberMessage());
  if (const auto tooLong = EquilibriumRecordLengthMessage(AcidConstantsRecordLines(fields)))
    messages.push_back(*tooLong);
  return messages;
}

std::vector<std::string> AcidConstantsRecordLines(const AcidConstantsFields& fields) {
  std::string k = CleanRecordField(fields.k, kConversionReadLength);
  if (k.empty()) {
    if (const std::optional<double> value = KFromPK(CleanRecordField(fields.pk, kConversionReadLength)))
      k = FormatG(*value);
  }
  return {fields.formula, fields.englishName, fields.norwegianName, "", "", fields.ion, fields.conjugate, k,
          CleanRecordField(fields.temperature, kConversionReadLength)};
}

KConversion ConvertKAndPK(const std::string& kText, const std::string& pkText) {
  const std::string k = CleanRecordField(kText, kConversionReadLength);
  const std::string pk = CleanRecordField(pkText, kConversionReadLength);
  KConversion conversion;
  if (!k.empty()) {
    const std::optional<double> value = ParseNumberField(k);
    if (value && *value > 0.0) {
      conversion.pk = FormatG(-std::log10(*value));
      return conversion;
    }
  } else if (pk.empty()) {
    return conversion;
  } else if (const std::optional<double> value = KFromPK(pk)) {
    conversion.k = FormatG(*value);
    return conversion;
  }
  conversion.k = conversion.pk = "";
  conversion.message = IllegalNumberMessage();
  return conversion;
}
