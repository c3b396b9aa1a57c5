#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// Filling a letter template with the data of one return, as the invoice and the
// missing-documents letter do: the return's record (case worker and mandate leader ids and
// 73 columns of the client and the return), for the missing-documents letter also the tax
// year and the return type, then the case worker and the mandate leader ("Sachb" read as
// "Mandat"), then the producer's own closing steps. Values are escaped for RTF; a placeholder
// without a value (NULL, empty, or filled by no step) prints nothing, its dangling separator
// with it (LeerePlatzhalterEntfernen). A placeholder's French or Italian name fills as its
// German one (PlaceholderNames).
namespace office {

struct LetterSteps {
  // "[Steuerjahr]" as the program year − 1 and the return-type row, after the record.
  bool taxYearAndType = false;
  // The producer's last replacements.
  std::function<void(QString& text)> closing;
};

// The invoice: the representative firm, "[Versanddatum]" the invoice date as shown and
// "[FakturaNr]" its number.
LetterSteps InvoiceSteps(const QString& versanddatum, const QString& fakturaNr);
// The missing-documents letter: "[Fehlende Unterlagen]" the RTF list as it stands, then
// "[Versanddatum]" the letter's date as shown and the representative firm.
LetterSteps MissingDocumentsSteps(const QString& listRtf, const QString& versanddatum);

// Fills the text for the return. A database error is thrown as core::Error.
void FillLetterPlaceholders(QString& text, std::int32_t returnId, const LetterSteps& steps);

}  // namespace office
