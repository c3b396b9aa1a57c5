/*
 * Keeps three form catalogues and the current-page record in one static set, built on first use,
 * and composes the text keys for looking up pages.
 */
#include "core/TaxForms.h"

#include <memory>

namespace core {
namespace {

struct Catalogues {
  TaxForms main;
  TaxForms uebergabe;
  TaxForms print;
  TaxForm current;
};

Catalogues& catalogues() {
  static Catalogues all;
  return all;
}

}  // namespace

TaxForm& TaxForms::Add(const QString& key, const QString& collectionKey) {
  auto record = std::make_unique<TaxForm>();
  // The record keeps `key` even when it is filed under a different `collectionKey`, which is then
  // the one Item needs.
  record->key = key;
  return items_.add(std::move(record), collectionKey.isEmpty() ? key : collectionKey);
}

// Adds no blank itself: the group field must bring its own.
QString taxFormKey(const QString& groupField, const QString& formCode, const QString& pageLetter) {
  return groupField + formCode + pageLetter;
}

QString uebergabeKey(const QString& group, const QString& pageLetter) {
  return group + QLatin1Char(' ') + pageLetter;
}

TaxForms& gTaxForms() { return catalogues().main; }
TaxForms& gUebergabeForms() { return catalogues().uebergabe; }
TaxForms& gPrintForms() { return catalogues().print; }
TaxForm& gTaxForm() { return catalogues().current; }

// Assigns into the same static object, so references to the catalogues stay valid.
void resetTaxForms() { catalogues() = Catalogues{}; }

}  // namespace core
