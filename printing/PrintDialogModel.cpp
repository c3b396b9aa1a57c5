/*
 * Holds the state of a print dialog without its window: options, page rows and schedule rows,
 * filled by open() and written back by unload(). open() loads the stored options, builds the lists
 * and then marks rows; the setters keep dependent options, the marks and the shared run globals in
 * step. Options stored per mode carry a suffix, so a PDF run and a paper run keep separate values.
 * loading_ keeps setter calls made while the lists are built out of the project data. unload()
 * must write the page states before it empties the table.
 */
#include "printing/PrintDialogModel.h"

#include "clients/StammdatenSpeichern.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/FormPaths.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "printing/DruckMitFormCantons.h"
#include "printing/PageStates.h"
#include "printing/PrintList.h"
#include "printing/Printers.h"
#include "schedules/PrintListState.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "shell/Rechner.h"

#include <cmath>

namespace printing {
namespace {

// A stored option read as a whole number by the leading-number rule (empty or no number: 0).
int storedNumber(const QString& text) { return static_cast<int>(std::trunc(shell::leadingNumber(text))); }

// The stored form of a yes/no option: readers test for not 0, apart from Sort, which tests for -1.
QString check(bool on) { return on ? QStringLiteral("-1") : QStringLiteral("0"); }

QString today() { return platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")); }

// The barcode content of the return is made again for the next run.
void clearBarcodeCache() {
  forms::PageGlobals& g = forms::pageGlobals();
  g.gBarcodeData.clear();
  g.gBarcodeSymbolCount = 0;
  g.gBarcodeFile.clear();
  forms::printRun().barcodeFailed = false;
}

}  // namespace

// For "G 05.03.2024" the letter G selects the text, and the rest after trimming, "05.03.2024", is
// the date.
ShownState StateForList(const QString& state) {
  const QString letter = state.left(1);
  QString key;
  if (letter == QLatin1String("E")) key = QStringLiteral("Erfasst");
  else if (letter == QLatin1String("G")) key = QStringLiteral("Gedruckt");
  else if (letter == QLatin1String("U")) key = QStringLiteral("Upload");
  else return {};
  return {core::GetSprachText(key), state.mid(1).trimmed()};
}

QString StateFromList(const QString& stateText, const QString& date) {
  if (stateText.isEmpty()) return {};
  // A text other than the two below counts as E. The comparison uses the current language texts,
  // so it must run under the same language that StateForList used.
  QString state = QStringLiteral("E ");
  if (stateText == core::GetSprachText(QStringLiteral("Gedruckt"))) state = QStringLiteral("G ");
  else if (stateText == core::GetSprachText(QStringLiteral("Upload"))) state = QStringLiteral("U ");
  return state + (date.isEmpty() ? today() : date);
}

QString DottedDate(const QString& text) {
  if (text.contains(QLatin1Char('.'))) return text;
  const QString digits = text.trimmed();
  if (digits.size() != 8 || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); })) return text;
  return digits.left(2) + QLatin1Char('.') + digits.mid(2, 2) + QLatin1Char('.') + digits.right(4);
}

// table_ is declared before grid_, so it exists when grid_ is given it.
DruckMitFormModel::DruckMitFormModel() : grid_(table_) {
  table_.resize(0, kPageColumns);
  grid_.setDateColumn(kStateDate);
  // A page is not available when its letter is missing or "-", or when it is the first page of HC1
  // or HC2 in canton FR. With the letters "A-C", page indexes 1 and 3 are off.
  grid_.setNotAvailable([](const std::vector<GridCell>& row, int page) {
    if (row.size() < static_cast<std::size_t>(kPageColumns)) return true;
    const QString letters = CellText(row[kPageLetters]);
    if (page >= letters.size() || letters.at(page) == QLatin1Char('-')) return true;
    const QString group = CellText(row[kGroup]);
    return page == 0 && isCanton("FR") && (group == QLatin1String("HC1") || group == QLatin1String("HC2"));
  });
}

QString DruckMitFormModel::reg(const QString& name, bool suffixed, const QString& defaultValue) const {
  return core::ReadRegValue(core::regKeys().gRegKeyRoot, suffixed ? name + suffix_ : name, defaultValue);
}

void DruckMitFormModel::writeReg(const QString& name, bool suffixed, const QString& value) const {
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, suffixed ? name + suffix_ : name, value);
}

