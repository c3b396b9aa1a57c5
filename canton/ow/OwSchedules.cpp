// The Obwalden schedules on their forms: the form fields that the two debts tables and the
// securities list fill, and the heading of a printed schedule. Keys Obwalden does not know get
// the federal layouts.
#include "canton/ow/OwCantonLayer.h"

#include "canton/common/ScheduleHeader.h"
#include "canton/common/ScheduleLayoutTable.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace canton::ow {
namespace {

const QChar kItem(0xA6);

QString cell(char kind, int index) { return QLatin1Char(kind) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')); }

// The head, then every cell of every entry followed by "¦".
QString layout(const QString& head, int entries, const std::function<QStringList(int)>& entry) {
  QString text = head;
  for (int i = 0; i < entries; ++i)
    for (const QString& target : entry(i)) text += target + kItem;
  return text;
}

// A debts table: two lines of five cells per entry, the text values from `text`, the numeric
// values from `numeric` on.
QString debts(int text, int numeric) {
  const QString c = QStringLiteral("C");
  return layout(QStringLiteral("16¦5¦2¦"), 8, [=](int i) -> QStringList {
    const int a = text + 5 * i;
    const int n = numeric + 2 * i;
    return {cell('A', a), cell('A', a + 1), c, c, c, cell('A', a + 2), cell('A', a + 3), cell('N', n), cell('A', a + 4),
            cell('N', n + 1)};
  });
}

// The securities list: 24 lines of six cells and the totals row into N096 to N098.
QString securities() {
  return layout(QStringLiteral("25¦6¦¦"), 24,
                [](int i) -> QStringList {
                  return {cell('A', 2 * i), cell('A', 2 * i + 1), cell('N', 4 * i), cell('N', 4 * i + 1), cell('N', 4 * i + 2),
                          cell('N', 4 * i + 3)};
                }) +
         QStringLiteral("¦¦N096¦¦N097¦N098¦");
}

const QHash<QString, QString>& layouts() {
  static const QHash<QString, QString> table = {
      {QStringLiteral("WJ0WJBVA007"), debts(7, 0)},
      {QStringLiteral("WJ0WJBVA047"), debts(47, 16)},
      {QStringLiteral("WJ0WJAVN096"), securities()},
  };
  return table;
}

}  // namespace

QString OwCantonLayer::AufstellungFeldZiel(const QString& key) { return scheduleLayoutOrFederal(layouts(), key); }

void OwCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) {
  AufstellungKopfzeileEinzeilig(report, QStringLiteral("PID-Nr.: "), QStringLiteral("RegisterNr"));
}

}  // namespace canton::ow
