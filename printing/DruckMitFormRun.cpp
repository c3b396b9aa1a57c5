#include "printing/DruckMitFormRun.h"

#include "clients/StammdatenSpeichern.h"
#include "core/ActionLog.h"
#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "federal/MissingEntries.h"
#include "forms/Barcodes.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "printing/BerechnungsFormular.h"
#include "printing/BerichtForm.h"
#include "printing/DruckMitFormCantons.h"
#include "printing/DruckMitFormRunner.h"
#include "printing/PdfOutput.h"
#include "printing/PrintDialogModel.h"
#include "printing/PrintList.h"
#include "printing/PrintTextReport.h"
#include "printing/PrintVariants.h"
#include "printing/Printers.h"
#include "printing/SchedulePrint.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "schedules/SchedulePrinting.h"
#include "shell/Rechner.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace printing {
namespace {

constexpr int kOkOnly = 0;
constexpr int kYesNoQuestion = 4 + 32;
constexpr int kYes = 6;

bool inList(const QString& group, std::initializer_list<const char*> groups) {
  for (const char* g : groups)
    if (group == QLatin1String(g)) return true;
  return false;
}

// "M01" to "M09" and the like: the letter and a number within the range.
bool numbered(const QString& group, QChar letter, int from, int to) {
  if (group.size() != 3 || group[0] != letter || !group[1].isDigit() || !group[2].isDigit()) return false;
  const int n = group.mid(1).toInt();
  return n >= from && n <= to;
}

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

bool yes(const QString& question) { return (platform::dialogs().msgBoxVLM(question, kYesNoQuestion, QString()) & ~16) == kYes; }

}  // namespace

bool isSeparateGroup(const QString& group) { return inList(group, {"UJA", "IAS", "ICS", "VCA", "VWA", "BBA", "PVA"}); }

bool isFederalSameSheetGroup(const QString& group) {
  return inList(group, {"RVA", "ZIA", "VSA", "PGA", "G2A", "EPA", "M8A", "VTA", "TTL"}) || numbered(group, u'M', 1, 9) ||
         numbered(group, u'Y', 1, 9) || numbered(group, u'L', 0, 25);
}

bool isSupplementSameSheetGroup(const QString& group) { return inList(group, {"EDM", "EDF", "CEA", "QUA"}); }

bool isNewSheetFederalGroup(const QString& group) { return numbered(group, u'V', 1, 9); }

bool keepsSheetNumber(const QString& group) {
  if (isSeparateGroup(group) || isSupplementSameSheetGroup(group)) return true;
  if (inList(group, {"TDM", "TDF", "RVA", "ZIA", "VSA", "PGA", "G2A", "EPA", "M8A", "VTA"})) return true;
  if (numbered(group, u'M', 1, 9) || numbered(group, u'Y', 1, 9) || numbered(group, u'L', 0, 25)) return true;
  return isNewSheetFederalGroup(group) && !isCanton({"GE", "SG"});
}

