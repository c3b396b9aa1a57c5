/*
 * Works on entries of lines_ rows in the real-estate grid: paints the layout's codes, copies,
 * pastes, deletes and inserts entries, offers a cell's list and finishes an edit. Entry e, counted
 * from 0, covers rows e * A + 1 to e * A + A. A link cell holds an X and a key; commands leave the
 * key in place and copy or delete the contents behind it, by different routines in GE and
 * elsewhere. A command that is carried out ends in propertyRefresh, which recalculates, totals and
 * repaints.
 */
#include "schedules/ScheduleGridController.h"

#include "core/CantonLayer.h"
#include "core/ConfigLists.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "schedules/CellLists.h"
#include "schedules/PageScheduleSave.h"
#include "schedules/PropertyGridBuilder.h"
#include "schedules/PropertyLinks.h"
#include "schedules/ScheduleGridOps.h"

// The real-estate window's rules: entries of A lines in a grid of fixed height, moved as
// whole blocks together with the contents behind their link cells.
namespace schedules {
namespace {

const QChar kSep(0x00A6);
const QChar kTick(252);
constexpr int kYes = 6;
constexpr std::uint32_t kFixedBack = 0x00C0C0C0;
constexpr std::uint32_t kFixedFore = 0x00000000;

QString part(const QString& text, int n) { return core::POD166(text, static_cast<std::int16_t>(n)); }
bool geneva() { return core::gProjekt().Kanton() == QLatin1String("GE"); }
bool isLink(const GridCell& cell) { return cell.data.startsWith(QLatin1Char('X')); }

// The GE schedules whose link columns open the row's own page: the columns, the page's series
// letter and the offset of the row number.
struct LinkColumns {
  const char* key;
  int first;
  int second;
  char series;
  int offset;
};
// Three schedules share the letter I; the offsets 0, 30 and 60 keep their page numbers apart as
// long as each has at most 30 rows.
constexpr LinkColumns kLinkColumns[] = {{"HC0HCAVN142", 16, 19, 'H', 0},
                                        {"HC0HCAVN147", 14, 16, 'G', 0},
                                        {"HC0HCBVN050", 14, 16, 'I', 0},
                                        {"HC0HCBVN055", 16, 19, 'I', 30},
                                        {"HC0HCBVN060", 14, 16, 'I', 60}};

const LinkColumns* linkColumns(const QString& key) {
  for (const LinkColumns& entry : kLinkColumns)
    if (key == QLatin1String(entry.key)) return &entry;
  return nullptr;
}

// The GE list columns whose chosen entry's data goes into a target column of the row.
struct ListTarget {
  const char* key;
  int list;
  int target;
};
constexpr ListTarget kListTargets[] = {{"HC0HCAVN142", 4, 24}, {"GFLGFCVN142", 4, 24}, {"HC0HCBVN055", 4, 24},
                                       {"HC0HCAVN147", 3, 20}, {"GFLGFCVN147", 3, 20}, {"HC0HCBVN060", 3, 20},
                                       {"HC0HCBVN050", 3, 20}};

// The data of the list entry shown as `text`: its own ("#data;text"), else its first column.
QString entryData(const QString& list, const QString& text) {
  // In the list "#12;Haus|Boden" the text Haus gives 12 and Boden gives Boden. The data itself
  // also matches, and text found in no entry is returned unchanged.
  for (const QString& entry : list.split(QLatin1Char('|'))) {
    QString shown = entry;
    QString data;
    if (entry.startsWith(QLatin1Char('#')) && entry.contains(QLatin1Char(';'))) {
      data = entry.mid(1, entry.indexOf(QLatin1Char(';')) - 1);
      shown = entry.mid(entry.indexOf(QLatin1Char(';')) + 1);
    }
    const QString first = shown.section(QLatin1Char('\t'), 0, 0);
    if (first == text || shown == text || (!data.isEmpty() && data == text)) return data.isEmpty() ? first : data;
  }
  return text;
}

QString cellValue(const ScheduleGridModel& grid, const GridCell& cell, int c) {
  if (grid.column(c).dataType == kTypeCheckBox) return cell.checked ? QString(kTick) : QString();
  return cell.text;
}

// Anything but the tick unticks a check box, so an empty value clears either kind of cell.
void setCellValue(const ScheduleGridModel& grid, GridCell& cell, int c, const QString& value) {
  if (grid.column(c).dataType == kTypeCheckBox) {
    cell.checked = value == QString(kTick);
    cell.text.clear();
  } else {
    cell.text = value;
  }
}

}  // namespace

bool ScheduleGridController::IsLinkColumn(int c) const {
  const LinkColumns* columns = geneva() ? linkColumns(schedule_.key) : nullptr;
  return columns && (c == columns->first || c == columns->second);
}

QString ScheduleGridController::LinkPage(int r, int c) const {
  const LinkColumns* columns = geneva() ? linkColumns(schedule_.key) : nullptr;
  if (!columns || r < 1 || (c != columns->first && c != columns->second)) return {};
  return QChar::fromLatin1(columns->series) + QStringLiteral("%1 HIA").arg(r - 1 + columns->offset, 2, 10, QLatin1Char('0'));
}

// Totals follow the recalculation because it works on the same grid. Painting comes after both, so
// that the layout's fixed texts and locked cells replace whatever a command left there.
void ScheduleGridController::propertyRefresh() {
  try {
    core::cantonLayer().AufstellungUebertrag(schedule_.key, &grid_);
  } catch (const core::Error&) {
    // The recalculation's failure leaves the grid as it is; the totals still follow.
  }
  ShowColumnTotals(grid_, totals_, schedule_);
  paintEntries();
  grid_.refresh();
}

// Every entry's number on its first line and the layout's codes on its lines; the fixed-text
// and grey codes of the first layout rows on their grid rows only.
void ScheduleGridController::paintEntries() {
  const int A = lines_;
  const int n = grid_.Cols() - 1;
  const int a = part(schedule_.Data, 1).trimmed().toInt();
  // lines_ must be at least 1, as it divides. Only complete entries are painted here: 10 data rows
  // with 3 lines give 3 entries, and row 10 is left out.
  for (int i = 1; i <= (grid_.Rows() - 1) / A; ++i) {
    const int first = (i - 1) * A + 1;
    grid_.cell(first, 0).text = QString::number(i) + QLatin1Char('.');
    for (int b = 0; b < A && first + b < grid_.Rows(); ++b)
      for (int c = 1; c <= n; ++c) {
        // The index uses the line within the entry, not the grid row, so the layout's first A rows
        // repeat for each entry: with n = 8, b = 1 and c = 2 read item 13.
        const QString code = part(schedule_.Data, b * n + c + 3);
        GridCell& cell = grid_.cell(first + b, c);
        // C locks and empties the cell, G turns it grey but keeps its text, and Y shows fixed text
        // from the code's third character on. Y cells are marked C too, so that storing writes
        // them empty and the text stays in the layout alone.
        if (code.startsWith(QLatin1Char('C'))) {
          cell.data = QStringLiteral("C");
          cell.backColor = kFixedBack;
          cell.text.clear();
        } else if (code.startsWith(QLatin1Char('G'))) {
          cell.data = QStringLiteral("G");
          cell.backColor = kGreyCell;
        } else if (code.startsWith(QLatin1Char('Y'))) {
          cell.data = QStringLiteral("C");
          cell.text = code.mid(2);
          cell.backColor = kFixedBack;
          cell.foreColor = kFixedFore;
        }
      }
  }
  // Here the grid row itself is the index, so these codes do not repeat. With 11 grid rows and a =
  // 4, rows 1 to 5 are visited.
  for (int r = 1; r <= std::min(grid_.Rows() - 2, a + 1); ++r)
    for (int c = 1; c <= n; ++c) {
      const QString code = part(schedule_.Data, (r - 1) * n + c + 3);
      GridCell& cell = grid_.cell(r, c);
      if (code.startsWith(QLatin1Char('T'))) {
        // This mark in the fixed column is what makes propertyLineCommand refuse the whole entry.
        grid_.cell(r, 0).data = QStringLiteral("Nein");
        cell.data = QStringLiteral("C");
        cell.text = code.mid(2);
        cell.alignment = part(schedule_.FixedAlign, c).trimmed().toInt();
        cell.backColor = kFixedBack;
        cell.foreColor = kFixedFore;
      } else if (code.startsWith(QLatin1Char('B'))) {
        cell.data = QStringLiteral("C");
        cell.backColor = kGreyCell;
      }
    }
}

// Entries count from 0, and the source stays filled until the caller overwrites or empties it.
// With A = 3, moving 2 to 1 copies rows 7 to 9 onto 4 to 6.
void ScheduleGridController::moveEntry(int from, int to) {
  const int A = lines_;
  const int nested = part(schedule_.Data, 2).trimmed().toInt();
  for (int j = 1; j <= A; ++j) {
    const int source = from * A + j;
    const int target = to * A + j;
    if (source >= grid_.Rows() || target >= grid_.Rows()) continue;
    for (int c = 1; c < grid_.Cols(); ++c) {
      const GridCell& src = grid_.cell(source, c);
      GridCell& dst = grid_.cell(target, c);
      // The target keeps its own key, which belongs to its place in the grid; only the contents
      // behind the source's key are copied. A link facing an ordinary cell is skipped.
      if (isLink(src)) {
        if (!isLink(dst)) continue;
        if (geneva()) KopieZiffer(src.data.mid(1), dst.data.mid(1), nested);
        else KopieAufstellung(src.data.mid(1), dst.data.mid(1));
      } else {
        setCellValue(grid_, dst, c, cellValue(grid_, src, c));
      }
    }
  }
  // The canton layer gets row offsets, target first: moving 2 to 1 with A = 3 passes 3 and 6.
  if (geneva()) core::cantonLayer().LiegenschaftKopieren(QString::number(to * A), QString::number(from * A));
}

void ScheduleGridController::emptyEntry(int entry) {
  const int A = lines_;
  const int nested = part(schedule_.Data, 2).trimmed().toInt();
  for (int j = 1; j <= A; ++j) {
    const int r = entry * A + j;
    if (r >= grid_.Rows()) continue;
    for (int c = 1; c < grid_.Cols(); ++c) {
      GridCell& cell = grid_.cell(r, c);
      if (isLink(cell)) {
        if (geneva()) DelZiffer(cell.data.mid(1), nested);
        else DelAufstellung(cell.data.mid(1));
      } else {
        setCellValue(grid_, cell, c, QString());
      }
    }
  }
  if (geneva()) core::cantonLayer().LiegenschaftLoeschen(QString::number(entry * A));
}

// Copy, paste, delete and insert of whole entries; the grid keeps its rows. An entry with a
// fixed-text line refuses every command; a locked return takes none.
void ScheduleGridController::propertyLineCommand(int index) {
  const int A = lines_;
  const int r = row;
  const int e = std::max(0, (r - 1) / A);
  for (int j = 1; j <= A; ++j)
    if (e * A + j < grid_.Rows() && grid_.cell(e * A + j, 0).data == QLatin1String("Nein")) return;
  if (locked) return;
  // The last entry can be cut short: 11 grid rows with A = 3 make it entry 3, with row 10 alone.
  // The entry helpers skip rows outside the grid.
  const int last = std::max(0, (grid_.Rows() - 2) / A);
  const int nested = part(schedule_.Data, 2).trimmed().toInt();
  try {
    if (r >= 1 && r < grid_.Rows()) switch (index) {
        case 0:
          copyBuffer_ = QStringList(A, QString());
          copyOffset_ = r - 1;
          for (int j = 1; j <= A; ++j) {
            if (e * A + j >= grid_.Rows()) break;
            for (int c = 1; c < grid_.Cols(); ++c) {
              const GridCell& cell = grid_.cell(e * A + j, c);
              // A link goes into the buffer as its key, so the contents behind it are copied at
              // paste, not now.
              copyBuffer_[j - 1] += (isLink(cell) ? cell.data : cellValue(grid_, cell, c)) + kSep;
            }
          }
          break;
        case 1:
          if (geneva()) core::cantonLayer().LiegenschaftKopieren(QString::number(r - 1), QString::number(copyOffset_));
          for (int j = 1; j <= A; ++j) {
            if (e * A + j >= grid_.Rows()) break;
            for (int c = 1; c < grid_.Cols(); ++c) {
              GridCell& cell = grid_.cell(e * A + j, c);
              const QString p = part(copyBuffer_.value(j - 1), c);
              // Only like pairs are pasted, link to link or value to value, so that no text
              // replaces a key.
              if (p.startsWith(QLatin1Char('X'))) {
                if (isLink(cell)) {
                  if (geneva()) KopieZiffer(p.mid(1), cell.data.mid(1), nested);
                  else KopieAufstellung(p.mid(1), cell.data.mid(1));
                }
              } else if (!isLink(cell)) {
                setCellValue(grid_, cell, c, p);
              }
              if (!cell.text.trimmed().isEmpty() && cell.picture == CellPicture::Mandatory) cell.picture = CellPicture::None;
            }
          }
          break;
        case 2: {
          platform::RtfMessage question;
          question.fileName = QStringLiteral("Sicher.rtf");
          question.style = 52;
          question.caption = core::gProjekt().Caption;
          if (platform::dialogs().showRtfMessage(question) != kYes) break;
          // Ascending order reads each entry before it is overwritten: deleting 1 with last = 3
          // moves 2 to 1 and 3 to 2, then empties 3.
          for (int f = e; f <= last; ++f) {
            if (f == last) emptyEntry(f);
            else moveEntry(f + 1, f);
          }
          break;
        }
        case 3: {
          // Inserting pushes the last entry out of the grid, so the question is asked only when
          // that entry holds text or a tick.
          QString lastText;
          for (int j = 1; j <= A; ++j)
            for (int c = 1; c < grid_.Cols() && last * A + j < grid_.Rows(); ++c)
              lastText += grid_.cell(last * A + j, c).text.trimmed() +
                          (grid_.cell(last * A + j, c).checked ? QString(kTick) : QString());
          if (!lastText.isEmpty() &&
              platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("frmLiegenschaftenF1")), 292, QString()) != kYes)
            break;
          // Descending order: inserting at 1 with last = 3 moves 2 to 3 and 1 to 2, then empties
          // 1. Ascending, entry 1 would be copied into all later ones.
          for (int f = last; f >= e; --f) {
            if (f == e) emptyEntry(f);
            else moveEntry(f - 1, f);
          }
          break;
        }
        default:
          break;
      }
  } catch (const core::Error&) {
    // A failing step ends the command; what it changed stays.
  }
  propertyRefresh();
}

