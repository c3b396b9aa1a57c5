/*
 * Fills the list of forms that can be printed on originals, prints single pages of the current row
 * and writes the states back. open must come first, since it builds the table that setCurrentRow
 * and printPage read; close stores the states and empties the table. The current row decides which
 * page buttons exist, and printPage marks the pages that went out.
 */
#include "printing/DruckaufFormModel.h"

#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/Dialogs.h"
#include "printing/DRInit.h"
#include "printing/PrintFormPage.h"
#include "printing/PrintList.h"
#include "printing/Printers.h"
#include "schedules/SchedulePrinting.h"

#include <QCoreApplication>

#include <cstdlib>

namespace printing {

// table_ belongs to the base class and is therefore constructed before grid_ is built on it.
DruckaufFormModel::DruckaufFormModel() : OriginalFormsModel(OriginalFormsColumns{}, false), grid_(table_) {}

// The flag is cleared here as well, so it does not stay set when the model goes away without
// close.
DruckaufFormModel::~DruckaufFormModel() { gPrintImmediately() = false; }

void DruckaufFormModel::open() {
  core::Projekt& p = core::gProjekt();
  openCommon();
  loading_ = true;
  forms::printRun().gA3SheetMode = false;
  p.OptimalPrint = 0;
  bool dataOnly = true;
  const std::int32_t rows = BuildPrintList(dataOnly);
  const core::TaxForms& listed = core::gPrintForms();
  // The smaller of the two counts keeps Item(r + 1) inside the list, whose entries count from 1:
  // with 5 reported rows and 4 entries, the table gets 4 rows filled from items 1 to 4.
  const int count = std::min<int>(rows, listed.Count());
  table_.resize(static_cast<std::int16_t>(count), static_cast<std::int16_t>(columns_.count));
  showDoneWarning();
  for (int r = 0; r < count; ++r) fillRow(table_.Cells[static_cast<std::size_t>(r)], listed.Item(r + 1));
  grid_.refresh();
  fillPlaceAndDate();
  loading_ = false;
  platform::dialogs().setBusy(false);
  // The row is chosen after the fill because setCurrentRow reads its cells; an empty list gives
  // -1.
  setCurrentRow(count > 0 ? 0 : -1);
}

// A row outside the table becomes -1. The printed marks are dropped in every case, even when the
// same row is set again, while visible_ keeps its last values if there is no row.
void DruckaufFormModel::setCurrentRow(int row) {
  currentRow_ = row >= 0 && row < table_.RowCount ? row : -1;
  printed_ = {};
  if (currentRow_ < 0) return;
  const auto& cells = table_.Cells[static_cast<std::size_t>(currentRow_)];
  const QString letters = CellText(cells[static_cast<std::size_t>(columns_.letters)]);
  const QString group = CellText(cells[static_cast<std::size_t>(columns_.group)]);
  for (int i = 0; i < 4; ++i) {
    const QChar letter(static_cast<char16_t>(u'A' + i));
    // The place in letters stands for the page, and a dash or a short text means no page. "AB-D"
    // gives buttons 0, 1 and 3, of which those without an original are then hidden.
    const bool exists = i < letters.size() && letters.at(i) != QLatin1Char('-');
    visible_[static_cast<std::size_t>(i)] = exists && !core::cantonLayer().NoOriginalForm(group.left(2) + letter);
  }
}

bool DruckaufFormModel::printPage(int index) {
  if (currentRow_ < 0) return false;
  core::Projekt& p = core::gProjekt();
  platform::dialogs().setBusy(true);
  ApplyFormLanguage();
  SelectPrinter(OriginalFormsPrinterName());
  SetPrinterColor(false);
  SetCopies(1);
  QCoreApplication::processEvents();
  SetPaperBin(GetPaperBin1());
  const auto& cells = table_.Cells[static_cast<std::size_t>(currentRow_)];
  const QString formKey = CellText(cells[static_cast<std::size_t>(columns_.key)]).trimmed();
  bool printed = false;
  if (!formKey.isEmpty()) {
    const QChar letter(static_cast<char16_t>(u'A' + index));
    // The page letter follows the first six characters of the form key and replaces whatever stood
    // after them; index 2 gives C.
    const QString key = formKey.left(6) + letter;
    bool noEndDoc = false;
    bool lastPagePortrait = false;
    bool a3 = false;
    bool noProgress = false;
    forms::PrintRun& run = forms::printRun();
    // The flag holds for this one call only, so that later print runs do not take over the
    // printing of values alone.
    run.gDruckAufOriginal = true;
    printed = PrintFormPage(key, false, p.ShowDRInit, noEndDoc, lastPagePortrait, a3, noProgress);
    run.gDruckAufOriginal = false;
    if (printed) {
      // Only -1 changes to 1, and only after a page was really printed; other values stay.
      if (p.ShowDRInit == -1) p.ShowDRInit = 1;
      recordPrinted(currentRow_, letter);
      grid_.commitRow(currentRow_, table_.Cells[static_cast<std::size_t>(currentRow_)]);
      printed_[static_cast<std::size_t>(index)] = true;
      // The address choice follows a change made in the calibration dialog.
      setPrintAddress(std::abs(p.UnterDR) != 1);
      // The page's schedules go to the standard printer, not onto originals. That printer stays
      // selected afterwards, which is why each call of printPage selects the original-forms
      // printer anew.
      if (options_.printSchedules) {
        SelectPrinter(StandardPrinterName());
        printPageSchedules(QString(key).remove(QLatin1Char(' ')));
      }
    }
  }
  platform::dialogs().setBusy(false);
  QCoreApplication::processEvents();
  return printed;
}

void DruckaufFormModel::close() {
  platform::dialogs().setBusy(true);
  grid_.refresh();
  // Page and schedule states are written while the table still has its rows; it is emptied only
  // afterwards.
  writePageStates();
  writeScheduleStates();
  saveOptions();
  table_.resize(0, static_cast<std::int16_t>(columns_.count));
  grid_.refresh();
  closeCommon();
  gPrintImmediately() = false;
  platform::dialogs().setBusy(false);
}

}  // namespace printing
