#include "clients/StammdatenJurChecks.h"
#include "tools/demodata/Seeds.h"

#include <QLineEdit>
#include <QMap>

#include <gtest/gtest.h>

namespace {

// The canton code of every demo return type, through the types' and cantons' seeds.
QMap<QString, QString> cantonOfReturnType() {
  QMap<QString, QString> cantonById;
  for (const demodata::SeedValues& row : demodata::seedRows(QStringLiteral("Kanton")))
    cantonById.insert(row.value(QStringLiteral("KantonID")), row.value(QStringLiteral("KantonBez")));
  QMap<QString, QString> canton;
  for (const demodata::SeedValues& row : demodata::seedRows(QStringLiteral("SteTyp")))
    canton.insert(row.value(QStringLiteral("SteTypID")), cantonById.value(row.value(QStringLiteral("KantonID"))));
  return canton;
}

// Every masked master-data value of the demo clients reads back unchanged through its canton's
// input mask, as the master-data window shows and stores it: a value of another format would
// be garbled on screen and stored garbled on the next save.
TEST(DemoMasterMasks, EveryMaskedValueOfTheDemoClientsFitsItsMask) {
  const QMap<QString, QString> canton = cantonOfReturnType();
  int masked = 0;
  for (const demodata::SeedValues& row : demodata::seedRows(QStringLiteral("A_SteuerPflV"))) {
    const QString kanton = canton.value(row.value(QStringLiteral("SteTypID")));
    for (const char* column : {"RegisterNr", "PID", "LaufNr"}) {
      const QString value = row.value(QLatin1String(column));
      const QString mask = clients::StammMask(QLatin1String(column), kanton, 2015);
      if (mask.isEmpty() || value.isEmpty()) continue;
      ++masked;
      QLineEdit edit;
      edit.setInputMask(clients::InputMaskOf(mask));
      edit.setText(clients::FitToMask(mask, value));
      EXPECT_EQ(edit.displayText().trimmed().toStdString(), value.toStdString())
          << "client " << row.value(QStringLiteral("SteuerPflID")).toStdString() << " (" << kanton.toStdString()
          << ") " << column;
    }
  }
  EXPECT_GT(masked, 0);
}

}  // namespace
