/*
 * Keeps the table of printable pages with their marks and prints the marked ones in two passes,
 * then their schedules if that option is on. open fills the table and switches the shared
 * print-run state to A3 sheets, and close writes the page states and takes that state back. Clicks
 * and marking buttons change only the mark cells, which the run reads row by row. The run
 * processes events between pages, so a cancel request can arrive while it works, and the table
 * must keep its rows until it has ended.
 */
#include "printing/DruckAufFormEPSONModel.h"

#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "printing/DruckMitFormCantons.h"
#include "printing/PrintFormPage.h"
#include "printing/PrintList.h"
#include "printing/Printers.h"
#include "schedules/SchedulePrinting.h"
#include "shell/PageLifecycle.h"

#include <QCoreApplication>

namespace printing {
namespace {

constexpr int kInvalidPropertyValue = 380;

QString upper(const QString& text) { return text.toUpper(); }

// The comparison is exact and case-sensitive.
bool isOneOf(const QString& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (code == QLatin1String(c)) return true;
  return false;
}

// The last page letter of a form ("ABC-" gives "C").
QChar lastLetter(const QString& letters) {
  for (qsizetype i = letters.size() - 1; i >= 0; --i)
    if (letters.at(i) != QLatin1Char('-')) return letters.at(i);
  // An empty text or one of dashes only gives a null character, which matches neither C nor D in
  // fillRows.
  return {};
}

bool noOriginal(const QString& code, QChar letter) { return core::cantonLayer().NoOriginalForm(code + letter); }

}  // namespace

QString PrintListCatalogueKey(const QString& key) {
  // The two-letter code stands at positions 4 and 5, so "WOA WOA" gives "WO". A key that is
  // already mapped therefore maps to itself, and the function can be applied twice.
  const QString code = key.mid(4, 2);
  if (isCanton("GR") && code == QLatin1String("WM")) return QStringLiteral("WMA WMA");
  if (isCanton("GR") && code == QLatin1String("WO")) return QStringLiteral("WOA WOA");
  if (isCanton("ZH") && code == QLatin1String("DA")) return QStringLiteral("DAA DAA");
  return key;
}

DruckAufFormEPSONModel::DruckAufFormEPSONModel()
    : OriginalFormsModel(OriginalFormsColumns{2, 3, kEpsonLetters, kEpsonGroup, kEpsonKey, kEpsonColumns}, true), grid_(table_) {
  grid_.setDateColumn(3);
  // A page box is unavailable when its place in the letters is missing or a dash, or when the
  // canton has no original for it. With "AB-D", page 2 meets the dash and is unavailable, while
  // page 3 goes on to the check with letter D.
  grid_.setNotAvailable([](const std::vector<GridCell>& row, int page) {
    if (row.size() < static_cast<std::size_t>(kEpsonColumns)) return true;
    const QString letters = CellText(row[kEpsonLetters]);
    if (page >= letters.size() || letters.at(page) == QLatin1Char('-')) return true;
    return noOriginal(CellText(row[kEpsonKey]).mid(4, 2), QChar(static_cast<char16_t>(u'A' + page)));
  });
}

void DruckAufFormEPSONModel::open() {
  openCommon();
  loading_ = true;
  a3Pass_ = true;
  lastPagePortrait_ = false;
  fillRows();
  fillPlaceAndDate();
  loading_ = false;
  platform::dialogs().setBusy(false);
  currentRow_ = table_.RowCount > 0 ? 0 : -1;
  // This is on for as long as the window is open, not just during a run; close switches it off.
  forms::printRun().gA3SheetMode = true;
}

bool DruckAufFormEPSONModel::isHJ(int row) const {
  if (!isCanton("GE")) return false;
  const QString key = PrintListCatalogueKey(CellText(table_.Cells[static_cast<std::size_t>(row)][kEpsonKey]));
  const core::TaxForm* entry = core::gTaxForms().Item(key);
  return entry && entry->Name == QLatin1String("HJ");
}

// Forms ending in page C or D come first, except HJ in GE, and the others follow, with the list
// order kept inside both groups. Pages "AB", "ABCD", "A", "ABC-" thus come out as "ABCD", "ABC-",
// "AB", "A".
void DruckAufFormEPSONModel::fillRows() {
  bool dataOnly = true;
  BuildPrintList(dataOnly);
  showDoneWarning();
  const core::TaxForms& listed = core::gPrintForms();
  // These point into the shared print list, so that list must stay unchanged until the rows are
  // filled.
  std::vector<const core::TaxForm*> first;
  std::vector<const core::TaxForm*> second;
  for (int i = 1; i <= listed.Count(); ++i) {
    const core::TaxForm& entry = listed.Item(i);
    const core::TaxForm* catalogue = core::gTaxForms().Item(PrintListCatalogueKey(entry.key));
    const QChar last = lastLetter(entry.Pages);
    const bool hj = isCanton("GE") && catalogue && catalogue->Name == QLatin1String("HJ");
    ((last == QLatin1Char('C') || last == QLatin1Char('D')) && !hj ? first : second).push_back(&entry);
  }
  first.insert(first.end(), second.begin(), second.end());
  table_.resize(static_cast<std::int16_t>(first.size()), kEpsonColumns);
  for (std::size_t r = 0; r < first.size(); ++r) {
    auto& row = table_.Cells[r];
    fillRow(row, *first[r]);
    for (int j = 0; j < 4; ++j) row[static_cast<std::size_t>(kEpsonMark1 + j)] = QStringLiteral("0");
    const core::TaxForm* catalogue = core::gTaxForms().Item(PrintListCatalogueKey(first[r]->key));
    // A form the catalogue does not have gets bin 0.
    row[kEpsonBin] = QString::number(catalogue ? catalogue->Schacht : 0);
  }
  grid_.refresh();
}

bool DruckAufFormEPSONModel::mark(int row, int page) const {
  return CellMarked(table_.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(kEpsonMark1 + page)]);
}

