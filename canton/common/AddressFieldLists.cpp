/*
 * Gives the current print job the index lists of the address fields on the page being printed. The
 * page code is the form's name plus its page; the first row of the passed table that names it
 * supplies the compact ranges to expand. Callers choose between the two tables offered at the end.
 */
#include "canton/common/AddressFieldLists.h"

#include "canton/common/FieldLists.h"
#include "core/Drucker.h"
#include "core/TaxForms.h"

namespace canton {
namespace {

constexpr AddressFields kGeneva[] = {
    {"VSA", "0-8 15 16 18 19 21 22 24 25", "0 2 4 6"},
    {"GHA", "0-5 36", ""},
};

// The main return's page A with the address in its first seven text fields.
constexpr AddressFields kFirstSevenOfPageA[] = {
    {"VSA", "0-8 15 16 18 19 21 22 24 25", "0 2 4 6"},
    {"GHA", "0-6", ""},
};

bool names(const AddressFields& row, const QString& pageCode) {
  return QString::fromLatin1(row.pages).split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(pageCode);
}

}  // namespace

QString AddressFieldList(const char* indices) {
  // "0-2 15" becomes "000 001 002 015 ", with a space after every index.
  QString list;
  for (const int index : ExpandIndices(indices)) list += QStringLiteral("%1 ").arg(index, 3, 10, QLatin1Char('0'));
  return list;
}

void SetAddressFieldsOfPrintedPage(std::span<const AddressFields> table) {
  core::Drucker* job = core::gDrucker();
  if (job == nullptr) return;
  const core::TaxForm& form = core::gTaxForm();
  const QString pageCode = form.Name + form.page;
  // Cleared before the search, so a page without a row does not inherit the previous page's lists.
  job->OhneAdrVAs.clear();
  job->OhneAdrVNs.clear();
  for (const AddressFields& row : table) {
    if (!names(row, pageCode)) continue;
    job->OhneAdrVAs = AddressFieldList(row.texts);
    job->OhneAdrVNs = AddressFieldList(row.numbers);
    return;
  }
}

std::span<const AddressFields> GenevaAddressFields() { return kGeneva; }

std::span<const AddressFields> FirstSevenOfPageAAddressFields() { return kFirstSevenOfPageA; }

}  // namespace canton