DruckMitFormRunner::DruckMitFormRunner(DruckMitFormModel& model, const DruckMitFormView& view)
    : model_(model), view_(view), pdf_(model.pdfMode()), today_(platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"))) {}

DruckMitFormRunner::Row& DruckMitFormRunner::row(int i) { return model_.table().Cells.at(static_cast<std::size_t>(i)); }
QString DruckMitFormRunner::group(int i) { return CellText(row(i)[kGroup]).trimmed(); }
QString DruckMitFormRunner::formKey(int i) { return CellText(row(i)[kFormKey]); }
QString DruckMitFormRunner::letters(int i) { return CellText(row(i)[kPageLetters]); }
bool DruckMitFormRunner::marked(int i, int page) { return CellMarked(row(i)[static_cast<std::size_t>(kMark1 + page)]); }

void DruckMitFormRunner::clearMarks(int i) {
  for (int j = 0; j < 4; ++j) row(i)[static_cast<std::size_t>(kMark1 + j)] = QStringLiteral("0");
}

QString DruckMitFormRunner::pageName(int i, int page) { return formKey(i).trimmed().left(6) + QChar(u'A' + page); }

void DruckMitFormRunner::step(const char* name, const std::function<void()>& body) {
  auto failed = [&](int number, const QString& description) {
    try {
      core::LogAction(QStringLiteral("DruckMitForm ") + QLatin1String(name), QString::number(number), description);
    } catch (const std::exception&) {
      // A log that cannot be written must not end the run.
    }
    if (core::runState().gInternalMode) platform::dialogs().msgBoxVLM(description + QLatin1Char(' ') + QString::number(number), 16, QString());
    forms::printRun().gPrintTimestamp.clear();
  };
  try {
    body();
  } catch (const core::Error& e) {
    failed(e.number(), e.description());
  } catch (const std::exception& e) {
    failed(0, QString::fromUtf8(e.what()));
  }
}

void DruckMitFormRunner::run() {
  forms::PrintRun& g = forms::printRun();
  core::Projekt& p = core::gProjekt();
  // Start: the run's globals, the numbering table and the language of the forms.
  step("Start", [&] {
    g.gPrintExtern = model_.options().grossUp;
    g.gPrintTimestamp = platform::clock::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    g.gPagesPrinted = 0;
    g.gPdfPartNumber = 0;
    if (pdf_) ForgetPdfRun();
    g.gSupplementNumber = 0;
    g.barcodeFailed = false;
    g.gPageCaption.clear();
    forms::resetRunNotices();
    model_.runState().printed.clear();
    unprinted_.clear();
    markedCount_ = 0;
    platform::dialogs().setBusy(true);
    p.ShowDRInit = 1;
    g.gSheetCount = 0;
    g.gSimplexRun = false;
    g.gTurn180 = false;
    if (model_.options().paper == 1 && g.gA3SheetMode) g.gTurn180 = model_.options().turn180;
    sheetNumbers_.assign(static_cast<std::size_t>(model_.table().RowCount) + 1, {0, 0, 0, 0});
  });
  step("DruckLaufStart", [] { core::cantonLayer().DruckLaufStart(false); });
  const int rows = model_.table().RowCount;
  if (rows > 0) {
    step("ApplyFormLanguage", [&] {
      model_.ApplyFormLanguage();
      platform::dialogs().setBusy(true);
    });
    lastNumberedRow_ = rows - 1;
    if (!numberAndCheck()) {
      model_.grid().refresh();
      platform::dialogs().setBusy(false);
      return;
    }
    // The page loops: A3 two-sided, A3, A4 two-sided, A4 single-sided or duplex.
    const bool a3 = model_.options().paper == 1;
    const bool twoSided = model_.options().sides == 1;
    step("Pages", [&] {
      if (a3 && twoSided) runA3TwoSided();
      else if (a3) runA3();
      else if (twoSided) runA4TwoSided(false, "Bitte wenden Sie den Formularstapel");
      else runA4Single();
    });
    step("EndDoc", [] { platform::currentPrinter().EndDoc(); });
    model_.grid().refresh();
  }
  closingSteps();
}

bool DruckMitFormRunner::numberAndCheck() {
  forms::PrintRun& g = forms::printRun();
  const int rows = model_.table().RowCount;
  bool stop = false;
  for (int i = 0; i < rows && !stop; ++i) {
    const QString grp = group(i);
    step("Numbering", [&] {
      if (grp == QLatin1String("BCA")) {
        if (isCanton("GE") && core::gProjekt().WatermarkCOPY) {
          row(i)[kMark1] = QStringLiteral("0");
          return;
        }
        if (!CountBarcodePages(i)) {
          stop = true;
          return;
        }
        lastNumberedRow_ = i;
      } else if (isSeparateGroup(grp)) {
        for (int j = 0; j < 4; ++j)
          if (marked(i, j)) ++markedCount_;
        if (isCanton("ZH") && grp == QLatin1String("IAS")) {
          for (int j = 0; j < 4; ++j) {
            if (!marked(i, j)) continue;
            g.gNoPrintProgress = true;
            printPage(i, j);
            g.gNoPrintProgress = false;
          }
        }
      } else if (isSupplementSameSheetGroup(grp)) {
        NumberPagesSameSheet(i);
      } else if (inList(grp, {"TDM", "TDF"})) {
        // Gross-up pages are neither numbered nor counted.
      } else if (isFederalSameSheetGroup(grp)) {
        lastNumberedRow_ = i;
        CheckFederalFormsPrintable(i);
        NumberPagesSameSheet(i);
      } else if (isNewSheetFederalGroup(grp)) {
        if (isCanton({"GE", "SG"})) {
          lastNumberedRow_ = i;
          NumberPagesNewSheet(i);
          CheckFederalFormsPrintable(i);
        } else {
          CheckFederalFormsPrintable(i);
          NumberPagesSameSheet(i);
        }
      } else if (!IsPageOutsideNumbering(grp)) {
        if (isCanton("GE")) CheckDA1Threshold(i);
        CheckFederalFormsPrintable(i);
        lastNumberedRow_ = i;
        NumberPagesNewSheet(i);
      }
    });
  }
  if (stop) return false;
  if (!notes_.isEmpty()) {
    bool abort = false;
    step("Notes", [&] {
      PrintTextReport(notes_);
      abort = yes(text("Wollen Sie den Ausdruck abbrechen?"));
    });
    if (abort) return false;
  }
  for (const PrintScheduleRow& r : model_.schedules().rows())
    if (r.mark) ++markedCount_;
  if (markedCount_ == 0) {
    platform::dialogs().msgBoxVLM(text("msgDrucken"), kOkOnly, QString());
    return false;
  }
  step("Count schedules", [&] { PrintMarkedSchedules(true, true); });
  step("SelectPrinter", [] { SelectPrinter(StandardPrinterName()); });
  step("SetPrinterColor", [&] { SetPrinterColor(model_.options().colour); });
  frontPagesExist_ = HasMarkedPages(kMark1) || HasMarkedPages(kMark1 + 2);
  if (view_.SetPrintingState) view_.SetPrintingState(true);
  model_.runState().cancelRequested = false;
  sideToggle_ = false;
  if (pdf_ && markedCount_ > 0) {
    platform::dialogs().progressStart(
        {markedCount_, text("Bitte Warten"), text("Ihr Dokument wird erstellt"), text("Dieser Vorgang kann einige Minuten dauern."), 1});
  }
  g.gSheetNo = 0;
  step("DruckLaufStart", [] { core::cantonLayer().DruckLaufStart(true); });
  step("Copies", [] { platform::currentPrinter().setCopies(GetCopies()); });
  return true;
}

bool DruckMitFormRunner::CountBarcodePages(int i) {
  forms::PrintRun& g = forms::printRun();
  core::Projekt& p = core::gProjekt();
  if (printVariants().barcodePreCheck && marked(i, 0)) {
    const QString report = core::cantonLayer().CheckBarcodeData();
    if (!report.isEmpty()) {
      PrintTextReport(report);
      if (!p.WatermarkCOPY) {
        platform::dialogs().msgBoxVLM(text("Die Steuererklärung kann nicht ausgedruckt werden"), kOkOnly, QString());
        return false;
      }
      if (yes(text("Wollen Sie den Ausdruck abbrechen?"))) return false;
    }
  }
  if (!marked(i, 0)) return true;
  barcodePages_ = 1;
  if (p.PDF417) {
    const std::int16_t symbols = forms::barcodeRoutines().AnzahlBarcodes();
    sheetNumbers_[static_cast<std::size_t>(i)][0] = static_cast<std::int16_t>(g.gSheetCount + 1);
    const int perPage = std::max<int>(2, forms::barcodeRoutines().BarcodesPerPage());
    barcodePages_ = static_cast<std::int16_t>((symbols + perPage - 1) / perPage);
    if (isCanton("NE")) ++barcodePages_;
    // The barcode page prints even before its symbols are counted: it is one sheet at least.
    barcodePages_ = std::max<std::int16_t>(1, barcodePages_);
  } else {
    // Aztec symbols, nine to a sheet; content the sheets cannot place has been refused with
    // its message, and the barcode page stays out of the run.
    const std::int16_t symbols = forms::barcodeRoutines().AnzahlBarcodes();
    if (g.barcodeFailed) {
      clearMarks(i);
      return true;
    }
    const int perPage = std::max<int>(1, forms::barcodeRoutines().BarcodesPerPage());
    barcodePages_ = static_cast<std::int16_t>(std::max(1, (symbols + perPage - 1) / perPage));
  }
  g.gSheetCount = static_cast<std::int16_t>(g.gSheetCount + barcodePages_);
  markedCount_ += barcodePages_;
  return true;
}

void DruckMitFormRunner::CheckFederalFormsPrintable(int i) {
  if (!marked(i, 0) && !marked(i, 1)) return;
  const QString grp = group(i);
  const QString key = formKey(i);
  const QString code = key.mid(4, 2);
  QString result;
  if (grp.startsWith(QLatin1String("EP"))) result = federal::MissingEntriesForm7();
  else if (code == QLatin1String("M8")) result = federal::MissingEntriesForm108(key.left(3));
  else if (code == QLatin1String("VT")) result = federal::MissingEntriesForm106(key.left(3));
  else if (grp.startsWith(QLatin1String("ZI"))) result = federal::MissingEntriesForm826();
  else if (grp.startsWith(QLatin1String("RV"))) result = federal::MissingEntriesForm25();
  else if (grp.startsWith(QLatin1String("VS"))) result = federal::MissingEntriesForm103(0);
  else if (grp.startsWith(QLatin1String("PG"))) result = federal::MissingEntriesForm103(1);
  if (result.isEmpty()) return;
  notes_ += result + QStringLiteral("\r\n");
  clearMarks(i);
}

void DruckMitFormRunner::CheckDA1Threshold(int i) {
  if (!group(i).startsWith(QLatin1String("D1")) || (!marked(i, 0) && !marked(i, 1))) return;
  if (shell::leadingNumber(core::POD(QStringLiteral("WHV"), 0, 8)) >= 50) return;
  clearMarks(i);
  platform::dialogs().msgBoxVLM(QStringLiteral("La Da-1 ne s'imprime lorsque l'IFI est inférieur à Fr. 50.-"), kOkOnly, QString());
}

void DruckMitFormRunner::NumberPagesNewSheet(int i) {
  forms::PrintRun& g = forms::printRun();
  for (int j = 0; j < 4; ++j) {
    if (!marked(i, j)) continue;
    ++g.gSheetCount;
    sheetNumbers_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = g.gSheetCount;
    lastSheet_ = g.gSheetCount;
    ++markedCount_;
  }
}

void DruckMitFormRunner::NumberPagesSameSheet(int i) {
  for (int j = 0; j < 4; ++j) {
    if (!marked(i, j)) continue;
    sheetNumbers_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = forms::printRun().gSheetCount;
    lastSheet_ = forms::printRun().gSheetCount;
    ++markedCount_;
  }
}

bool DruckMitFormRunner::HasMarkedPages(int column) {
  const bool a3 = model_.options().paper == 1;
  for (int i = 0; i < model_.table().RowCount; ++i) {
    if (a3 && letters(i).contains(QLatin1String("ABC"))) continue;
    if (shell::leadingNumber(CellText(row(i)[static_cast<std::size_t>(column)])) != 0) return true;
  }
  return false;
}

bool DruckMitFormRunner::supplementsWithForms() {
  return printVariants().schedulesWithForms && model_.options().paper != 1 && model_.options().sides != 1;
}

void DruckMitFormRunner::PrintMarkedSchedules(bool counting, bool quiet, bool withoutTheirPage) {
  auto& list = model_.schedules().rows();
  // Where the schedules go out as supplementary sheets of their form pages, the count takes
  // what those sheets print.
  const bool countSheets = counting && supplementsWithForms();
  for (PrintScheduleRow& r : list) {
    if (r.key == QLatin1String("STB") || !r.mark) continue;
    if (withoutTheirPage && wentWithItsPage(r.key)) continue;
    step("PrintMarkedSchedules", [&] {
      schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(r.key);
      const QString kind = schedule ? schedule->Typ.section(QStringLiteral("¦"), 0, 0).trimmed() : QString();
      if (countSheets || kind == QLatin1String("T") || kind == QLatin1String("Z")) {
        // Nothing to print for these kinds; supplementary sheets are counted after the list.
      } else if (kind == QLatin1String("L")) {
        if (printVariants().realEstateInList) schedules::schedulePrinting().PrintRunSchedule(r.key, u'L', counting);
      } else {
        schedules::schedulePrinting().PrintRunSchedule(r.key, u'W', counting);
      }
      // Only a schedule that went out is stamped; the count stamps none, so that a run that
      // stops before its schedules print leaves them as they were.
      if (!counting) {
        StampPrinted([this, &r] {
          r.stateText = model_.strEintrag();
          r.date = today_;
          schedules::Aufstellung* printed = schedules::scheduleState().gAufstellungen.Item(r.key);
          if (!printed) return;
          printed->Zustand = QStringLiteral("G") + today_;
          bool unchanged = false;
          schedules::AufstellungSpeichern(*printed, 0, unchanged, false);
        });
      }
      if (pdf_ && !quiet) platform::dialogs().progressNext(QString());
    });
  }
  if (countSheets)
    for (int i = 0; i < model_.table().RowCount; ++i)
      for (int j = 0; j < 4; ++j)
        if (marked(i, j))
          step("PrintSupplementSheets", [&] {
            schedules::schedulePrinting().PrintSupplementSheets(pageName(i, j).remove(QLatin1Char(' ')), list, true, false);
          });
  model_.schedules().refresh();
}

bool DruckMitFormRunner::wentWithItsPage(const QString& key) const {
  const SupplementSelection rule = printVariants().supplementSelection;
  return std::any_of(pagesOut_.begin(), pagesOut_.end(), [&](const std::pair<QString, QString>& page) {
    return SupplementSheetSelected(key, page.first, page.second, rule);
  });
}

// After the single-sided A4 pass the schedules went out behind their pages; a marked schedule
// whose page was not printed goes out now, so that none is stamped without being printed.
void DruckMitFormRunner::PrintMarkedSchedulesIfDue() {
  if (printVariants().schedulesWithForms && forms::printRun().gSimplexRun) {
    if (!cancelled()) PrintMarkedSchedules(false, false, true);
    return;
  }
  PrintMarkedSchedules(false, false);
}

void DruckMitFormRunner::DruckListeLeeren() {
  if (printVariants().restartSchedulePages) forms::printRun().gSchedulePageNo = 0;
  PrintMarkedSchedulesIfDue();
}

void DruckMitFormRunner::PrintTaxCalculation() {
  UnloadBerichtForm();
  auto& list = model_.schedules().rows();
  if (list.empty()) return;
  PrintScheduleRow& last = list.back();
  if (last.key != QLatin1String("STB") || !last.mark) return;
  if (pdf_) PdfPrinterInit();
  std::optional<BerechnungsFenster> window;
  BerechnungsFormular(window);
  // Only a calculation that went out is stamped.
  if (window && BerechnungDrucken(*window, true)) {
    StampPrinted([this, &last] {
      clients::MarkFormState(QStringLiteral("STB"), QStringLiteral("G"));
      last.stateText = text("Gedruckt");
      last.date = today_;
    });
  }
  model_.schedules().refresh();
  if (pdf_) platform::dialogs().progressNext(QString());
}

void DruckMitFormRunner::closingSteps() {
  step("PrintMarkedSchedules", [&] { DruckListeLeeren(); });
  step("PrintTaxCalculation", [&] { PrintTaxCalculation(); });
  if (view_.SetPrintingState) view_.SetPrintingState(false);
  platform::dialogs().setBusy(false);
  if (pdf_) {
    step("MergePdfParts", [] {
      QFile::remove(PdfJoinedFile());
      MergePdfParts();
    });
    platform::dialogs().progressUnload();
    step("PdfPrinterEnd", [&] {
      PdfPrinterEnd(model_.options().pdfShow, model_.options().pdfFile, model_.options().pdfPrint, QString());
    });
  }
  // A PDF run stamps its pages when the file is delivered: the list shows them now.
  model_.grid().refresh();
  forms::printRun().gPageCaptionSet = false;
  reportUnprinted();
}

void DruckMitFormRunner::reportUnprinted() {
  if (unprinted_.empty() || cancelled()) return;
  QStringList pages;
  for (const auto& [i, page] : unprinted_)
    pages << CellText(row(i)[kFormCaption]).trimmed() + QStringLiteral(", ") + text("Seite") + QLatin1Char(' ') + QChar(u'A' + page);
  platform::dialogs().msgBoxVLM(text("msgSeitenNichtGedruckt") + QStringLiteral("\n\n") + pages.join(QStringLiteral("\n")), 48, QString());
}

void RunDruckMitForm(DruckMitFormModel& model, const DruckMitFormView& view) { DruckMitFormRunner(model, view).run(); }

void CancelDruckMitForm(DruckMitFormModel& model) { model.runState().cancelRequested = true; }

}  // namespace printing
