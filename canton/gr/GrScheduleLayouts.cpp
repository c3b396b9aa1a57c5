// Where the cells of the securities list and of the two tax-credit schedules go on their
// pages; every other key gets the federal answer.
#include "canton/gr/GrCantonLayer.h"

#include "core/FederalForms.h"

namespace canton::gr {
namespace {

QString cellCode(char kind, int index, const char* pageSuffix = "") {
  return QLatin1Char(kind) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')) + QLatin1String(pageSuffix);
}

QString joined(const QStringList& cells) {
  QString text;
  for (const QString& cell : cells) text += cell + QChar(0xA6);
  return text;
}

// The securities list: 12 rows of page A, 36 of page B, the totals of the further entries.
QString securitiesLayout() {
  QStringList cells{QStringLiteral("49"), QStringLiteral("7"), QString()};
  auto row = [&cells](int m, const char* page) {
    cells << cellCode('A', 5 * m, page) << cellCode('A', 5 * m + 2, page) << cellCode('N', 3 * m, page)
          << cellCode('A', 5 * m + 3, page) << cellCode('N', 3 * m + 1, page) << cellCode('A', 5 * m + 4, page)
          << cellCode('N', 3 * m + 2, page);
  };
  for (int m = 0; m < 12; ++m) row(m, "");
  for (int m = 0; m < 36; ++m) row(m, "_1");
  cells << QString() << QString() << cellCode('N', 39) << QString() << cellCode('N', 40) << QString()
        << cellCode('N', 41);
  return joined(cells);
}

// DA-2: ten rows of fifteen cells and the totals line.
QString da2Layout() {
  QStringList cells{QStringLiteral("11"), QStringLiteral("15"), QString()};
  for (int i = 0; i < 10; ++i) {
    for (int n = 0; n <= 7; ++n) cells << cellCode('A', 10 * i + n);
    for (int n = 1; n <= 4; ++n) cells << cellCode('N', 6 * i + n);
    cells << cellCode('A', 10 * i + 8) << cellCode('N', 6 * i + 5) << cellCode('A', 10 * i + 9);
  }
  for (int n = 0; n < 8; ++n) cells << QString();
  cells << cellCode('N', 60) << cellCode('N', 61) << cellCode('N', 62) << cellCode('N', 63) << QString()
        << cellCode('N', 64) << QString();
  return joined(cells);
}

// DA-3: 28 rows of seven cells and the totals line.
QString da3Layout() {
  QStringList cells{QStringLiteral("29"), QStringLiteral("7"), QString()};
  for (int i = 0; i < 28; ++i)
    cells << cellCode('A', 4 * i) << cellCode('A', 4 * i + 1) << cellCode('A', 4 * i + 2) << cellCode('N', 3 * i)
          << cellCode('N', 3 * i + 1) << cellCode('A', 4 * i + 3) << cellCode('N', 3 * i + 2);
  cells << QString() << QString() << QString() << cellCode('N', 84) << cellCode('N', 85) << QString()
        << cellCode('N', 86);
  return joined(cells);
}

}  // namespace

QString GrCantonLayer::AufstellungFeldZiel(const QString& key) {
  const QString prefix = key.left(11);
  if (prefix == QLatin1String("WJVWJAVN039")) {
    static const QString layout = securitiesLayout();
    return layout;
  }
  if (prefix == QLatin1String("D2LD2AVN060")) {
    static const QString layout = da2Layout();
    return layout;
  }
  if (prefix == QLatin1String("D3LD3AVN084")) {
    static const QString layout = da3Layout();
    return layout;
  }
  return core::federalForms().FederalScheduleData(key);
}

}  // namespace canton::gr