void DruckAufFormEPSONModel::setMark(int row, int page, bool on) {
  // Marks are stored as the texts "-1" and "0", and mark reads them back through CellMarked.
  table_.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(kEpsonMark1 + page)] = on ? QStringLiteral("-1") : QStringLiteral("0");
}

// A change in a row of group GHS also sets page A of row 0. A whole-form click passes its new
// state; a single-page click passes nothing, and row 0 is then marked if the clicked row has a
// mark left.
void DruckAufFormEPSONModel::followMainReturn(int row, std::optional<bool> newMark) {
  if (CellText(table_.Cells[static_cast<std::size_t>(row)][kEpsonGroup]) != QLatin1String("GHS")) return;
  bool any = false;
  for (int j = 0; j < 4; ++j) any = any || mark(row, j);
  setMark(0, 0, newMark.value_or(any));
}

void DruckAufFormEPSONModel::gridClick(int row, int column) {
  if (table_.RowCount == 0) return;
  // The row can be out of range, and then the last row is taken.
  if (row < 0 || row >= table_.RowCount) row = table_.RowCount - 1;
  currentRow_ = row;
  const QString letters = CellText(table_.Cells[static_cast<std::size_t>(row)][kEpsonLetters]);
  auto exists = [&](int j) { return j < letters.size() && letters.contains(QChar(static_cast<char16_t>(u'A' + j))); };
  // Switching on marks only the pages that exist, while switching off clears all four boxes.
  auto wholeForm = [&](bool current) {
    const bool on = !current;
    for (int j = 0; j < 4; ++j) setMark(row, j, exists(j) && on);
    followMainReturn(row, on);
  };
  try {
    // The row selector looks at the first existing page to decide the direction: if that page is
    // marked, the whole form is cleared, otherwise it is marked.
    if (column < 0) {
      int firstPage = 0;
      while (firstPage < 4 && !exists(firstPage)) ++firstPage;
      wholeForm(firstPage < 4 && mark(row, firstPage));
    } else if (column >= kEpsonMark1 && column < kEpsonMark1 + 4) {
      const int page = column - kEpsonMark1;
      // The pages of an ABC form go onto one sheet together, so a click on one of its boxes
      // toggles all of them. Other forms toggle the single page.
      if (letters.contains(QLatin1String("ABC")) && a3Pass_) {
        wholeForm(mark(row, page));
      } else {
        setMark(row, page, !mark(row, page));
        followMainReturn(row, std::nullopt);
      }
    }
  } catch (const core::Error& e) {
    platform::dialogs().msgBoxVLM(e.description() + QLatin1Char(' ') + QString::number(e.number()), 0, QString());
  }
  grid_.refresh();
}

void DruckAufFormEPSONModel::markButton(int index) {
  static const QString lists[] = {QStringLiteral("ERFASST-SAISI-REGISTRATO"), QString(), QString(),
                                  QString::fromUtf8("ERFASST-SAISI-GEDRUCKT-IMPRIMÉ-REGISTRATO-STAMPATO")};
  if (index < 0 || index > 3) return;
  for (int r = 0; r < table_.RowCount; ++r) {
    const auto& row = table_.Cells[static_cast<std::size_t>(r)];
    const QString state = upper(CellText(row[2]));
    // The state is looked up inside the list text, not the other way round. The test for an empty
    // state is needed because an empty text is contained in every text and would qualify each row.
    const bool qualifies = index == 2 || (index != 1 && !state.isEmpty() && lists[index].contains(state));
    const QString letters = CellText(row[kEpsonLetters]);
    for (int j = 0; j < 4; ++j) {
      const bool exists = j < letters.size() && letters.at(j) != QLatin1Char('-');
      // Button 1 clears every box. The other buttons only add marks, so marks set by hand before
      // them remain.
      if (index == 1) setMark(r, j, false);
      else if (qualifies && exists) setMark(r, j, true);
    }
  }
  currentRow_ = table_.RowCount > 0 ? 0 : -1;
  grid_.refresh();
}

