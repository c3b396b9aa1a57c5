/*
 * Builds the sheet of the rate-determining income from a canton's XML file and computes it in
 * place. SatzbestimmendAufbauen picks and reads the file; SatzbestimmendAusDaten turns its nodes
 * into rows and leaves each row's rules in the grid itself, as cell data in columns 0, 2 and 5 and
 * as background colours. SatzbestimmendBerechnen reads those rules back, so it needs a sheet that
 * was built before. HilfsZeilenMerken then finds the results of the last two rows in column 6.
 * Texts, flags and the liability period come from global state.
 */
#include "schedules/IncomeSheet.h"

#include "clients/FormFieldValues.h"
#include "clients/MasterValues.h"
#include "clients/PersonDetails.h"
#include "core/DayCounts.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/ScheduleFileSuffix.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <vector>

namespace schedules {
namespace {

// Separates the expressions of a row and the parts of a compound kind; kPart separates the parts
// of a row code.
const QChar kSep(0xFF);
const QChar kPart(0xA6);
constexpr int kCols = 7;
// The heading rows 0 to 3; node i of the file lands in row 4 + i.
constexpr int kFixedRows = 4;
constexpr int kRightAligned = 7;
constexpr int kLeftAligned = 1;

void message(const QString& text) { platform::dialogs().msgBoxVLM(text, 0, QString()); }

double value(const ScheduleGridModel& grid, int row, int col) { return grid.ValueMatrix(row, col); }
void setValue(ScheduleGridModel& grid, int row, int col, double v) { grid.setTextMatrix(row, col, core::RmNull(v)); }
// Row numbers taken from the file can be missing or too large. A missing one becomes -1 after the
// shift to counting from 0, and is refused here.
bool valid(const ScheduleGridModel& grid, int row) { return row >= 0 && row < grid.Rows(); }

// Grey is more than decoration: SatzbestimmendBerechnen derives a column 3 or 4 that is grey. A
// cell without a colour counts as not grey.
bool isGrey(const ScheduleGridModel& grid, int row, int col) {
  const auto& c = grid.cell(row, col).backColor;
  return c && *c == kNoInputGrey;
}

QString kanton() { return core::gProjekt().Kanton(); }

// The liability period as the sheet shows it: start, end and days.
struct Liability {
  QString from;
  QString to;
  int days = 0;
};

Liability liability() {
  const core::Projekt& p = core::gProjekt();
  Liability l;
  l.from = clients::master::text(QStringLiteral("SteuerpflVonSt")).trimmed();
  l.to = clients::master::text(QStringLiteral("SteuerpflBisSt")).trimmed();
  const QString lastYear = QString::number(p.Year() - 1);
  // SZ counts from the first day of the previous year, unless the year is an interim one: for the
  // year 2024 the start is 01.01.2023, whatever the master data hold.
  if (kanton() == QLatin1String("SZ") && !p.Zwischen_Jahr) l.from = QStringLiteral("01.01.") + lastYear;
  const core::Currency basis = core::Currency::fromInt(core::runState().gTageBasis);
  const bool leap = kanton() == QLatin1String("BE") || kanton() == QLatin1String("BL") || kanton() == QLatin1String("JU");
  l.days = leap ? core::FnAnzahlTageSchaltjahr(l.from, l.to, basis) : core::FnAnzahlTage(l.from, l.to, basis);
  return l;
}

struct SheetNode {
  QString text, value, rowType, rowData, expression, kind;
};

// The kind decides which of columns 3 and 4 stays open and which is grey, hence derived. Kind "0"
// opens column 3, "1" and "4" open column 4, an empty kind gives a title row, "-1" a hidden one.
// Other kinds leave both grey, except 71 and 72, which follow a flag.
void colourRow(ScheduleGridModel& grid, int row, const QString& kind) {
  auto paint = [&](int col, std::uint32_t colour) { grid.setCellBackColor(row, col, colour); };
  for (int col = 0; col < kCols; ++col) paint(col, kWhite);
  if (kind.isEmpty()) {
    for (int col = 0; col < kCols; ++col) {
      paint(col, kSheetBackColor);
      grid.cell(row, col).foreColor = kDarkBlue;
      grid.cell(row, col).bold = true;
    }
    return;
  }
  if (kind == QLatin1String("-1")) {
    grid.setRowHidden(row, true);
    return;
  }
  paint(2, kInputYellow);
  paint(5, kInputYellow);
  std::uint32_t c3 = kNoInputGrey;
  std::uint32_t c4 = kNoInputGrey;
  if (kind == QLatin1String("1")) c4 = kWhite;
  else if (kind == QLatin1String("4")) c4 = kInputYellow;
  else if (kind == QLatin1String("0")) c3 = kWhite;
  else if (kind == QLatin1String("71") || kind == QLatin1String("72")) {
    const core::ValueArray& hidden = core::GHVD();
    const int index = kind.toInt();
    const QString flag = hidden.contains(2, index) ? hidden(2, index) : QString();
    // The flag replaces the kind in the cell data, so the computation sees "1" or another flag
    // value instead of 71 or 72.
    grid.setCellData(row, 5, flag);
    if (flag == QLatin1String("1")) c4 = kWhite;
    else c3 = kWhite;
  }
  paint(3, c3);
  paint(4, c4);
}

}  // namespace

QString& gHilfsZeilen() {
  static QString entry;
  return entry;
}

std::int16_t& gSatzbestimmendZustand() {
  static std::int16_t state = 0;
  return state;
}

bool& gSatzbestimmendBerechnet() {
  static bool computed = false;
  return computed;
}

// Each value is rounded before it is added, so the total agrees with the rounded rows. With 100,
// 30 and 20, adding gives 150 and subtracting 50. An invalid first or target row leaves the grid
// unchanged, and a last row beyond the grid ends the sum at the grid's end.
void ZeilenSumme(int col, int firstRow, int lastRow, int targetRow, bool subtract, ScheduleGridModel& grid) {
  if (!valid(grid, firstRow) || !valid(grid, targetRow) || col < 0 || col >= grid.Cols()) return;
  double sum = core::AufRunden(value(grid, firstRow, col));
  for (int row = firstRow + 1; row <= lastRow && valid(grid, row); ++row) {
    const double v = core::AufRunden(value(grid, row, col));
    sum += subtract ? -v : v;
  }
  setValue(grid, targetRow, col, sum);
}

void ZeileAlsTitel(int row, int lastCol, ScheduleGridModel& grid) {
  // A last column of 0 means no title at all, so column 0 is not formatted on its own.
  if (lastCol == 0 || !valid(grid, row)) return;
  for (int col = 0; col <= lastCol && col < grid.Cols(); ++col) {
    GridCell& c = grid.cell(row, col);
    c.bold = true;
    c.fontSize = 8;
    c.backColor = kSheetBackColor;
    c.foreColor = kDarkBlue;
    if (col >= 1) c.alignment = kLeftAligned;
  }
}

// The page's texts lie in four blocks of 150, one per column from 2 to 5. The first filled row
// takes the entries 0, 150, 300 and 450, the next one 1, 151, 301 and 451. Page letter "C" selects
// page 2. The flags 0 and 1 of the page keep columns 2 and 5 from being overwritten.
void HilfslisteFuellen(const QString& pageLetter, ScheduleGridModel& grid) {
  const int page = pageLetter.isEmpty() ? 0 : pageLetter.at(0).toUpper().unicode() - u'A';
  const core::ValueArray& texts = core::VA();
  const core::ValueArray& hidden = core::VD();
  const bool skipFirst = hidden.contains(page, 0) && hidden(page, 0) == QLatin1String("1");
  const bool skipLast = hidden.contains(page, 1) && hidden(page, 1) == QLatin1String("1");
  auto text = [&](int index) { return texts.contains(page, index) ? texts(page, index) : QString(); };
  int i = 0;
  for (int row = 5; row < grid.Rows() && i < 150; ++row) {
    const auto& b3 = grid.cell(row, 3).backColor;
    const auto& b4 = grid.cell(row, 4).backColor;
    // A row whose columns 3 and 4 have the sheet's background is a title or an empty row. It is
    // passed over without advancing i, so the texts stay aligned with the rows that hold values.
    if (grid.Cols() > 5 && b3 && b4 && *b3 == kSheetBackColor && *b4 == kSheetBackColor) continue;
    if (grid.Cols() <= 5) return;
    if (!skipFirst) grid.setTextMatrix(row, 2, text(i));
    grid.setTextMatrix(row, 3, text(150 + i));
    grid.setTextMatrix(row, 4, text(300 + i));
    if (!skipLast) grid.setTextMatrix(row, 5, text(450 + i));
    ++i;
  }
}

void HilfsZeilenMerken(const ScheduleGridModel& grid) {
  const int last = grid.Rows() - 1;
  // With fewer than two rows or seven columns the entry remembered earlier stays.
  if (last < 1 || grid.Cols() < 7) return;
  gHilfsZeilen() = grid.TextMatrix(last, 6) + kSep + grid.TextMatrix(last - 1, 6) + kSep + grid.TextMatrix(last, 2) +
                   kSep + grid.TextMatrix(last - 1, 2) + kSep + kSep;
}

QString SatzbestimmendDatei(const QString& kind) {
  const core::Projekt& p = core::gProjekt();
  const QString k = p.Kanton();
  int base = -1;  // a one-byte -1: the numbers 0 to 2 from the language
  if (gSatzbestimmendZustand() == 3 && k == QLatin1String("ZH")) base = 5;
  else if (gSatzbestimmendZustand() == 2 && k != QLatin1String("VS")) base = 2;
  // For ZH, year 2023, kind "A" and language 1 in the normal state the name starts ZH\ZH23A0; the
  // year always takes two digits. State 2 would give the number 3 instead of 0, and state 3 the
  // number 6.
  const QString stem = p.Pfad + k + QLatin1Char('\\') + k + QString::number(p.Year() % 100).rightJustified(2, QLatin1Char('0')) + kind;
  auto path = [&](int b) {
    return platform::resolvePath(stem + QString::number(p.Sprachwahl + b) + core::ScheduleFileSuffix() + QStringLiteral(".xml"));
  };
  if (k != QLatin1String("TI")) return path(base);
  // TI takes the first existing file of three consecutive numbers. When there is none, the first
  // candidate is returned, so the caller's message can name a file.
  for (const int extra : {1, 2, 3})
    if (QFileInfo::exists(path(base + extra))) return path(base + extra);
  return path(base + 1);
}

bool SatzbestimmendAufbauen(const QString& kind, ScheduleGridModel& grid) {
  const QString name = SatzbestimmendDatei(kind);
  QFile file(name);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
    message(QStringLiteral("Die Datei %1 wurde nicht gefunden oder kann nicht gelesen werden.").arg(name));
    return false;
  }
  return SatzbestimmendAusDaten(file.readAll(), kind, name, grid);
}