void DruckMitFormModel::open() {
  core::Projekt& p = core::gProjekt();
  forms::PrintRun& run = forms::printRun();
  options_ = {};
  options_.watermark = storedNumber(reg(QStringLiteral("WasserzeichenKOPIE"), false, QStringLiteral("0"))) != 0;
  p.WatermarkCOPY = options_.watermark;
  clearBarcodeCache();
  strEintrag_ = core::GetSprachText(QStringLiteral("Gedruckt"));
  pdfMode_ = run.gPdfRun;
  // Needed before readOptions, whose suffixed names depend on it; the watermark option above has
  // no suffix and can be read earlier.
  suffix_ = pdfMode_ ? QStringLiteral("PDF") : QString();
  platform::dialogs().setBusy(true);
  options_.grossUpVisible = p.GrossUp;
  printerAtOpening_ = StandardPrinterName();
  for (schedules::Aufstellung& schedule : schedules::scheduleState().gAufstellungen) schedules::LoadScheduleContent(schedule);

  // unload() goes back to this value when the user changed the form language.
  sprachwahlAtOpening_ = p.Sprachwahl;
  if (isCanton({"FR", "VS", "BE", "GR"})) {
    options_.languageVisible = true;
    options_.secondLanguageCaption = isCanton("GR") ? QStringLiteral("Italienische  Formulare") : QStringLiteral("Französische Formulare");
    options_.language = p.Sprachwahl == 1 ? 0 : 1;
  }
  readOptions();

  // readOptions ran with the flag still off, so its setters reached the project data;
  // fillPlaceAndDate picks those values up.
  loading_ = true;
  RebuildPageList();
  fillPlaceAndDate();
  loading_ = false;

  AddScheduleRows();
  AddTaxCalculationRow();
  platform::dialogs().setBusy(false);
  if (pdfMode_) markButton(3);
  // Comes after the PDF marks, because in GR and SZ this calls setPaper, which on A3 completes
  // rows already marked.
  applyWatermarkRules();
  languageChanged_ = false;
  if (isCanton("GE") && !options_.watermark && !pdfMode_) markButton(3);
}

void DruckMitFormModel::readOptions() {
  auto stored = [&](const char* name, bool suffixed, const char* defaultValue) {
    return storedNumber(reg(QLatin1String(name), suffixed, QLatin1String(defaultValue)));
  };
  // An unknown stored index falls back to 0: a 5 among three choices becomes 0.
  auto index = [](int value, int options) { return static_cast<std::int16_t>(value >= 0 && value < options ? value : 0); };
  setSides(index(stored("BothPages", true, "0"), 3));
  options_.colour = stored("Color", true, "0") != 0;
  // GR prints on A4 alone unless the copy watermark is on, whatever paper is stored.
  const bool fixedA4 = isCanton("GR") && !options_.watermark;
  setPaper(fixedA4 ? 0 : index(stored("A4", true, "0"), 2));
  if (fixedA4) options_.paperEnabled = false;
  // Stored the other way round: -1 means printed side down, which is also the default.
  options_.printedSideUp = stored("Sort", true, "-1") != -1;
  // Read before the loading flag is set: the box's handler passes it on.
  setFieldEmptyOnly(stored("FeldLeer", true, "0") != 0);
  options_.turn180 = stored("180Grad", true, "0") != 0;
  options_.printerChange = stored("Druckerwechsel", false, "0") != 0;
  options_.pdfShow = stored("PDFAnzeigen", false, "1") != 0;
  options_.pdfFile = stored("PDFFile", false, "1") != 0;
  options_.pdfPrint = stored("PDFPrint", false, "0") != 0;
  // loading_ is off here, so this also clears date and place in the project.
  if (stored("chkLeer", false, "0") != 0) setLeaveEmpty(true);
  if (options_.paper == 0 && options_.sides == 2) options_.turn180Enabled = false;
}

void DruckMitFormModel::fillPlaceAndDate() {
  core::Projekt& p = core::gProjekt();
  if (options_.leaveEmpty) {
    p.DruckDate.clear();
    p.DruckOrt.clear();
  } else {
    // A date or place already in the project stays; only an empty one is filled.
    if (p.DruckDate.isEmpty()) p.DruckDate = today();
    if (p.DruckOrt.isEmpty()) p.DruckOrt = MasterText(QStringLiteral("Ort"));
  }
  options_.date = p.DruckDate;
  options_.place = p.DruckOrt;
  options_.fieldEmptyOnly = p.DruckNurLeer;
}