void DruckAufFormEPSONModel::printMarked(int row, QChar letter, bool keepOpen, bool a3) {
  core::Projekt& p = core::gProjekt();
  // The first six characters drop the page letter of the row's key, and the wanted one takes its
  // place: "WOA WOA" with letter B gives "WOA WOB".
  const QString key = CellText(table_.Cells[static_cast<std::size_t>(row)][kEpsonKey]).trimmed().left(6) + letter;
  bool lastPortrait = lastPagePortrait_;
  bool sheetA3 = a3;
  bool noProgress = false;
  const bool printed = PrintFormPage(key, false, p.ShowDRInit, keepOpen, lastPortrait, sheetA3, noProgress);
  // The orientation is kept in the member so that the next page, also in another row, starts from
  // it.
  lastPagePortrait_ = lastPortrait;
  // Only a page that was printed is stamped; one cancelled in the calibration is not.
  if (printed) recordPrinted(row, letter);
}

void DruckAufFormEPSONModel::runPasses() {
  forms::PrintRun& run = forms::printRun();
  const core::Projekt& p = core::gProjekt();
  // Sheet positions 0 to 3 take pages 4, 1, 2, 3, the order of a folded sheet: 4 beside 1 outside,
  // 2 beside 3 inside.
  static const char kA3Letters[] = {'D', 'A', 'B', 'C'};
  static const std::int16_t kA3Pages[] = {4, 1, 2, 3};
  bool needA4 = false;
  for (int r = 0; r < table_.RowCount && !cancelRequested_; ++r) {
    // This reference is held across processEvents, so the table must not be resized during the
    // run. The window keeps to this by locking the grid and putting off its close.
    const auto& cells = table_.Cells[static_cast<std::size_t>(r)];
    run.gPrintRunTitle = CellText(cells[0]) + QLatin1Char(' ') + CellText(cells[1]);
    const QString letters = CellText(cells[kEpsonLetters]);
    const QString code = CellText(cells[kEpsonKey]).mid(4, 2);
    const bool special = isOneOf(code, {"PG", "VS", "G2"});
    // The mark of page A stands for the whole form here; HJ in GE and the codes PG, VS and G2 are
    // left to the second pass.
    const bool a3Row = letters.contains(QLatin1String("ABC")) && mark(r, 0) && !isHJ(r) && !special;
    if (!a3Row) {
      if (!letters.contains(QLatin1String("ABC")) || isHJ(r) || (special && mark(r, 0))) needA4 = true;
      continue;
    }
    platform::Printer& printer = platform::currentPrinter();
    // A printer without A3 stops the run before a page of this row goes out, and the number thrown
    // makes run close the window.
    if (!printer.hasPaper(platform::PaperA3)) throw platform::PrinterError(kInvalidPropertyValue, QStringLiteral("Invalid property value"));
    SetPaperBin(static_cast<std::int16_t>(CellText(cells[kEpsonBin]).toInt()));
    bool keepOpen = false;
    const bool naturalWH = isCanton("NE") && p.NatJur == QLatin1String("N") && code == QLatin1String("WH");
    for (int j = 0; j < 4; ++j) {
      const QChar letter = QLatin1Char(kA3Letters[j]);
      run.gA3SheetPos = static_cast<std::int16_t>(j);
      if (noOriginal(code, letter)) setMark(r, j, false);
      // The flag flips at every position, printed or not, giving true, false, true, false. This
      // pairs D with A and B with C even when one of them has no mark.
      keepOpen = !keepOpen;
      if (mark(r, j)) {
        run.gPrintRunPage = naturalWH ? static_cast<std::int16_t>(j + 1) : kA3Pages[j];
        printMarked(r, letter, keepOpen, a3Pass_);
      }
      // Without this the cancel click would wait in the queue until the run was over.
      QCoreApplication::processEvents();
      if (cancelRequested_) break;
    }
    platform::currentPrinter().EndDoc();
  }
  if (cancelRequested_ || !needA4) return;
  a3Pass_ = false;
  for (int r = 0; r < table_.RowCount && !cancelRequested_; ++r) {
    const auto& cells = table_.Cells[static_cast<std::size_t>(r)];
    run.gPrintRunTitle = CellText(cells[0]) + QLatin1Char(' ') + CellText(cells[1]);
    const QString letters = CellText(cells[kEpsonLetters]);
    const QString code = CellText(cells[kEpsonKey]).mid(4, 2);
    if (letters.contains(QLatin1String("ABC")) && !isHJ(r) && !isOneOf(code, {"PG", "VS", "G2"})) continue;
    // For TR in GE the option works the other way round: ticked gives no turn, unticked gives a
    // turn.
    run.gTurn180 = options_.turn180 != (isCanton("GE") && code == QLatin1String("TR"));
    bool any = false;
    for (int j = 0; j < 4; ++j) any = any || mark(r, j);
    if (any) SetPaperBin(static_cast<std::int16_t>(CellText(cells[kEpsonBin]).toInt()));
    for (int j = 0; j < 2; ++j) {
      run.gA3SheetPos = static_cast<std::int16_t>(j);
      run.gPrintRunPage = static_cast<std::int16_t>(j + 1);
      if (mark(r, j)) {
        printMarked(r, QChar(static_cast<char16_t>(u'A' + j)), false, a3Pass_);
      }
      QCoreApplication::processEvents();
      if (cancelRequested_) break;
    }
    // EndDoc is called only for a row with marks, as a row without them has printed nothing.
    if (any) platform::currentPrinter().EndDoc();
  }
  a3Pass_ = true;
}

