#pragma once

#include <QString>
#include <QStringList>

namespace schedules_testing {

// A field layout of `rows` rows: the first row's cell codes, each "K123+s" (index rising by s
// from row to row) or a code kept as it is ("G").
inline QString tableData(int rows, const QStringList& firstRow) {
  QString data = QStringLiteral("%1¦%2¦¦").arg(rows).arg(firstRow.size());
  for (int r = 0; r < rows; ++r)
    for (const QString& code : firstRow) {
      const qsizetype plus = code.indexOf(QLatin1Char('+'));
      if (plus < 0) {
        data += code + QStringLiteral("¦");
        continue;
      }
      const int index = code.mid(1, 3).toInt() + code.mid(plus + 1).toInt() * r;
      data += code.at(0) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')) + QStringLiteral("¦");
    }
  return data;
}

// The sources table of the results by source: four rows of ten columns.
inline QString trlData() {
  return tableData(4, {QStringLiteral("A002+1"), QStringLiteral("N050+10"), QStringLiteral("N051+10"), QStringLiteral("N053+10"),
                       QStringLiteral("N054+10"), QStringLiteral("N055+10"), QStringLiteral("N056+10"), QStringLiteral("N057+10"),
                       QStringLiteral("N058+10"), QStringLiteral("N059+10")});
}
inline const QString kTrlKalk = QStringLiteral("A_A002¦T_N050¦T_N051¦T_N053¦T_N054¦T_N055¦T_N056¦T_N057¦T_N058¦T_N059¦");
inline const QString kTrlMaxLength = QStringLiteral("¦12¦12¦12¦12¦12¦12¦12¦12¦12¦");

// The listed securities table: five rows of eight columns, the last row reserved.
inline QString wjaData() {
  return tableData(5, {QStringLiteral("A002+3"), QStringLiteral("A003+3"), QStringLiteral("N002+6"), QStringLiteral("N003+6"),
                       QStringLiteral("N004+6"), QStringLiteral("G"), QStringLiteral("N006+6"), QStringLiteral("N007+6")});
}
inline const QString kWjaKalk = QStringLiteral("A_A014¦¦T_N026¦T_N027¦T_N028¦¦T_N030¦T_N031¦");

}  // namespace schedules_testing