// All nodes are collected before the grid is touched, because a syntax error may show up only at
// the end of the data.
bool SatzbestimmendAusDaten(const QByteArray& xml, const QString& kind, const QString& name, ScheduleGridModel& grid) {
  const QString wanted = kind == QLatin1String("A") ? QStringLiteral("Umrechnung") : QStringLiteral("UmrechnungDB");
  std::vector<SheetNode> nodes;
  QStringList skipped;
  QXmlStreamReader reader(xml);
  int depth = 0;
  bool inRoot = false;
  int nodeNumber = 0;
  while (!reader.atEnd()) {
    const auto token = reader.readNext();
    if (token == QXmlStreamReader::StartElement) {
      ++depth;
      if (depth == 1) {
        inRoot = reader.name() == QLatin1String("dataroot");
        continue;
      }
      // Only direct children of dataroot with the wanted name become rows; deeper elements and
      // other names are passed over.
      if (depth != 2 || !inRoot || reader.name() != wanted) continue;
      ++nodeNumber;
      QStringList children;
      while (reader.readNextStartElement()) children << reader.readElementText(QXmlStreamReader::IncludeChildElements);
      // The loop over the children has already consumed the node's end tag, so the main loop will
      // not see it and the depth is taken back here.
      --depth;
      if (reader.hasError()) break;
      // The fields are read by position, not by element name, so all six must be there; further
      // ones are ignored. The number reported counts the matching nodes from 1, skipped ones
      // included.
      if (children.size() < 6) {
        skipped << QString::number(nodeNumber);
        continue;
      }
      nodes.push_back({children.at(0), children.at(1), children.at(2), children.at(3), children.at(4), children.at(5)});
    } else if (token == QXmlStreamReader::EndElement) {
      --depth;
    }
  }
  if (reader.hasError()) {
    message(QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2 (Zeile %3).")
                .arg(name, reader.errorString())
                .arg(reader.lineNumber()));
    return false;
  }
  if (!skipped.isEmpty())
    message(QStringLiteral("%1: Eintrag %2 unvollständig, übersprungen.").arg(name, skipped.join(QStringLiteral(", "))));
  // A readable file without usable nodes gives no sheet, and the grid keeps its former content.
  if (nodes.empty()) return false;

  grid.reset(kFixedRows + static_cast<int>(nodes.size()), kCols);
  grid.column(0).width = 450;
  for (int col = 2; col <= 5; ++col) {
    grid.column(col).width = 1130;
    grid.column(col).format = QStringLiteral("#,###");
  }
  grid.column(6).width = 0;
  // Column 1 takes the width that is left: 9300 - 300 - 450 - 4520 = 4030.
  grid.column(1).width = 9300 - 300 - 450 - 4 * 1130;
  for (int row = 0; row < grid.Rows(); ++row)
    for (int col = 0; col < kCols; ++col) {
      grid.cell(row, col).backColor = kSheetBackColor;
      if (col >= 2 && col <= 5) grid.cell(row, col).alignment = kRightAligned;
    }

  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const SheetNode& node = nodes[i];
    const int row = kFixedRows + static_cast<int>(i);
    // Row type 5 is a heading across the sheet. It gets neither kind nor expression, so without a
    // row code the computation leaves its columns 1 to 5 alone.
    if (node.rowType == QLatin1String("5")) {
      grid.setTextMatrix(row, 0, node.text);
      for (int col = 1; col <= 5; ++col) grid.setTextMatrix(row, col, node.value);
      ZeileAlsTitel(row, 5, grid);
    } else {
      grid.setTextMatrix(row, 0, node.text);
      grid.setTextMatrix(row, 1, node.value);
      colourRow(grid, row, node.kind);
      // This must follow colourRow, since the title look overwrites the colours up to the given
      // column. With row type 3, column 3 loses its grey and is no longer derived. A type that is
      // not a number counts as 0 and changes nothing.
      ZeileAlsTitel(row, std::clamp(node.rowType.toInt(), 0, kCols - 1), grid);
      // A flag that colourRow stored for kind 71 or 72 must survive, so the kind is written only
      // where nothing is there yet.
      if (grid.CellData(row, 5).isEmpty()) grid.setCellData(row, 5, node.kind);
      grid.setCellData(row, 2, node.expression);
    }
    grid.setCellData(row, 0, node.rowData);
  }

  const Liability l = liability();
  const core::Projekt& p = core::gProjekt();
  QString start = l.from;
  if (kanton() == QLatin1String("SZ") && !p.Zwischen_Jahr) start = QStringLiteral(" 01.01.") + QString::number(p.Year() - 1);
  const QString period = core::GetSprachText(QStringLiteral("Dauer der Steuerpflicht von")) + QLatin1Char(' ') + start +
                         QLatin1Char(' ') + core::GetSprachText(QStringLiteral("bis")) + QLatin1Char(' ') + l.to +
                         QStringLiteral(": ") + QString::number(l.days) + QLatin1Char(' ') +
                         core::GetSprachText(QStringLiteral("Tage"));
  for (int col = 1; col < kCols; ++col) {
    grid.setTextMatrix(1, col, period);
    grid.cell(1, col).bold = false;
  }
  const char* heads[] = {"Gemäss Steuer- erklärung", "Regel- mässig", "Unregel- mässig", "Satzbe- stimmend"};
  for (int col = 2; col <= 5; ++col) grid.setTextMatrix(2, col, core::GetSprachText(QString::fromUtf8(heads[col - 2])));
  return true;
}

