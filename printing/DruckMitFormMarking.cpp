/*
 * Sets and clears the page marks, kept as the texts "-1" and "0" in four adjoining cells of a row.
 * Clicks go through gridClick, whose helpers change a copy of the row and write it back with
 * commitRow; without the commit the change is lost. The mark buttons write to table_ directly, so
 * markButton has to refresh the grid afterwards. Clicks that change a main return row carry over
 * to the barcode row through MarkPrintRow, and the canton and options_ alter several of these
 * rules.
 */
#include "printing/PrintDialogModel.h"

#include "core/Error.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "platform/Dialogs.h"
#include "printing/DruckMitFormCantons.h"
#include "shell/Rechner.h"

#include <functional>
#include <stdexcept>

namespace printing {
namespace {

using Row = std::vector<GridCell>;

const QString kAll = QStringLiteral("ALLE");

bool marked(const Row& row, int page) { return CellMarked(row[static_cast<std::size_t>(kMark1 + page)]); }
void setMark(Row& row, int page, bool on) { row[static_cast<std::size_t>(kMark1 + page)] = on ? QStringLiteral("-1") : QStringLiteral("0"); }

// Every page the row has takes the value; the pages it lacks are cleared.
void markWhole(Row& row, bool on) {
  for (int j = 0; j < 4; ++j) setMark(row, j, on && PageExists(row, j));
}

// The mark's value as a number is -1 (a Boolean true reads -1).
bool isMinusOne(const Row& row, int page) { return shell::leadingNumber(CellText(row[static_cast<std::size_t>(kMark1 + page)])) == -1; }

int firstPage(const Row& row) {
  for (int j = 0; j < 4; ++j)
    if (PageExists(row, j)) return j;
  return -1;
}

bool isMainReturn(const Row& row) { return CellText(row[kGroup]) == QLatin1String("GHS"); }

QString formCode(const Row& row) { return CellText(row[kFormKey]).mid(4, 2); }

// The Geneva main forms marked together, and how many of their pages.
int mainSetPages(const QString& code) {
  static const QStringList four = {"GH", "VE", "HJ", "TR"};
  static const QStringList two = {"EA", "VA", "EB", "VB"};
  static const QStringList one = {"BC", "BV", "WJ", "SJ", "BL", "VP", "SM", "AA", "HH", "VH", "B2", "B3", "QE"};
  if (four.contains(code)) return 4;
  if (two.contains(code)) return 2;
  return one.contains(code) ? 1 : 0;
}

QString upper(const QString& text) { return text.toUpper(); }

}  // namespace

void DruckMitFormModel::MarkPrintRow(bool value) {
  // barcodeRow_ is -1 when the list has no barcode page. In BE the barcode row does not follow the
  // main return.
  if (barcodeRow_ < 0 || isCanton("BE")) return;
  Row row = grid_.gridRow(barcodeRow_);
  if (row.empty()) return;
  setMark(row, 0, value);
  if (isCanton("NE")) setMark(row, 1, value);
  grid_.commitRow(barcodeRow_, row);
}

void DruckMitFormModel::toggleRow(int r) {
  Row row = grid_.gridRow(r);
  // The first existing page decides for the whole row: with pages ABC, marks -1, 0, 0 are all
  // cleared, while 0, -1, 0 become all marked.
  const int first = firstPage(row);
  if (first < 0) return;
  const bool on = !isMinusOne(row, first);
  markWhole(row, on);
  grid_.commitRow(r, row);
  if (isMainReturn(row)) MarkPrintRow(on);
}

void DruckMitFormModel::toggleCell(int r, int page) {
  Row row = grid_.gridRow(r);
  // With paper 1, a row that has pages A to C is marked or cleared as a whole; the clicked page
  // gives the direction.
  if (options_.paper == 1 && CellText(row[kPageLetters]).contains(QLatin1String("ABC"))) {
    const bool on = !isMinusOne(row, page);
    markWhole(row, on);
    grid_.commitRow(r, row);
    if (isMainReturn(row)) MarkPrintRow(on);
    return;
  }
  if (!PageExists(row, page)) return;
  setMark(row, page, !marked(row, page));
  grid_.commitRow(r, row);
  if (isMainReturn(row)) {
    // The barcode stays marked as long as one page of the main return is, so unmarking B while A
    // is marked keeps it.
    bool any = false;
    for (int j = 0; j < 4; ++j) any = any || marked(row, j);
    MarkPrintRow(any);
  }
}

void DruckMitFormModel::applyMainFormSet() {
  for (int r = 0; r < grid_.rowCount(); ++r) {
    Row row = grid_.gridRow(r);
    const int pages = mainSetPages(formCode(row));
    if (pages == 0) continue;
    // Marks are added here, not cleared, and just on pages the row has: "GH" covers four pages,
    // but with the letters "AB" two are set.
    for (int j = 0; j < pages; ++j)
      if (PageExists(row, j)) setMark(row, j, true);
    grid_.commitRow(r, row);
  }
}

void DruckMitFormModel::gridClick(int r, int column) {
  if (grid_.rowCount() == 0) return;
  // A row outside the grid falls back to the last one; the empty grid has been ruled out above.
  if (r < 0 || r >= grid_.rowCount()) r = grid_.rowCount() - 1;
  currentRow_ = r;
  // The two steps are guarded separately: an error in the toggle is reported and the canton step
  // still runs.
  auto guarded = [](const std::function<void()>& step) {
    try {
      step();
    } catch (const core::Error& e) {
      platform::dialogs().msgBoxVLM(e.description() + QString::number(e.number()) + QStringLiteral(" DruckMitForm_Grd_Click"), 0, QString());
    } catch (const std::exception& e) {
      platform::dialogs().msgBoxVLM(QString::fromUtf8(e.what()) + QString::number(core::errc::kInvalidArgument) +
                                        QStringLiteral(" DruckMitForm_Grd_Click"),
                                    0, QString());
    }
  };
  const bool pageBox = column >= kMark1 && column < kMark1 + 4;
  guarded([&] {
    if (column < 0) toggleRow(r);
    else if (pageBox) toggleCell(r, column - kMark1);
  });
  guarded([&] {
    if (!isCanton("GE")) return;
    Row row = grid_.gridRow(r);
    // With the watermark on, GE takes back a mark just set on the barcode row and leaves the main
    // forms alone.
    if (options_.watermark) {
      if (r == barcodeRow_) {
        setMark(row, 0, false);
        grid_.commitRow(r, row);
      }
      return;
    }
    // A page's box toggles that page alone; the rest of the row marks the main forms together.
    if (!pageBox && mainSetPages(formCode(row)) > 0) applyMainFormSet();
  });
}

bool DruckMitFormModel::qualifiesForMark(int r, const QString& list) const {
  const auto& row = table_.Cells[static_cast<std::size_t>(r)];
  const QString state = CellText(row[kStateText]);
  // The state is tested for emptiness first because contains() is true for an empty text.
  // "Gedruckt" would be found in the fourth button's list but not in the first's; the group BCA
  // qualifies whatever its state.
  return (!state.isEmpty() && list.contains(upper(state))) || list == kAll || CellText(row[kGroup]) == QLatin1String("BCA");
}

void DruckMitFormModel::markQualifyingRow(int r) {
  auto& row = table_.Cells[static_cast<std::size_t>(r)];
  const bool onlyEntered = isCanton({"GE", "GR", "JU", "NE", "SZ", "VD", "ZG"});
  const QString key = CellText(row[kFormKey]);
  for (int j = 0; j < 4; ++j) {
    if (!PageExists(row, j)) continue;
    if (onlyEntered) {
      // The page key swaps the last letter: "GHS GHA" becomes "GHS GHB" for page 1. A page found
      // in neither list keeps the mark it had.
      const QString page = key.left(6) + QChar(static_cast<char16_t>(u'A' + j));
      const core::TaxForm* entry = core::gTaxForms().Item(page);
      if (!entry) entry = core::gPrintForms().Item(page);
      if (!entry || entry->Zustand.trimmed().isEmpty()) continue;
    }
    setMark(row, j, true);
  }
  // These corrections come after the loop because it may have set the very marks they clear.
  const QString group = CellText(row[kGroup]);
  const bool watermark = options_.watermark;
  if (isCanton("VD") && watermark && group == QLatin1String("BCA")) setMark(row, 0, false);
  if (group == QLatin1String("IAS") &&
      (CellText(row[kPageCaption]) != core::gProjekt().Kanton() || shell::leadingNumber(core::POD(QStringLiteral("IAS"), 2, 1)) == 0))
    setMark(row, 2, false);
  if (group == QLatin1String("PGA") || group == QLatin1String("VSA")) setMark(row, 3, false);
  if (isCanton("VD") && !watermark && group == QLatin1String("IFL")) setMark(row, 0, false);
}

void DruckMitFormModel::markButton(int index) {
  static const QString lists[] = {QStringLiteral("ERFASST-SAISI-REGISTRATO"), QString(), kAll,
                                  QString::fromUtf8("ERFASST-SAISI-GEDRUCKT-IMPRIMÉ-REGISTRATO-STAMPATO-UPLOAD")};
  if (index == 1) {
    MarkSchedules(false, QString());
    for (auto& row : table_.Cells)
      for (int j = 0; j < 4; ++j) setMark(row, j, false);
  } else if (index == 0 || index == 2 || index == 3) {
    QString list = lists[index];
    // In GE without the watermark, buttons 0, 2 and 3 act alike, as every row then qualifies.
    if (isCanton("GE") && !options_.watermark) list = kAll;
    for (int r = 0; r < table_.RowCount; ++r)
      if (qualifiesForMark(r, list)) markQualifyingRow(r);
    MarkSchedules(true, list);
  } else {
    return;
  }
  grid_.refresh();
  currentRow_ = 0;
  schedules_.refresh();
}

void DruckMitFormModel::MarkSchedules(bool value, const QString& list) {
  for (PrintScheduleRow& row : schedules_.rows()) {
    const bool listed = !row.stateText.trimmed().isEmpty() && list.contains(upper(row.stateText));
    // Clearing skips this filter, so button 1 reaches every schedule even though it passes an
    // empty list.
    if (value && !listed && list != kAll) continue;
    row.mark = value;
    if (value && row.key == QLatin1String("STB") && isCanton("VD") && !options_.watermark) row.mark = false;
  }
  schedules_.refresh();
}

}  // namespace printing