void DruckMitFormModel::applyWatermarkRules() {
  const bool on = options_.watermark;
  if (isCanton({"BS", "GR"})) {
    if (on) {
      options_.colourEnabled = true;
      options_.colour = storedNumber(reg(QStringLiteral("Color"), true, QStringLiteral("-1"))) != 0;
    } else {
      // Stored before the next line clears it; the branch above reads the stored value when the
      // watermark is on.
      writeReg(QStringLiteral("Color"), true, check(options_.colour));
      options_.colour = false;
      options_.colourEnabled = false;
    }
  }
  // Without the watermark the paper is forced to A4; with it, the stored choice is used if it is 0
  // or 1.
  if (isCanton({"GR", "SZ"})) {
    options_.paperEnabled = on;
    const int stored = storedNumber(reg(QStringLiteral("A4"), true, QStringLiteral("0")));
    setPaper(on && stored >= 0 && stored < 2 ? static_cast<std::int16_t>(stored) : 0);
  }
}

// The tray option belongs to turning the stack by hand, sheet mode to duplex, and the 180-degree
// turn to duplex on A3 only.
void DruckMitFormModel::setSides(std::int16_t index) {
  forms::PrintRun& run = forms::printRun();
  options_.sides = index;
  options_.trayEnabled = index == 1;
  run.gA3SheetMode = index == 2;
  options_.turn180Enabled = index == 2 && options_.paper == 1;
}

void DruckMitFormModel::setPaper(std::int16_t index) {
  options_.paper = index;
  runState_.a3 = index == 1;
  forms::printRun().gA3Paper = index == 1;
  options_.turn180Enabled = false;
  if (index == 1) {
    options_.printerChangeEnabled = true;
    // A form printed on A3 goes out as a whole: a marked row gets every page it has.
    for (auto& row : table_.Cells) {
      if (!CellText(row[kPageLetters]).contains(QLatin1String("ABC"))) continue;
      bool any = false;
      for (int j = 0; j < 4; ++j) any = any || CellMarked(row[static_cast<std::size_t>(kMark1 + j)]);
      // A row without a mark stays out, so choosing A3 adds no form. With the letters "ABCD" and
      // only B marked, the loop below marks every page that PageExists accepts.
      if (!any) continue;
      for (int j = 0; j < 4; ++j)
        if (PageExists(row, j)) row[static_cast<std::size_t>(kMark1 + j)] = QStringLiteral("-1");
    }
    if (options_.sides == 2) options_.turn180Enabled = true;
  } else {
    options_.printerChangeEnabled = false;
  }
  grid_.refresh();
}

void DruckMitFormModel::setPrintedSideUp(bool up) { options_.printedSideUp = up; }

void DruckMitFormModel::setFieldEmptyOnly(bool on) {
  options_.fieldEmptyOnly = on;
  if (!loading_) core::gProjekt().DruckNurLeer = on;
}

void DruckMitFormModel::setTexts(const QString& date, const QString& place) {
  options_.date = date;
  options_.place = place;
  if (loading_) return;
  core::gProjekt().DruckDate = date;
  core::gProjekt().DruckOrt = place;
}

// Switching off fills in today and the place from the master data, replacing any text held before.
void DruckMitFormModel::setLeaveEmpty(bool on) {
  options_.leaveEmpty = on;
  if (on) setTexts(QString(), QString());
  else setTexts(today(), MasterText(QStringLiteral("Ort")));
}

void DruckMitFormModel::setLanguage(std::int16_t index) {
  options_.language = index;
  // Only noted here; ApplyFormLanguage carries the choice into the project and calls
  // SetSteTypAndPaths.
  languageChanged_ = true;
}

void DruckMitFormModel::ApplyFormLanguage() {
  core::Projekt& p = core::gProjekt();
  if (isCanton({"FR", "VS", "BE"})) {
    p.Sprachwahl = options_.language == 0 ? 1 : 2;
    if (languageChanged_) core::SetSteTypAndPaths(false);
  } else if (isCanton("GR")) {
    // The second language is 3 here, not 2 as above. If the dialog opened with Sprachwahl 2, the
    // language option starts at 1, this line sets 3, and the paths are set again even without a
    // choice by the user.
    p.Sprachwahl = options_.language == 0 ? 1 : 3;
    if (p.Sprachwahl != sprachwahlAtOpening_ || languageChanged_) core::SetSteTypAndPaths(false);
  }
}

void DruckMitFormModel::setWatermark(bool on) {
  options_.watermark = on;
  core::Projekt& p = core::gProjekt();
  if (p.WatermarkCOPY != on) p.WatermarkCOPY = on;
  applyWatermarkRules();
  // GE repeats the marking that open() does without the watermark.
  if (isCanton("GE") && !on) markButton(3);
}