// The cell's list at the start of an edit: the municipalities of the canton to the left, and
// with several lines per entry the list of the cell's line.
void ScheduleGridController::setPropertyEditList(int r, int c) {
  GridCell& cell = grid_.cell(r, c);
  cell.list.clear();
  const core::Projekt& p = core::gProjekt();
  if (geneva() && part(schedule_.ComboList, c).trimmed() == QLatin1String("GEGEMEINDEN")) {
    // The list depends on the row's canton, so it is set on the cell and the column's shared list
    // is cleared. Column 1 has only the entry number to its left, so it passes no canton.
    grid_.column(c).list.clear();
    cell.list = lists::SeparatorToTab(lists::FillMunicipalityBfsList(c > 1 ? grid_.cell(r, c - 1).text.trimmed() : QString()));
  }
  const int A = lines_;
  if (A <= 1) return;
  // The line counts from 0: with A = 3, rows 3, 4 and 5 give 2, 0 and 1. ComboList runs on line by
  // line, so with m = 8, row 5 and column 2 read item 10.
  const int line = r % A == 0 ? A - 1 : r % A - 1;
  const int m = part(schedule_.Data, 2).trimmed().toInt();
  const QString k = part(schedule_.ComboList, line * m + c).trimmed();
  QString list;
  if (k == QLatin1String("LANDNW")) list = core::GetListLZ();
  else if (k == QLatin1String("LTYPNW")) list = lists::FillHCTypeList();
  else if (k == QLatin1String("WERTSCHRIFTEN")) list = lists::FillSecuritiesCodeList();
  else if (k == QLatin1String("LAND")) {
    QString canton;
    list = core::GetListD1(canton);
  } else if (k == QLatin1String("KANTONE")) list = lists::FillCantonList(p.Sprachwahl, false);
  else if (k == QLatin1String("KANTONEO")) list = lists::FillCantonList(p.Sprachwahl, true);
  else if (k == QLatin1String("GEMEINDEN")) list = lists::SeparatorToTab(lists::FillPlaceList(p.Kanton()));
  else list = lists::SeparatorToTab(k);
  if (!lists::IsEmptyList(list)) cell.list = list;
}

