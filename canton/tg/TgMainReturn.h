#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// The Thurgau main return and the return of companies seated outside the canton on their
// arrays, with what they read besides handed in by the canton layer or a test.
namespace canton::tg {

// What a return's calculation hands to the rest of the program.
struct TgReturnResult {
  QString record;         // the main return's hand-over record of page A (seven items); "" for GA
  QString place;          // the default place of empty place fields (D.A017)
  QString profit;         // the canton profit base of the participation sheet
  QString federalProfit;  // the federal taxable profit of the federal participation form
};

// The main return GH: taxpayer and representative on page A, the two rows of the seven-year
// loss table of page D, the profit of page B in a canton and a federal column, the capital of
// page C with the records of the participation sheet, the federal participation form and the
// hidden-equity sheet, and the record. Runs on a copy, stored at its end; an amount beyond the
// range or a record item that is no number is an error naming its field, and the arrays stay
// as they were.
TgReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in);

// The return GA of a company seated outside the canton on the open form's arrays: the same
// blocks in their shorter form, one loss row, the participation sheet's percentage and the
// capital with its share. Runs on a copy as the main return does.
TgReturnResult KalkFormGAOn(core::ValueArrays& pages, const SheetInputs& in);

// The item of a record copied into a numeric field: "" stays, a number is copied as it stands,
// anything else is error 13 naming the field.
QString numericItem(Sheet& s, const QString& group, int page, int n, int targetPage, int targetIndex);

}  // namespace canton::tg
