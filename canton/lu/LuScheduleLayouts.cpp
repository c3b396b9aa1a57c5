// Where the cells of the Lucerne schedules go on their pages ("rows¦columns¦lines¦cell¦…¦"):
// a table of the layouts row by row, the foreign-income list of DA-3 built by its rule, every
// other key the federal answer.
#include "canton/lu/LuCantonLayer.h"

#include "core/FederalForms.h"

#include <QHash>
#include <QStringList>

namespace canton::lu {
namespace {

// Given by its code point, so the broken bar does not depend on how the source is encoded.
const QChar kSep(0xA6);

// A layout: its key, the grid size and its cell codes, rows separated by "/", "-" a cell
// without target.
struct LayoutLine {
  // Must be 11 characters long, because the lookup cuts the requested key to that length.
  const char* key;
  int rows;
  int columns;
  const char* cells;
};

// Nothing checks the cells against the grid size, so rows times columns must equal the codes
// listed: a 5 by 4 entry needs 20, each "-" counted. The slashes only help reading and leave no
// mark in the finished layout.
const LayoutLine kLines[] = {
    {"GHSGHAVA017", 4, 1, "A017 / A018 / A019 / A020"},
    {"GHSGHBVA005", 1, 3, "A005 N008 -"},
    {"GHSGHBVA008", 1, 3, "A008 N013 -"},
    {"GHSGHBVA009", 1, 3, "A009 N017 -"},
    {"GHSGHBVA010", 1, 3, "A010 N020 -"},
    {"GHSGHCVA001", 1, 2, "A001 D010"},
    {"GHSGHCVA006", 1, 3, "A006 D166 -"},
    {"VJSVJAVA017", 4, 1, "A017 / A018 / A036 / A037"},
    {"VJSVJCVA010", 5, 4,
     "A010 A000 N000 N001 / A011 A001 N002 N003 / A012 A002 N004 N005 / A013 A003 N006 N007 / A014 A015 N047 N048"},
    {"VJSVJCVA004", 4, 3, "A004 N020 N021 / A005 N022 N023 / A006 N024 N025 / A016 N049 N050"},
    {"VJSVJCVA007", 3, 3, "A007 N038 N039 / A008 N040 N041 / A009 N042 N043"},
    {"KGSKGAVA016", 4, 1, "A016 / A017 / A018 / A034"},
    {"KGSKGBVA002", 5, 2, "A002 N013 / A003 N015 / A004 N017 / A005 N019 / A007 N023"},
    {"KGSKGBVA008", 5, 2, "A008 N025 / A009 N027 / A010 N029 / A011 N035 / A012 N037"},
    {"KGSKGCVA017", 5, 4,
     "A017 A000 N000 N001 / A018 A001 N002 N003 / A019 A002 N004 N005 / A020 A003 N006 N007 / A021 A004 N008 N009"},
    {"KGSKGCVA011", 4, 3, "A011 N034 N035 / A012 N036 N037 / A013 N038 N039 / A014 N040 N041"},
    {"KGSKGCVA006", 3, 3, "A006 N012 N013 / A007 N014 N015 / A008 N016 N017"},
    {"KLSKLAVA018", 4, 1, "A018 / A019 / A057 / A058"},
    {"KLSKLAVA026", 4, 8,
     "G A026 A052 A027 A028 A029 A030 A031 / G A032 A053 A033 A034 A035 A036 A037 / "
     "G A038 A054 A039 A040 A041 A042 A043 / G A044 A055 A045 A046 A047 A048 A049"},
    {"KLSKLCVA008", 4, 3, "A008 N050 N051 / A014 N089 N090 / A015 N091 N092 / A016 N093 N094"},
    {"KLSKLCVN080", 5, 6,
     "G N000 N001 N002 N003 R000 / G N004 N005 N006 N007 R001 / G N008 N009 N010 N011 R002 / "
     "G N012 N013 N014 N015 R003 / - - - - - N080"},
    {"KLSKLCVN081", 5, 4, "G N016 N017 N018 / G N019 N020 N021 / G N022 N023 N024 / G N025 N026 N027 / - - - N081"},
    {"KLSKLCVN082", 5, 4,
     "N082 A000 N028 N029 / N083 A001 N030 N031 / N084 A002 N032 N033 / N085 A003 N078 N079 / N086 A013 N087 N088"},
    {"KLSKLDVN020", 5, 6,
     "G N000 N004 N008 N012 R002 / G N001 N005 N009 N013 R003 / G N002 N006 N010 N014 R004 / "
     "G N003 N007 N011 N015 R005 / - - - - - N020"},
};

// The third entry, the lines, stays empty: 4 rows and 1 column give "4¦1¦¦".
QString header(int rows, int columns) { return QString::number(rows) + kSep + QString::number(columns) + kSep + kSep; }

QString layoutOf(const LayoutLine& line) {
  QString layout = header(line.rows, line.columns);
  // Blanks around a slash drop out as empty parts, which is why a cell without target needs its
  // "-": it becomes an empty entry and keeps the later cells in their columns. GHSGHBVA005 gives
  // "1¦3¦¦A005¦N008¦¦".
  for (const QString& row : QString::fromLatin1(line.cells).split(QLatin1Char('/')))
    for (const QString& cell : row.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      layout += (cell == QLatin1String("-") ? QString() : cell) + kSep;
  return layout;
}

// The index is padded to three digits: 'A', 22 and "_0" give "A022_0".
QString code(char kind, int index, const char* page) {
  return QString(QLatin1Char(kind)) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')) + QLatin1String(page);
}

// The foreign incomes of DA-3: four rows on page A, twenty-three on page B, the total row.
QString foreignIncomes() {
  // 28 is 4 rows of page A, 23 of page B and the total row; a change to either loop bound must
  // change it too.
  QString layout = header(28, 7);
  // A row takes four consecutive texts and, from a group of five numbers, the first, second and
  // fourth. For i = 1: A026_0, A027_0, N005_0, N006_0, A028_0, N008_0, A029_0.
  for (int i = 0; i < 4; ++i)
    for (const QString& cell : {code('A', 22 + 4 * i, "_0"), code('A', 23 + 4 * i, "_0"), code('N', 5 * i, "_0"),
                                code('N', 5 * i + 1, "_0"), code('A', 24 + 4 * i, "_0"), code('N', 5 * i + 3, "_0"),
                                code('A', 25 + 4 * i, "_0")})
      layout += cell + kSep;
  // Page B counts from 0 again; its last row, i = 22, ends with N113_1 and A091_1.
  for (int i = 0; i < 23; ++i)
    for (const QString& cell : {code('A', 4 * i, "_1"), code('A', 4 * i + 1, "_1"), code('N', 5 * i, "_1"),
                                code('N', 5 * i + 1, "_1"), code('A', 4 * i + 2, "_1"), code('N', 5 * i + 3, "_1"),
                                code('A', 4 * i + 3, "_1")})
      layout += cell + kSep;
  // These codes carry no page suffix. The texts follow on from 91, but the numbers start at 125
  // and skip 127, the same gap as in the rows above.
  for (const char* cell : {"A092", "A093", "N125", "N126", "A094", "N128", "A095"}) {
    layout += QLatin1String(cell);
    layout += kSep;
  }
  return layout;
}

const QHash<QString, QString>& layouts() {
  static const QHash<QString, QString> table = [] {
    QHash<QString, QString> built;
    for (const LayoutLine& line : kLines) built.insert(QLatin1String(line.key), layoutOf(line));
    built.insert(QStringLiteral("D3LD3BVN125"), foreignIncomes());
    return built;
  }();
  return table;
}

}  // namespace

QString LuCantonLayer::AufstellungFeldZiel(const QString& key) {
  // Only the first 11 characters choose the layout, so a longer key finds the same entry as its
  // beginning; the federal forms below still get the key whole.
  const auto found = layouts().constFind(key.left(11));
  if (key.size() >= 11 && found != layouts().constEnd()) return *found;
  return core::federalForms().FederalScheduleData(key);
}

}  // namespace canton::lu
