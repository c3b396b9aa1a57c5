#pragma once

#include "core/Currency.h"
#include "core/ItemCollection.h"

#include <QString>

#include <cstdint>

namespace core {

// The catalogue record of one form page: names, value counts, paper size, print settings
// and the schedules and questions attached to it. Plain properties.
struct TaxForm {
  QString key;
  QString DBField;
  QString Name;
  QString page;
  QString Pages;
  QString curDBField;
  QString curName;
  QString curPage;
  QString curPages;
  QString Caption;
  QString Caption2;
  QString CaptionDU;
  std::int16_t AnzVA = 0;
  std::int16_t AnzVN = 0;
  std::int16_t AnzVR = 0;
  std::int16_t AnzVD = 0;
  std::int16_t AnzFPF = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  Currency Magnification;
  bool Colored = true;
  std::int32_t Schacht = 0;
  bool Invisible = false;
  bool OnlyDruck = false;
  bool OnlyOriginalDruck = false;
  bool HiddenDruck = false;
  std::int32_t FormStyle = 0;
  QString DialogForm;
  std::int32_t MenuIndex = 0;
  bool IsGH = false;
  bool IsNeu = false;
  bool NotErfasst = false;
  // 1: offered and preselected in the previous-year takeover; -1: offered; else not offered.
  std::int16_t DatenUebernahme = 0;
  QString Zustand;
  QString Uebergabe;
  QString Aufstellungen;
  QString Eingaben;
  QString AufFragen;
  QString ZifferFragen;
  bool AssistentGelesen = false;
  std::int16_t SelVD = 0;
  std::int16_t SelTab = 0;
  std::int16_t SelFieldCols = 0;
  QString LastFieldType;
  std::int32_t LastFieldIndex = 0;
};

// A catalogue of form pages in the order they were added; keys compared without regard to case.
class TaxForms : public ItemCollection<TaxForm> {
 public:
  using ItemCollection::Item;

  // Makes a record whose `key` is `key` and adds it under `collectionKey`, or under `key`
  // when that is empty. A key already present is an error.
  TaxForm& Add(const QString& key, const QString& collectionKey = {});
  // The record under `key`, or nothing when the catalogue does not hold it.
  TaxForm* Item(const QString& key) const { return items_.find(key); }
};

// Main-catalogue key: the group as its four-character field (group and blank), the form code
// and the page letter, "GHS " + "GH" + "A" = "GHS GHA".
QString taxFormKey(const QString& groupField, const QString& formCode, const QString& pageLetter);
// Hand-over cache key: the group, a blank and the page letter, "GHS A".
QString uebergabeKey(const QString& group, const QString& pageLetter);

// The program's catalogues and the current-page record, one set owned here.
TaxForms& gTaxForms();
TaxForms& gUebergabeForms();
TaxForms& gPrintForms();
TaxForm& gTaxForm();
// Fresh, empty catalogues and a blank current-page record (for tests).
void resetTaxForms();

}  // namespace core
