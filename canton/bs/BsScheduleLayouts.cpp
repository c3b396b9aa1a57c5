// Where the cells of the Basel-Stadt schedules go on their pages ("rows¦columns¦lines¦cell¦…¦"):
// each layout built by its rule from the cells of one entry; every other key gets the
// federal layout.
#include "canton/bs/BsCantonLayer.h"

#include "core/FederalForms.h"

#include <QHash>

#include <vector>

namespace canton::bs {
namespace {

const QChar kSep(0xA6);

// One cell of entry k: kind letter and index base + step · k, or a fixed code ("C", "G",
// "" for a cell that receives nothing) when the kind is 0.
struct Cell {
  char kind;
  int base = 0;
  int step = 0;
  const char* fixed = "";
};

Cell text(int base, int step) { return {'A', base, step}; }
Cell number(int base, int step) { return {'N', base, step}; }
Cell hidden(int base, int step) { return {'D', base, step}; }
Cell none(const char* code = "") { return {0, 0, 0, code}; }

// Entries 0 to count - 1 of the same cells, on the anchor's page or (suffix "_0") on another.
struct Entries {
  int count;
  std::vector<Cell> cells;
  const char* suffix = "";
};

struct Layout {
  std::vector<const char*> keys;
  int rows;
  int columns;
  int lines;
  std::vector<Entries> entries;
};

QString cellCode(const Cell& cell, int k, const char* suffix) {
  if (cell.kind == 0) return QLatin1String(cell.fixed);
  return QLatin1Char(cell.kind) + QStringLiteral("%1").arg(cell.base + cell.step * k, 3, 10, QLatin1Char('0')) +
         QLatin1String(suffix);
}

QString build(const Layout& layout) {
  QString data = QString::number(layout.rows) + kSep + QString::number(layout.columns) + kSep +
                 (layout.lines == 1 ? QString() : QString::number(layout.lines)) + kSep;
  for (const Entries& entries : layout.entries)
    for (int k = 0; k < entries.count; ++k)
      for (const Cell& cell : entries.cells) data += cellCode(cell, k, entries.suffix) + kSep;
  return data;
}

// Two-line entries of the debts list: a creditor over two text cells and three passed-over
// cells, then the further texts and the two amounts.
std::vector<Cell> twoLineDebt(int text0, int amount0) {
  return {text(text0, 5),     text(text0 + 1, 5),   none("C"),          none("C"),          none("C"),
          text(text0 + 3, 5), text(text0 + 4, 5),   number(amount0, 2), text(text0 + 2, 5), number(amount0 + 1, 2)};
}

// A securities row: three texts, the nominal value, a text and the two amounts.
std::vector<Cell> securitiesRow(int text0, int amount0) {
  return {text(text0, 4),     text(text0 + 1, 4),     text(text0 + 2, 4), number(amount0, 3),
          text(text0 + 3, 4), number(amount0 + 1, 3), number(amount0 + 2, 3)};
}

const std::vector<Layout>& layouts() {
  static const std::vector<Layout> table = {
      {{"SJ0SJAVA007", "SS0SSAVA007"}, 2, 2, 1, {{2, {text(7, 1), number(0, 1)}}}},
      {{"SJ0SJAVA009", "SS0SSAVA009"}, 8, 5, 2, {{4, twoLineDebt(9, 2)}}},
      {{"SJ0SJAVA029", "SS0SSAVA029"}, 6, 5, 2, {{3, twoLineDebt(29, 10)}}},
      {{"SJ0SJBVA000", "SS0SSBVA000"}, 8, 5, 2, {{4, twoLineDebt(0, 0)}}},
      {{"SJ0SJBVA020", "SS0SSBVA020"}, 7, 2, 1, {{7, {text(20, 1), number(8, 1)}}}},
      {{"SJ0SJBVA027", "SS0SSBVA027"},
       7,
       6,
       1,
       {{7, {text(27, 1), number(15, 3), number(16, 3), none("G"), none("G"), number(17, 3)}}}},
      {{"WJ0WJAVA007"}, 8, 7, 1, {{8, securitiesRow(7, 0)}}},
      {{"WJ0WJAVA039"}, 5, 7, 1, {{5, securitiesRow(39, 24)}}},
      {{"WJ0WJAVA059"}, 5, 7, 1, {{5, securitiesRow(59, 39)}}},
      {{"WJ0WJBVA000"}, 14, 7, 1, {{14, securitiesRow(0, 0)}}},
      {{"VV0VVBVD005"},
       33,
       7,
       1,
       {{15, securitiesRow(7, 0), "_0"}, {17, securitiesRow(0, 0)}, {1, {none(), none(), none(), hidden(5, 0), none(), hidden(6, 0), hidden(7, 0)}}}},
      {{"VV0VVBVA068"}, 9, 3, 1, {{9, {text(68, 2), text(69, 2), number(51, 1)}}}},
      {{"AEAAEAVA007"},
       7,
       7,
       1,
       {{7, {text(7, 2), number(0, 1), number(11, 1), hidden(8, 1), text(8, 2), hidden(15, 1), hidden(22, 1)}}}},
      {{"AEAAEAVA023"}, 3, 2, 1, {{3, {text(23, 2), number(68, 1)}}}},
      {{"AEAAEAVA029"}, 7, 4, 1, {{7, {text(29, 2), text(64, 1), text(30, 2), number(52, 1)}}}},
      {{"AEAAEAVA047"}, 4, 3, 1, {{4, {text(47, 2), text(48, 2), number(61, 1)}}}},
  };
  return table;
}

const QHash<QString, QString>& built() {
  static const QHash<QString, QString> data = [] {
    QHash<QString, QString> byKey;
    for (const Layout& layout : layouts())
      for (const char* key : layout.keys) byKey.insert(QLatin1String(key), build(layout));
    return byKey;
  }();
  return data;
}

}  // namespace

QString BsCantonLayer::AufstellungFeldZiel(const QString& key) {
  const auto found = built().constFind(key.left(11));
  if (found != built().constEnd()) return *found;
  return core::federalForms().FederalScheduleData(key);
}

}  // namespace canton::bs
