#pragma once

#include "printing/PrintDialogModel.h"
#include "tests/printing/PrintRunFixture.h"

#include <QStringList>

namespace printing_tests {

// The print run fixture with the shipped language file, a capital company of Valmont and a
// small catalogue: the barcode page, the main return GHS (four pages), TRL (three), WJV,
// EAL (two), VSA and QEA. States and settings are put in by each test.
class DruckMitFormFixture : public PrintRunFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A stored option of the dialog.
  void setOption(const QString& name, const QString& value);
  QString option(const QString& name) const;

  // The rows' marks as "AB--"-like texts: the letter of a marked page, else "-" ("0" pages
  // that exist are ".").
  QStringList marks(printing::DruckMitFormModel& model) const;
  int rowOf(printing::DruckMitFormModel& model, const QString& group) const;
  QString cell(printing::DruckMitFormModel& model, int row, int column) const;
};

}  // namespace printing_tests
