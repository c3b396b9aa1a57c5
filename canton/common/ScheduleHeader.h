#pragma once

#include "core/ReportTexts.h"

namespace canton {

// Appends the register number and the client's letter address in one line to the header of
// a printed schedule, as the legal-entity builds other than Geneva print it.
void AufstellungKopfzeile(core::ReportTexts& report);
// The same with the client's whole address in its one-line form (AdrOneLine).
void AufstellungKopfzeileEinzeilig(core::ReportTexts& report);
// The one-line form with another number: the caption (with its ": ") and the master-data
// value of the key ("" when the client has none).
void AufstellungKopfzeileEinzeilig(core::ReportTexts& report, const QString& numberCaption, const QString& numberKey);
// The one-line form with two numbers on its first line, each its caption and the master-data
// value of its key (BL: "Reg.-Nr. ", "RegisterNr", "        Personen-Id. ", "PID").
void AufstellungKopfzeileEinzeilig(core::ReportTexts& report, const QString& firstCaption, const QString& firstKey,
                                   const QString& secondCaption, const QString& secondKey);
// The one-line form with the person number: "PersID: " and the client's PID, then the address.
void AufstellungKopfzeilePersId(core::ReportTexts& report);
// The same with "PID-Nr.: " and the client's PID.
void AufstellungKopfzeilePidNr(core::ReportTexts& report);

}  // namespace canton
