// The stored content of a tax-credit list as the DA-2 and DA-3 routines read it: any text
// (the first line the layout, the rest the content) gives a row count from 0 to 32767 and
// trimmed cells without separators, and the continuation sheets lay any list out within
// their positions.
#include "canton/zh/ZhTaxSheets.h"
#include "core/ValueStore.h"
#include "tests/fuzz/FuzzInput.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString input = fuzz::text(data, size);
  const qsizetype newline = input.indexOf(QLatin1Char('\n'));
  const QString layout = newline < 0 ? QStringLiteral("25¦11¦¦") : input.left(newline);
  const QString content = newline < 0 ? input : input.mid(newline + 1);
  const canton::zh::TaxCreditList list = canton::zh::TaxCreditList::read(layout, content);
  if (list.rows() < 0 || list.rows() > 32767) std::abort();
  for (int row = 1; row <= std::min(list.rows(), 200); ++row)
    for (int c = 1; c <= 12; ++c) {
      const QString cell = list.cell(row, c);
      if (cell != cell.trimmed() || cell.contains(QChar(0xA6)) || cell.contains(QLatin1Char('\t'))) std::abort();
    }

  // A value outside the sheet's arrays would throw here and reach the fuzzer.
  const int sheet = size > 0 ? 1 + data[0] % 8 : 1;
  for (const canton::zh::CreditForm form : {canton::zh::CreditForm::Da2, canton::zh::CreditForm::Da3}) {
    core::ValueArrays arrays = core::ValueStore().pages;
    canton::SheetInputs in;
    canton::Sheet s(arrays, in);
    canton::zh::continuationSheet(s, form, list, sheet);
  }
  return 0;
}
