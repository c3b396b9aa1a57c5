// Where the cells of the Graubünden schedules go on their pages ("rows¦columns¦lines¦cell¦…¦"),
// built once from a table of row runs; every other key gets the federal answer.
#include "canton/gr/GrCantonLayer.h"

#include "core/FederalForms.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace canton::gr {
namespace {

// One line of the table: the keys it serves, the grid size, the lines per entry (0: none) and
// its runs. A run "first-last: cells" gives the cells of its first row (or of its first rows,
// when it lists a multiple of the columns); from one such group of rows to the next each
// index grows by its step ("A011+3"). "-" is a cell without target, "17x-" seventeen of them;
// "G" and "C" are cell marks. Without runs the layout ends after the lines per entry.
struct LayoutLine {
  const char* keys;
  int rows;
  int columns;
  int linesPerEntry;
  const char* runs;
};

const LayoutLine kLines[] = {
    {"KJAKJDVN154", 8, 22, 0, "1-8: G 17x- N112+6 N113+6 N114+6 N117+6"},
    {"KJAKJDVN105", 8, 22, 0, "1-8: G 10x- N056+7 N057+7 N058+7 N059+7 N060+7 N061+7 N062+7 4x-"},
    {"KJAKJDVN049", 8, 22, 0, "1-8: G 3x- N000+7 N001+7 N002+7 N003+7 N004+7 N005+7 N006+7 11x-"},
    {"KJAKJAVA033", 8, 22, 0, "1-8: G A011+3 A012+3 A013+3 18x-"},
    {"K5AK5AVA004", 4, 1, 0, "1-4: A004+1"},
    {"KJAKJCVA003", 5, 2, 0, "1-3: A003+1 N036+1; 4-5: A007+1 N039+1"},
    {"KJAKJBVX000", 4, 2, 0, ""},
    {"KJAKJBVA003", 4, 2, 0, "1-3: A003+1 N005+1; 4-4: A010 N014"},
    {"KJAKJBVA006", 4, 2, 0, "1-3: A006+1 N008+1; 4-4: A011 N023"},
    {"GOSGOBVA003", 3, 2, 0, "1-3: A003+1 N006+1"},
    {"GOSGOBVA006", 2, 2, 0, "1-2: A006+1 N012+1"},
    {"GOSGOAVA000", 2, 2, 0, "1-2: A000+1 N006+1"},
    {"GOSGOAVA002", 2, 2, 0, "1-2: A002+1 N013+1"},
    {"GOSGOAVA004", 2, 2, 0, "1-2: A004+1 N020+1"},
    {"GOSGOAVA006", 2, 2, 0, "1-2: A006+1 N025+1"},
    {"K00KBAVN035", 4, 12, 0, "1-4: 6x- N016+6 N017+6 N018+6 N019+6 N020+6 N021+6"},
    {"K00KBAVA012", 4, 12, 0, "1-4: A006+2 A007+2 N000+4 N001+4 N002+4 N003+4 6x-"},
    {"G3SG3AVA018 GJSGJAVA018", 5, 4, 0, "1-5: A018+4 A019+4 A020+4 A021+4"},
    {"D2LD2AVN060", 11, 15, 0,
     "1-10: A000+10 A001+10 A002+10 A003+10 A004+10 A005+10 A006+10 A007+10 N001+6 N002+6 N003+6 N004+6 A008+10 "
     "N005+6 A009+10; 11-11: 8x- N060 N061 N062 N063 - N064 -"},
    {"D3LD3AVN084", 29, 7, 0,
     "1-28: A000+4 A001+4 A002+4 N000+3 N001+3 A003+4 N002+3; 29-29: 3x- N084 N085 - N086"},
    {"WJVWJAVN039", 49, 7, 0,
     "1-12: A000+5 A002+5 N000+3 A003+5 N001+3 A004+5 N002+3; "
     "13-48: A000_1+5 A002_1+5 N000_1+3 A003_1+5 N001_1+3 A004_1+5 N002_1+3; 49-49: 2x- N039 - N040 - N041"},
    {"SJVSJAVA000 SJVSJBVA000", 20, 6, 2,
     "1-20: A000+6 C A001+6 C C C A003+6 A005+6 A004+6 N000+2 A002+6 N001+2"},
    {"AAAAABVA003", 5, 2, 0, "1-5: A003+1 N008+1"},
    {"AAAAABVA008", 6, 6, 0,
     "1-3: A008+1 A011+1 N013+1 N019+1 N025+1 R002+1; 4-6: A014+1 A017+1 N016+1 N022+1 N028+1 R005+1"},
    {"AAAAABVA020", 3, 1, 0, "1-3: A020+1"},
    {"AAAAAAVX000", 7, 18, 0, ""},
    {"SSLSSAVX000", 4, 30, 0, ""},
    {"ABAABAVX000", 11, 27, 0,
     "1-10: A003+9 A004+9 A005+9 N000+10 A006+9 N001+10 N002+10 N003+10 N004+10 A007+9 A008+9 N005+10 A009+9 "
     "N006+10 N007+10 N008+10 N009+10 A010+9 A011+9 N000_1+6 N001_1+6 N002_1+6 N003_1+6 N004_1+6 N005_1+6 "
     "R000_1+2 R001_1+2"},
    {"HJ0HJAVX000", 11, 19, 0,
     "1-10: A003+11 A114+1 A004+11 A005+11 A006+11 A007+11 A009+11 A010+11 A011+11 A012+11 A013+11 A008+11 "
     "N000+2 N001+2 N000_1+5 N001_1+5 N002_1+5 N003_1+5 N004_1+5"},
    {"HJ0HJAVA104", 10, 19, 0, "1-10: A003+11 A114+1 A004+11 A005+11 A006+11 14x-"},
    {"HJ0HJAVN018", 10, 19, 0,
     "1-10: 5x- A007+11 A009+11 A010+11 A011+11 A012+11 A013+11 A008+11 N000+2 N001+2 5x-"},
    {"HJ0HJBVN045", 10, 19, 0, "1-10: 14x- N000+5 N001+5 N002+5 N003+5 N004+5"},
    {"GHSGHBVX000", 10, 3, 0, "1-8: A003+1 N000+2 N001+2; 9-9: A016 N040 N041"},
    {"GHSGHBVX001", 6, 3, 0, "1-4: A011+1 N016+2 N017+2; 5-5: A017 N042 N043"},
    {"GHSGHCVA007", 5, 2, 0, "1-5: A007+1 N029+1"},
    {"GHSGHCVA003", 2, 2, 0, "1-2: A003+1 N025+1"},
    {"GHSGHCVA005", 2, 2, 0, "1-2: A005+1 N027+1"},
    {"GHSGHDVA014", 8, 1, 0, "1-8: A014+1"},
    {"GHSGHDVX000 VEAVEDVX000", 8, 2, 0, "1-7: N000+1 N008+1"},
    {"VEAVEDVA014", 10, 1, 0, "1-8: A014+1; 9-10: A010+1"},
    {"VEAVEBVX000", 4, 3, 0, "1-3: A003+1 N004+2 N005+2"},
    {"VEAVEBVA006", 2, 2, 0, "1-2: A006+1 N016+1"},
    {"VEAVECVA006", 3, 2, 0, "1-3: A006+1 N010+1"},
    {"VEAVECVA003", 3, 2, 0, "1-3: A003+1 N021+1"},
    {"VEAVECVA009", 2, 2, 0, "1-2: A009+1 N017+1"},
    {"VEAVECVA011", 2, 2, 0, "1-2: A011+1 N019+1"},
};

const QChar kSep(0xA6);

// A cell of a run's first row group: its code without index, or a mark, and how its index
// grows.
struct Cell {
  QString kind;  // empty: no target
  QString suffix;
  int first = 0;
  int step = 0;
  bool indexed = false;
};

std::vector<Cell> cellsOf(const QString& tokens) {
  std::vector<Cell> cells;
  for (const QString& token : tokens.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (token == QLatin1String("-")) {
      cells.emplace_back();
    } else if (token.endsWith(QLatin1String("x-"))) {
      cells.insert(cells.end(), static_cast<std::size_t>(token.chopped(2).toInt()), Cell{});
    } else if (token.size() == 1) {
      cells.push_back({token, QString(), 0, 0, false});
    } else {
      const qsizetype plus = token.indexOf(QLatin1Char('+'));
      const QString code = plus < 0 ? token : token.left(plus);
      cells.push_back({code.left(1), code.mid(4), code.mid(1, 3).toInt(), plus < 0 ? 0 : token.mid(plus + 1).toInt(), true});
    }
  }
  return cells;
}

QString codeOf(const Cell& cell, int group) {
  if (!cell.indexed) return cell.kind;
  return cell.kind + QStringLiteral("%1").arg(cell.first + cell.step * group, 3, 10, QLatin1Char('0')) + cell.suffix;
}

QString layoutOf(const LayoutLine& line) {
  QString layout = QString::number(line.rows) + kSep + QString::number(line.columns) + kSep +
                   (line.linesPerEntry > 0 ? QString::number(line.linesPerEntry) : QString()) + kSep;
  int nextRow = 1;
  for (const QString& run : QString::fromLatin1(line.runs).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const qsizetype colon = run.indexOf(QLatin1Char(':'));
    const QStringList bounds = run.left(colon).trimmed().split(QLatin1Char('-'));
    const int first = bounds.value(0).toInt();
    const int last = bounds.value(1).toInt();
    const std::vector<Cell> cells = cellsOf(run.mid(colon + 1));
    const int groupRows = std::max(1, static_cast<int>(cells.size()) / line.columns);
    for (; nextRow < first; ++nextRow)
      for (int c = 0; c < line.columns; ++c) layout += kSep;
    for (int row = first; row <= last; row += groupRows)
      for (const Cell& cell : cells) layout += codeOf(cell, (row - first) / groupRows) + kSep;
    nextRow = last + 1;
  }
  return layout;
}

const QHash<QString, QString>& layouts() {
  static const QHash<QString, QString> table = [] {
    QHash<QString, QString> built;
    for (const LayoutLine& line : kLines) {
      const QString layout = layoutOf(line);
      for (const QString& key : QString::fromLatin1(line.keys).split(QLatin1Char(' '))) built.insert(key, layout);
    }
    return built;
  }();
  return table;
}

}  // namespace

QString GrCantonLayer::AufstellungFeldZiel(const QString& key) {
  if (key.size() >= 11) {
    const auto& table = layouts();
    const auto found = key.size() == 11 ? table.constFind(key) : table.constFind(key.left(11));
    if (found != table.constEnd()) return *found;
  }
  return core::federalForms().FederalScheduleData(key);
}

}  // namespace canton::gr
