#pragma once

#include <QString>

// The conditions under which a row of the federal link and attribute tables applies: the open
// sheet (form SS reads it from TaxForm.DBField, every other form from TaxForm.curDBField), the
// build's canton and the kind of company.
namespace federal {

enum class When {
  Always,
  SheetSS0,
  NotSheetSS0,
  SheetSS0Capital,      // sheet SS0 of a capital company
  SheetSS0Association,  // sheet SS0 of any other return
  FirstSheet,           // the group ends in "0"
  LaterSheet,
  SheetABA,
  NotSheetABA,
  SheetABAInOW,
  SheetABAorA2AInOW,
  NotSheetABAorA2A,
  SheetsYOfForm106,     // the GE and SG builds
  SheetsVOfForm106,
};

// The open sheet and the build, read once per question.
struct SheetContext {
  QString sheet;
  QString kanton;
  bool capital = false;

  // The context of the open page of form code `formCode` ("SS", "AB" …).
  static SheetContext open(const QString& formCode);
  bool holds(When when) const;
};

}  // namespace federal