bool DruckMitFormModel::queryUnload() {
  forms::PrintRun& run = forms::printRun();
  run.gPageCaption.clear();
  clearBarcodeCache();
  run.gPrintExtern = false;
  // The resets above run whatever the answer is.
  return !printing_;
}

void DruckMitFormModel::unload() {
  platform::dialogs().setBusy(true);
  clients::SaveStammdatenZeit();
  writeScheduleStates();
  // Reads the table and the run's printed pages, so it has to come before the table is emptied
  // below.
  writePageStates();
  saveOptions();
  core::Projekt& p = core::gProjekt();
  forms::PrintRun& run = forms::printRun();
  run.gSheetNo = 0;
  run.gSheetCount = 0;
  table_.resize(0, kPageColumns);
  grid_.refresh();
  run.gA3SheetMode = false;
  run.gSimplexRun = false;
  barcodeRow_ = -1;
  run.gTurn180 = false;
  run.gPageTurned180 = false;
  run.gRotationSet = false;
  platform::dialogs().setBusy(false);
  if (pdfMode_) {
    run.gPdfRun = false;
    SaveStandardPrinter(printerAtOpening_);
  }
  gHasBarcodePage() = false;
  p.WatermarkCOPY = false;
  if (isCanton({"FR", "VS", "BE", "GR"}) && languageChanged_) {
    languageChanged_ = false;
    schedules::gPrintLanguageChanged() = false;
    p.Sprachwahl = sprachwahlAtOpening_;
    // Called after Sprachwahl is back, so that it works from the restored language.
    core::SetSteTypAndPaths(false);
  }
}

void DruckMitFormModel::saveOptions() const {
  writeReg(QStringLiteral("WasserzeichenKOPIE"), false, check(options_.watermark));
  writeReg(QStringLiteral("BothPages"), true, QString::number(options_.sides));
  writeReg(QStringLiteral("Color"), true, check(options_.colour));
  writeReg(QStringLiteral("A4"), true, QString::number(options_.paper));
  // Inverted to match the test for -1 in readOptions: side up is stored as "0".
  writeReg(QStringLiteral("Sort"), true, check(!options_.printedSideUp));
  writeReg(QStringLiteral("FeldLeer"), true, check(options_.fieldEmptyOnly));
  writeReg(QStringLiteral("180Grad"), true, check(options_.turn180));
  writeReg(QStringLiteral("Druckerwechsel"), false, check(options_.printerChange));
  writeReg(QStringLiteral("PDFAnzeigen"), false, check(options_.pdfShow));
  writeReg(QStringLiteral("PDFFile"), false, check(options_.pdfFile));
  writeReg(QStringLiteral("PDFPrint"), false, check(options_.pdfPrint));
  writeReg(QStringLiteral("chkLeer"), false, check(options_.leaveEmpty));
}

// The row's state goes only onto the pages the run printed: a marked page that a cancel or a
// refusal left unprinted keeps its stored state.
void DruckMitFormModel::writePageStates() {
  grid_.refresh();
  for (const auto& [r, j] : runState_.printed) {
    // The printed set holds row numbers from the run, so each is checked against the table before
    // it is used as an index.
    if (r < 0 || r >= table_.RowCount) continue;
    const auto& row = table_.Cells[static_cast<std::size_t>(r)];
    if (!PageExists(row, j)) continue;
    const QString state = StateFromList(CellText(row[kStateText]), CellText(row[kStateDate]));
    // Page index 2 becomes the letter C.
    WriteFormState(CellText(row[kGroup]), QString(QChar(static_cast<char16_t>(u'A' + j))), state);
  }
}

void DruckMitFormModel::writeScheduleStates() {
  for (const PrintScheduleRow& row : schedules_.rows()) {
    const QString state = StateFromList(row.stateText, row.date);
    // The try block sits inside the loop, so one failed save leaves the other rows to be written;
    // errors of other types still end the loop.
    try {
      // STB is handled apart from the schedules: its state goes through MarkFormState and the
      // lookup is skipped.
      if (row.key == QLatin1String("STB")) {
        clients::MarkFormState(QStringLiteral("STB"), state);
        continue;
      }
      schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(row.key);
      if (!schedule) continue;
      schedule->Zustand = state;
      bool unchanged = false;
      schedules::AufstellungSpeichern(*schedule, 0, unchanged, false);
    } catch (const core::Error&) {
      // The save has logged and rolled back; the schedule keeps its stored state.
    }
  }
}

}  // namespace printing
