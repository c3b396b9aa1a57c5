#pragma once

#include "core/ValueArrays.h"
#include "platform/Database.h"
#include "platform/DbResult.h"
#include "platform/RowSet.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// The open return's rows of the form-data tables FORMULARE, ZUSTAND and UEBERGABE: one
// recordset per table and page letter, index 0 for "A" to 3 for "D", over the rows whose
// Kunde_Nr is the page letter followed by the return id ("A1234"). The value store finds
// and writes a page's row in them by DBField.
namespace core {

using PageRecordsets = std::array<std::optional<platform::RowSet>, kPageRows>;

struct FormRecordsets {
  PageRecordsets gFormulareRs;
  PageRecordsets gZustandRs;
  PageRecordsets gUebergabeRs;
  // The return's rows of AUFSTELLUNG and ASSISTENT (KUNDE_NR = the id as a number); those of
  // FRAGEN are gFragenRs (DbState.h).
  std::optional<platform::RowSet> gAufstellungRs;
  std::optional<platform::RowSet> gAssistentRs;
};

FormRecordsets& formRecordsets();

// Opens the recordsets of a return: for each page letter A to D those of FORMULARE, ZUSTAND
// and UEBERGABE, in this order. On a failure none is left open.
platform::DbResult<void> OpenFormRecordsets(platform::Database& db, std::int32_t returnId);
// Opens the recordsets of the return's schedules, questions and guided-input steps:
// gAufstellungRs, gFragenRs and gAssistentRs. On a failure none of them is left open.
platform::DbResult<void> OpenReturnRecordsets(platform::Database& db, std::int32_t returnId);
// Closes every recordset of the open return, gFragenRs included.
void CloseFormRecordsets();

// The Kunde_Nr of a page of a return: page letter and the id in decimal, "A1234".
QString kundeNr(QChar pageLetter, std::int32_t returnId);

// The open return's form-data database (gProjDB unless replaced), or none while none is open.
platform::Database* formDataDatabase();
// Replaces where that database comes from (tests); an empty function restores gProjDB.
void setFormDataDatabase(std::function<platform::Database*()> accessor);

// Closed recordsets and no form-data database (closing a return, and between tests).
void resetFormRecordsets();

}  // namespace core