// Works from top to bottom in one pass and writes into the cells it reads. A row code that refers
// to a row above gets the result of this pass, one that refers to a row below the value from
// before.
void SatzbestimmendBerechnen(ScheduleGridModel& grid) {
  if (grid.Cols() < kCols) return;
  const core::Projekt& p = core::gProjekt();
  const Liability l = liability();
  // The factor that extends a part of the year to a full one: a basis of 360 and 180 days give 2.
  // Without any days it is 0, which avoids the division and leaves only column 4 to count.
  const double e = l.days < 1 ? 0 : static_cast<double>(core::runState().gTageBasis) / l.days;
  const int months = core::FnAnzahlMonate(l.from, l.to);
  // One month is taken off when the liability ends on the last day of the previous year and the
  // persons are separated.
  const int h = l.to == QStringLiteral("31.12.") + QString::number(p.Year() - 1) && clients::IstGetrennt() ? 1 : 0;
  const core::ValueArray& hidden = core::VD();
  const bool flag0 = hidden.contains(0, 0) && hidden(0, 0) == QLatin1String("1");
  const bool flag1 = hidden.contains(0, 1) && hidden(0, 1) == QLatin1String("1");

  if (flag0) {
    for (int row = 0; row < grid.Rows(); ++row) {
      // The first expression fills column 2, the second, if there is one, column 4. Both must be
      // in place before the sums below use them.
      const QStringList expressions = grid.CellData(row, 2).split(kSep);
      if (grid.CellData(row, 2).isEmpty()) continue;
      grid.setTextMatrix(row, 2, clients::WertAusdruckBerechnen(expressions.at(0)));
      if (expressions.size() > 1) grid.setTextMatrix(row, 4, clients::WertAusdruckBerechnen(expressions.at(1)));
    }
  }
  for (int row = 6; row < grid.Rows(); ++row)
    for (int col = 2; col <= 5; ++col) grid.cell(row, col).alignment = kRightAligned;

  for (int row = 3; row < grid.Rows(); ++row) {
    const QString data = grid.CellData(row, 0);
    // A row code such as T¦5¦9 sums rows 5 to 9, counted from 1, hence the indices 4 to 8.
    const QString code = data.section(kPart, 0, 0);
    const int m = data.section(kPart, 1, 1).toInt() - 1;  // rows counted from 1
    const int o = data.section(kPart, 2, 2).toInt() - 1;
    if (code == QLatin1String("T") || code == QLatin1String("A")) {
      for (int col = 2; col <= 5; ++col) ZeilenSumme(col, m, o, row, false, grid);
    } else if (code == QLatin1String("N")) {
      for (int col = 2; col <= 5; ++col) {
        ZeilenSumme(col, m, o, row, true, grid);
        // Where negative values are not wanted, a result below 0 is blanked; column 6 then takes
        // over the adjusted column 5.
        if (p.Minus_Werte == 0 && value(grid, row, col) < 0) grid.setTextMatrix(row, col, QString());
      }
      grid.setTextMatrix(row, 6, grid.TextMatrix(row, 5));
    } else if (code == QLatin1String("D") && valid(grid, m) && valid(grid, o)) {
      // The difference of exactly two rows, not of a range, and without the rounding of
      // ZeilenSumme.
      for (int col = 2; col <= 5; ++col) setValue(grid, row, col, value(grid, m, col) - value(grid, o, col));
    } else if (code == QLatin1String("-")) {
      // Taking the absolute value first keeps the sign stable when the sheet is computed again.
      for (int col = 2; col <= 5; ++col) setValue(grid, row, col, -std::abs(value(grid, row, col)));
    } else if (code == QLatin1String("U") && valid(grid, m)) {
      for (int col = 2; col <= 6; ++col) grid.setTextMatrix(row, col, grid.TextMatrix(m, col));
    }

    const QString kind = grid.CellData(row, 5);
    const bool grey3 = isGrey(grid, row, 3);
    const bool grey4 = isGrey(grid, row, 4);
    if (kind != QLatin1String("3")) {
      if (grey3 && grey4) {
        // With both columns grey the whole amount moves to column 4. Column 3 is cleared
        // afterwards, so a second run gives the same split.
        setValue(grid, row, 4, value(grid, row, 2) - value(grid, row, 3));
        grid.setTextMatrix(row, 3, QString());
      } else if (grey3) {
        // Column 2 is the total: with 1000 there and 200 in column 4, column 3 becomes 800.
        setValue(grid, row, 3, value(grid, row, 2) - value(grid, row, 4));
      } else if (grey4) {
        setValue(grid, row, 4, value(grid, row, 2) - value(grid, row, 3));
      }
    } else {
      // Kind 3 treats the whole amount as regular, the reverse of the case with both columns grey.
      grid.setTextMatrix(row, 4, QString());
      grid.setTextMatrix(row, 3, grid.TextMatrix(row, 2));
    }

    const bool plainKind = kind == QLatin1String("0") || kind == QLatin1String("1") || kind == QLatin1String("4");
    bool split = plainKind;
    if (!plainKind && kind != QLatin1String("3") && !kind.isEmpty()) {
      const QStringList parts = kind.split(kSep);
      if (parts.size() != 4) {
        // Any other kind without four parts is an expression whose value mv sets column 5; 0 or
        // less leaves the column as it is. ZH and AG take mv itself. With 6000 in column 2 and mv
        // 6, TG and ZG get 1000 and the other cantons 12000.
        const double mv = clients::WertAusdruckBerechnen(kind).toDouble();
        if (mv > 0) {
          const double c2 = value(grid, row, 2);
          if (kanton() == QLatin1String("ZH") || kanton() == QLatin1String("AG")) setValue(grid, row, 5, mv);
          else if (kanton() == QLatin1String("TG") || kanton() == QLatin1String("ZG"))
            setValue(grid, row, 5, std::round(12 * c2 / (12 * mv)));
          else setValue(grid, row, 5, std::round(12 * c2 / mv));
        }
      } else if (parts.at(0).toDouble() > 12) {
        // The second part is an amount, reduced by 5 percent of column 5 in the row the third part
        // names. An amount of 2000 and 30000 in that row give 2000 - 1500 = 500; neither the
        // reduction nor the result falls below 0.
        const int named = parts.at(2).toInt() - 1;
        const double base = valid(grid, named) ? std::max(0.0, 0.05 * value(grid, named, 5)) : 0;
        setValue(grid, row, 5, std::max(0.0, parts.at(1).toDouble() - base));
      } else {
        split = true;
      }
    }
    if (kind == QLatin1String("3")) {
      // Kind 3 is extended by months instead of days: 30000 over 6 months become 60000. The test
      // for at least one month keeps the divisor positive.
      if ((grey3 || grey4) && flag1 && months - h >= 1)
        setValue(grid, row, 5, value(grid, row, 3) * 12 / (months - h) + value(grid, row, 4));
    } else if (split && (grey3 || grey4) && flag1) {
      // Only the regular part is extended: 800 in column 3, 200 in column 4 and a factor of 2 give
      // 1800.
      setValue(grid, row, 5, value(grid, row, 3) * e + value(grid, row, 4));
    }
  }
  for (int row = std::max(0, grid.Rows() - 2); row < grid.Rows(); ++row) grid.setTextMatrix(row, 6, grid.TextMatrix(row, 5));
  gSatzbestimmendBerechnet() = true;
}

}  // namespace schedules
