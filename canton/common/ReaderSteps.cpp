/*
 * Fills defaults and print texts into a form just loaded. ReadFormBySteps() loads the stored pages
 * first and then runs one reader chosen by the form's code; the steps work on the shared arrays
 * core::VD() and core::VA(), so they need that load to have happened.
 */
#include "canton/common/ReaderSteps.h"

#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/LesenDB.h"
#include "core/OrtDatum.h"
#include "core/ValueStore.h"

namespace canton {

void SwitchOnBlank(core::ValueArray& vd, int page, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (core::isBlank(vd(page, i))) vd(page, i) = QStringLiteral("1");
}

// A cell holding only spaces counts as filled here and stays as it is, while SwitchOnBlank() would
// turn it to "1".
void SwitchOnEmpty(core::ValueArray& vd, int page, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (vd(page, i).isEmpty()) vd(page, i) = QStringLiteral("1");
}

std::optional<QString> MasterValue(const char* column) {
  const QString name = QLatin1String(column);
  // The column is looked up first, so that a missing one gives no value, which callers can tell
  // from an empty text.
  if (!core::gFelder().Contains(name)) return std::nullopt;
  return core::feldText(name);
}

void CopyMasterValue(const char* column, QString& field) {
  if (auto value = MasterValue(column)) field = *value;
}

void PrintPlaceAndDate(QString& field) {
  QString place;
  QString date;
  // Only the joined text is wanted; the separate place and date are discarded.
  core::MakeOrtDatum(place, date, true, field);
}

void PrintPlace(QString& field) {
  QString date;
  QString joined;
  core::MakeOrtDatum(field, date, false, joined);
}

void PrintDate(QString& field) {
  QString place;
  QString joined;
  core::MakeOrtDatum(place, field, false, joined);
}

void OptionDefaultEins() { SwitchOnBlank(core::VD(), 0, 0, 0); }

void LesenFormHJ() { SwitchOnBlank(core::VD(), 0, 0, 1); }

void LesenFormBU() {
  SwitchOnEmpty(core::VD(), 0, 0, 1);
  PrintPlaceAndDate(core::VA()(0, 10));
}

void LesenFormBC() {
  PrintPlaceAndDate(core::VA()(0, 10));
  SwitchOnEmpty(core::VD(), 0, 0, 0);
}

void LesenFormMM() {
  SwitchOnEmpty(core::VD(), 0, 0, 0);
  PrintPlaceAndDate(core::VA()(0, 8));
}

void ReadBlankSwitchesAndPlaceDateLine15() {
  SwitchOnBlank(core::VD(), 0, 0, 1);
  PrintPlaceAndDate(core::VA()(0, 15));
}

void LesenFormAB() {
  SwitchOnEmpty(core::VD(), 0, 0, 0);
  SwitchOnEmpty(core::VD(), 1, 0, 13);
}

void OptionDefaultsSetzen() { SwitchOnEmpty(core::VD(), 0, 0, 4); }

void LesenFormSJ() {
  SwitchOnEmpty(core::VD(), 0, 0, 0);
  SwitchOnEmpty(core::VD(), 1, 0, 0);
}

// The comparison is exact, including case; an empty list gives false.
bool IsOneOf(const QString& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (code == QLatin1String(c)) return true;
  return false;
}

void ReadFormBySteps(const QString& formKey, const QString& pageMask, std::span<const FormReadStep> steps,
                     const std::function<void()>& mainReturn) {
  core::LesenDB(formKey, pageMask);
  // The code is the fifth and sixth character of the key; a shorter key gives an incomplete code
  // that matches no two-letter entry.
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) {
    mainReturn();
    return;
  }
  // The first entry with the code wins, and the federal reader is then not asked. An entry for
  // "GH" would never be reached.
  for (const FormReadStep& step : steps) {
    if (code != QLatin1String(step.formCode)) continue;
    step.step();
    return;
  }
  core::federalForms().ReadFederalForm(code);
}

}  // namespace canton
