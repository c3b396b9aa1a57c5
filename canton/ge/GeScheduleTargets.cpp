// Where the rows of the Geneva schedules go on their pages: for each schedule the rows that
// fit, the cells per row and the field of each cell, as the schedules read it
// ("rows¦columns¦¦target¦target¦…¦").
#include "canton/ge/GeCantonLayer.h"

#include "core/FederalForms.h"

#include <QHash>
#include <QStringList>

namespace canton::ge {
namespace {

// One line of the table: the schedule keys it serves, the size, and the target of each column
// in the first row with the step of its index from row to row ("N050+10"); "-" is a column
// without target, "8x-" eight of them, "G" the target "G". Without columns no cell has a
// target. A row range (counted from 1) gives the targets only to its rows, counting the steps
// from its first row; the layout then ends after its last row.
struct TargetLine {
  // Separated by exactly one blank; each key is 11 characters long, the length AufstellungFeldZiel
  // looks up.
  const char* keys;
  // The rows of the whole schedule, even where a row range gives this page only some of them.
  int rows;
  // Must equal the number of columns that targets spells out, with "8x-" counted as eight; rows
  // before a range are padded by this number, the others by the spelled-out columns.
  int columns;
  const char* targets;
  // 0 in both fields means no range: the targets then run from row 1 to the last of rows.
  int firstRow = 0;
  int lastRow = 0;
};

// Shared by the six B0 sheets. Each index steps by 1, so a column fills five neighbouring fields,
// such as N000 to N004, and the next block can begin at N005. The range in each line restarts the
// count, which gives every sheet the same fields for its own five rows.
constexpr const char* kB2 =
    "- D007+1 8x- D001+1 A007+1 N000+1 N005+1 N015+1 N020+1 N025+1 N030+1 N035+1 N040+1 N045+1 N050+1 N055+1 "
    "N060+1 N065+1 N070+1 D012+1 N080+1";

// The allocation schedules come in groups of four lines: the same page fields each time, with the
// block of five share columns moved right by five per sheet, so sheet k takes columns 5k + 5 to 5k
// + 9 as in AufstellungInhaltKopieren. The WJ and SJ indexes must agree with KalkWJ and KalkSJ:
// N065+8 in five rows ends at N097, and the next table starts at N105. N070 is left out there
// because KalkWJ computes it from N068 and N069.
const TargetLine kLines[] = {
    {"TRLTRAVX000", 4, 10, "A002+1 N050+10 N051+10 N053+10 N054+10 N055+10 N056+10 N057+10 N058+10 N059+10"},
    {"TRLTRAVX001", 4, 10, "A006+1 N120+10 N121+10 N123+10 N124+10 N125+10 N126+10 N127+10 N128+10 N129+10"},
    {"EBLEBAVA065 VBLVBAVA065", 4, 24, "D008+1 A065+1 A057+1 N065+1 N000+5 N001+5 N002+5 N003+5 N004+5 15x-"},
    {"EB1EBAVA065 VB1VBAVA065", 4, 24, "D008+1 A065+1 A057+1 N065+1 5x- N000+5 N001+5 N002+5 N003+5 N004+5 10x-"},
    {"EB2EBAVA065 VB2VBAVA065", 4, 24, "D008+1 A065+1 A057+1 N065+1 10x- N000+5 N001+5 N002+5 N003+5 N004+5 5x-"},
    {"EB3EBAVA065 VB3VBAVA065", 4, 24, "D008+1 A065+1 A057+1 N065+1 15x- N000+5 N001+5 N002+5 N003+5 N004+5"},
    {"EALEAAVA074 VALVAAVA074", 5, 24, "D012+1 A074+1 A057+1 N065+1 N000+5 N001+5 N002+5 N003+5 N004+5 15x-"},
    {"EA1EAAVA074 VA1VAAVA074", 5, 24, "D012+1 A074+1 A057+1 N065+1 5x- N000+5 N001+5 N002+5 N003+5 N004+5 10x-"},
    {"EA2EAAVA074 VA2VAAVA074", 5, 24, "D012+1 A074+1 A057+1 N065+1 10x- N000+5 N001+5 N002+5 N003+5 N004+5 5x-"},
    {"EA3EAAVA074 VA3VAAVA074", 5, 24, "D012+1 A074+1 A057+1 N065+1 15x- N000+5 N001+5 N002+5 N003+5 N004+5"},
    {"EBLEBAVA063 VBLVBAVA063", 2, 24, "D020+1 A063+1 A061+1 N069+1 N020+5 N021+5 N022+5 N023+5 N024+5 15x-"},
    {"EB1EBAVA063 VB1VBAVA063", 2, 24, "D020+1 A063+1 A061+1 N069+1 5x- N020+5 N021+5 N022+5 N023+5 N024+5 10x-"},
    {"EB2EBAVA063 VB2VBAVA063", 2, 24, "D020+1 A063+1 A061+1 N069+1 10x- N020+5 N021+5 N022+5 N023+5 N024+5 5x-"},
    {"EB3EBAVA063 VB3VBAVA063", 2, 24, "D020+1 A063+1 A061+1 N069+1 15x- N020+5 N021+5 N022+5 N023+5 N024+5"},
    {"EALEAAVA068 VALVAAVA068", 6, 24, "D027+1 A068+1 A062+1 N070+1 N025+5 N026+5 N027+5 N028+5 N029+5 15x-"},
    {"EA1EAAVA068 VA1VAAVA068", 6, 24, "D027+1 A068+1 A062+1 N070+1 5x- N025+5 N026+5 N027+5 N028+5 N029+5 10x-"},
    {"EA2EAAVA068 VA2VAAVA068", 6, 24, "D027+1 A068+1 A062+1 N070+1 10x- N025+5 N026+5 N027+5 N028+5 N029+5 5x-"},
    {"EA3EAAVA068 VA3VAAVA068", 6, 24, "D027+1 A068+1 A062+1 N070+1 15x- N025+5 N026+5 N027+5 N028+5 N029+5"},
    {"QEAQEAVX000", 10, 10, "D001+1 A002+5 A003+5 A004+5 A005+5 A006+5 N000+4 N001+4 N002+4 N003+4"},
    {"B3LB3AVX001", 40, 16, ""},
    {"B3LB3AVX000 B31B3AVX000 B32B3AVX000 B33B3AVX000 B34B3AVX000 B35B3AVX000 B36B3AVX000 B37B3AVX000", 5, 16,
     "D012+1 D033+1 D038+1 D043+1 A006+5 N005+14 D048+1 N007+14 N008+14 D022+1 D027+1 D053+1 D063+1 D068+1 "
     "D078+1 D083+1"},
    {"AALAAAVX000", 24, 7, "A002+1 N000+6 N001+6 N002+6 N003+6 - N005+6"},
    {"AALAAAVX001", 5, 7, "A026+1 N144+6 N145+6 N146+6 N147+6 - N149+6"},
    {"AALAAAVX002", 5, 7, "A031+1 N174+6 N175+6 N176+6 N177+6 - N179+6"},
    {"H00HHAVX000 V00VHAVX000", 5, 12, "D036+1 A002+5 A003+5 A004+5 - N001+7 D056+1 N002+7 N003+7 N004+7 - N006+7"},
    {"H00HHAVX001 V00VHAVX001", 5, 12,
     "D041+1 A027+5 A028+5 A029+5 N035+7 N036+7 D061+1 N037+7 N038+7 N039+7 - N041+7"},
    {"H00HHAVX002 V00VHAVX002", 5, 8, "D086+1 3x- A055+4 N070+3 N071+3 N072+3"},
    {"H00HHAVX003 V00VHAVX003", 5, 11, "D091+1 - N085+8 - N086+8 D046+1 D066+1 N089+8 N090+8 N091+8 N092+8"},
    {"H00HHAVX004 V00VHAVX004", 5, 11, "D096+1 - N125+6 - N126+6 D051+1 D071+1 - N129+6 - N130+6"},
    {"H00HHAVX010 V00VHAVX010 H00HHAVX011 V00VHAVX011", 5, 12, ""},
    {"H00HHAVX012 V00VHAVX012", 5, 8, ""},
    {"H00HHAVX013 V00VHAVX013 H00HHAVX014 V00VHAVX014", 5, 11, ""},
    {"VPLVPAVX000", 20, 9, "A002+6 A003+6 A004+6 A005+6 A006+6 N000+2 N001+2 A007+6 D040+1"},
    {"BLLBLAVX000", 20, 13,
     "A002+10 A003+10 A004+10 A005+10 A006+10 A007+10 A008+10 A009+10 A010+10 N000+2 N001+2 A011+10 D040+1"},
    {"SJVSJAVA002", 5, 9, "A002+6 A003+6 A004+6 A005+6 G A006+6 N003+3 N004+3 N005+3"},
    {"SJVSJAVA032", 5, 9, "A032+6 A033+6 A034+6 A035+6 G A036+6 N018+3 N019+3 N020+3"},
    {"SJVSJAVA062", 5, 9, "A062+6 A063+6 A064+6 A065+6 A066+6 G N033+3 N034+3 N035+3"},
    {"SJVSJAVA092", 5, 3, "A092+1 N048+2 N049+2"},
    {"WJVWJAVA002", 5, 8, "A002+3 A003+3 N002+6 N003+6 N004+6 G N006+6 N007+6"},
    {"WJVWJAVA017", 3, 8, "A017+3 A018+3 N032+6 N033+6 N034+6 G N036+6 N037+6"},
    {"WJVWJAVA026", 3, 8, "A026+3 G G N050+5 N051+5 G N053+5 N054+5"},
    {"WJVWJAVN065", 5, 28,
     "N065+8 A036+3 N066+8 N067+8 N068+8 N069+8 G N071+8 N072+8 D007+1 D101+17 D102+17 D103+17 D104+17 D105+17 "
     "D106+17 D107+17 D108+17 D109+17 D110+17 D111+17 D112+17 D113+17 D114+17 D115+17 D116+17 D117+17 D200+1"},
    {"WJVWJAVN105", 5, 10, "N105+8 A051+3 N106+8 N107+8 N108+8 N109+8 G N111+8 N112+8 D012+1"},
    {"WJVWJAVN145", 3, 10, "N145+8 A066+3 N146+8 N147+8 N148+8 N149+8 G N151+8 N152+8 D017+1"},
    {"B00B2AVX000", 30, 28, kB2, 1, 5},
    {"B01B2AVX000", 30, 28, kB2, 6, 10},
    {"B02B2AVX000", 30, 28, kB2, 11, 15},
    {"B03B2AVX000", 30, 28, kB2, 16, 20},
    {"B04B2AVX000", 30, 28, kB2, 21, 25},
    {"B05B2AVX000", 30, 28, kB2, 26, 30},
};

// The broken bar "¦", given by its code so that it does not depend on the encoding of the source.
const QChar kSep(0xA6);

// A column of the first row: its target letter and index, or none, and the step.
struct Column {
  QChar kind;  // null: no target
  int first = 0;
  int step = 0;
};

// Expands the short notation into one entry per column, in order; an empty text gives an empty
// list, which layoutOf takes as a schedule without targets.
std::vector<Column> columnsOf(const char* targets) {
  std::vector<Column> columns;
  for (const QString& token : QString::fromLatin1(targets).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (token == QLatin1String("-")) {
      columns.push_back({});
    } else if (token.endsWith(QLatin1String("x-"))) {
      columns.insert(columns.end(), static_cast<std::size_t>(token.chopped(2).toInt()), Column{});
    } else if (token == QLatin1String("G")) {
      columns.push_back({QLatin1Char('G')});
    } else {
      // The index must have three digits, since the step is read from behind the plus sign at the
      // fifth character: "N050+10" gives N, 50 and 10.
      columns.push_back({token.at(0), token.mid(1, 3).toInt(), token.mid(5).toInt()});
    }
  }
  return columns;
}

// The offset counts from 0 at the first row with targets: N050+10 gives N050, N060 and N070 for
// offsets 0, 1 and 2. The index is filled up to three digits, so A002+1 at offset 3 is A005.
QString target(const Column& column, int rowOffset) {
  if (column.kind.isNull()) return {};
  if (column.kind == QLatin1Char('G')) return QStringLiteral("G");
  return column.kind + QStringLiteral("%1").arg(column.first + column.step * rowOffset, 3, 10, QLatin1Char('0'));
}

QString layoutOf(const TargetLine& line) {
  // The size is followed by an empty third part, so the first cell comes after two separators in a
  // row, as in "4¦10¦¦A002¦".
  QString layout = QString::number(line.rows) + kSep + QString::number(line.columns) + kSep + kSep;
  const std::vector<Column> columns = columnsOf(line.targets);
  if (columns.empty()) return layout;
  const int first = line.firstRow > 0 ? line.firstRow : 1;
  const int last = line.lastRow > 0 ? line.lastRow : line.rows;
  // Cells carry no row number, so the rows before the range need their empty cells to keep the
  // later ones in place. For B01B2AVX000 these are 5 rows of 28 separators, and its first target
  // belongs to row 6.
  for (int row = 1; row < first; ++row)
    for (int c = 0; c < line.columns; ++c) layout += kSep;
  // Each cell, the last one too, is closed by a separator.
  for (int row = first; row <= last; ++row)
    for (const Column& column : columns) layout += target(column, row - first) + kSep;
  return layout;
}

// Built once, at the first call, and only read afterwards. All keys of a line share one layout; a
// key entered in two lines would keep the later one.
const QHash<QString, QString>& specs() {
  static const QHash<QString, QString> table = [] {
    QHash<QString, QString> built;
    for (const TargetLine& line : kLines) {
      const QString layout = layoutOf(line);
      for (const QString& key : QString::fromLatin1(line.keys).split(QLatin1Char(' '))) built.insert(key, layout);
    }
    return built;
  }();
  return table;
}

}  // namespace

// Only the first 11 characters of a longer key count, so a suffix does not change the layout.
// Shorter keys and those the table does not hold go on to the federal forms.
QString GeCantonLayer::AufstellungFeldZiel(const QString& key) {
  if (key.size() >= 11) {
    const auto& table = specs();
    const auto found = key.size() == 11 ? table.constFind(key) : table.constFind(key.left(11));
    if (found != table.constEnd()) return *found;
  }
  return core::federalForms().FederalScheduleData(key);
}

// Empty for every key; the computed columns are filled in the grid by AufstellungUebertrag.
QString GeCantonLayer::AufstellungKalkCode(const QString&) { return {}; }

}  // namespace canton::ge