void ScheduleGridController::propertyAfterEdit(int r, int c) {
  GridCell& cell = grid_.cell(r, c);
  const int type = grid_.column(c).dataType;
  // Rounding is kept to columns without decimals; a format with a point leaves the amount as
  // typed.
  if (grid_.ValueMatrix(r, c) != 0 && !grid_.column(c).format.contains(QLatin1Char('.')) &&
      (type == kTypeDouble || type == kTypeCurrency))
    cell.text = core::AufRunden(core::amountOf(cell.text)).toString();
  if (geneva())
    for (const ListTarget& target : kListTargets)
      if (schedule_.key == QLatin1String(target.key) && c == target.list && target.target < grid_.Cols()) {
        const QString list = cell.list.isEmpty() ? grid_.column(c).list : cell.list;
        grid_.cell(r, target.target).text = cell.text.isEmpty() ? QString() : entryData(list, cell.text);
      }
  // An unset flag counts as edited. The reset makes it apply to one edit only; rounding and the
  // target column above are done even for an unedited cell.
  const bool edited = edited_.value_or(true);
  edited_.reset();
  if (!edited) {
    grid_.refresh();
    return;
  }
  ApplyExclusiveChecks(grid_, schedule_, r, c);
  try {
    core::cantonLayer().AufstellungUebertrag(schedule_.key, &grid_);
  } catch (const core::Error&) {
    // The grid stays as typed.
  }
  if (cell.picture == CellPicture::Mandatory && !cell.text.trimmed().isEmpty()) cell.picture = CellPicture::None;
  ShowColumnTotals(grid_, totals_, schedule_);
  // Outside Geneva an entry with link cells is written at once, and its figure sheets follow.
  const int R = ((r - 1) / lines_ + 1) * lines_;
  if (!geneva() && R < grid_.Rows())
    for (int i = 0; i < grid_.Cols(); ++i) {
      if (!isLink(grid_.cell(R, i))) continue;
      // The contents come first, because the figure sheet is filled from the schedule and not from
      // the grid; in the other order it would receive the previous values.
      WriteBackPropertyEntry(R, grid_, schedule_);
      bool unchanged = false;
      ScheduleRowToFigureSheet(grid_.cell(R, i).data.mid(1), R, schedule_, 0, unchanged);
    }
  grid_.refresh();
}

}  // namespace schedules