void DruckAufFormEPSONModel::prepare() {
  forms::PrintRun& run = forms::printRun();
  // The second pass changes gTurn180 row by row, so it is put back to the option before each run.
  run.gTurn180 = options_.turn180;
  run.gA3Paper = true;
  ApplyFormLanguage();
  SelectPrinter(OriginalFormsPrinterName());
  SetPrinterColor(true);
  SetCopies(1);
}

void DruckAufFormEPSONModel::run(const EpsonRunView& view) {
  forms::PrintRun& run = forms::printRun();
  core::Projekt& p = core::gProjekt();
  prepare();
  platform::dialogs().setBusy(true);
  view.SetPrintingState(false);
  // A request left from an earlier run would otherwise stop this one before its first row.
  cancelRequested_ = false;
  a3Pass_ = true;
  forms::resetRunNotices();
  run.gDruckAufOriginal = true;
  try {
    runPasses();
    a3Pass_ = true;
    if (options_.printSchedules) {
      for (int r = 0; r < table_.RowCount; ++r) {
        const QString key = CellText(table_.Cells[static_cast<std::size_t>(r)][kEpsonKey]).trimmed().left(6);
        for (int j = 0; j < 4; ++j) {
          const QChar letter(static_cast<char16_t>(u'A' + j));
          if (noOriginal(key.mid(4, 2), letter)) setMark(r, j, false);
          if (!mark(r, j)) continue;
          // prepare has selected the printer for the originals, so the standard printer is chosen
          // before the schedules of a marked page. The next run selects the other one again
          // through prepare.
          SelectPrinter(StandardPrinterName());
          printPageSchedules(QString(key + letter).remove(QLatin1Char(' ')));
        }
      }
    }
  } catch (const platform::PrinterError& e) {
    run.gDruckAufOriginal = false;
    a3Pass_ = true;
    platform::dialogs().setBusy(false);
    // This path returns before the window is unlocked, so printing is reset by hand. If it stayed
    // on, the window's reject would take the run as still going and would not close.
    if (e.number == kInvalidPropertyValue) {
      p.FB = false;
      p.FD = false;
      core::gTaxForm().key.clear();
      if (shell::pageWindow()) shell::CloseMainForm(false);
      setPrinting(false);
      view.unload();
      return;
    }
    platform::dialogs().msgBoxVLM(QString::number(e.number) + QStringLiteral("  ") + QString::fromUtf8(e.what()), 0, QString());
  } catch (const core::Error& e) {
    a3Pass_ = true;
    platform::dialogs().msgBoxVLM(QString::number(e.number()) + QStringLiteral("  ") + e.description(), 0, QString());
  }
  run.gDruckAufOriginal = false;
  view.SetPrintingState(true);
  grid_.refresh();
  platform::dialogs().setBusy(false);
}

void DruckAufFormEPSONModel::close() {
  platform::dialogs().setBusy(true);
  grid_.refresh();
  // The page states are written while the table still has its rows; the resize below empties it.
  writePageStates();
  table_.resize(0, kEpsonColumns);
  grid_.refresh();
  saveOptions();
  core::gProjekt().OptimalPrint = 0;
  forms::PrintRun& run = forms::printRun();
  run.gA3SheetMode = false;
  closeCommon();
  run.gTurn180 = false;
  run.gPageTurned180 = false;
  run.gRotationSet = false;
  // A later single page onto an original does not take the A3 orientation rules.
  run.gA3Paper = false;
  platform::dialogs().setBusy(false);
}

}  // namespace printing
