#include "platform/Dialogs.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/Printer.h"
#include "printing/DruckMitFormCantons.h"
#include "printing/DruckMitFormRunner.h"
#include "printing/PageStates.h"
#include "printing/PdfOutput.h"
#include "printing/PrintDialogModel.h"
#include "printing/PrintFormPage.h"
#include "printing/PrintList.h"
#include "printing/PrintVariants.h"
#include "printing/Printers.h"
#include "schedules/SchedulePrinting.h"

#include <QCoreApplication>

#include <algorithm>

namespace printing {
namespace {

QString twoLines(const char* first, const char* second) {
  return QString::fromUtf8(first) + QStringLiteral("\r\n") + QString::fromUtf8(second);
}

void tell(const QString& message) { platform::dialogs().msgBoxVLM(message, 0, QString()); }

}  // namespace

QString NoA3FormsMessage() {
  switch (core::gProjekt().Sprachwahl) {
    case 1:
      return twoLines("Es wurden keine A3-Formulare ausgewählt. Wählen Sie nun Drucker und Papierzufuhr",
                      "für die zu druckenden A4-Formulare!");
    case 2:
      return twoLines("Acun formulaire A3 n'a été choisi. Choisissez l'imprimante ou l'arrivée",
                      "du papier pour les formulaires A4 à imprimer!");
    case 3:
      return twoLines("Non è stato scelto nessun modulo A3. Scelga la stampante per A4 o",
                      "cambi l'afflusso della carta per stampare i moduli A4!");
    default:
      return {};
  }
}

QString ChangeToA4Message() {
  switch (core::gProjekt().Sprachwahl) {
    case 1:
      return twoLines("Warten Sie den Druck ab und wählen Sie den A4-Drucker oder eine andere Papierquelle,",
                      "damit die A4-Formulare gedruckt werden können!");
    case 2:
      return QStringLiteral("Attendez a fin d'impression et choisissez l'imprimante A4 ou changez la source du papier!");
    case 3:
      return twoLines("Attenda la stampa e scelga la stampante A4 o cambi la sorgente della",
                      "carta, in modo che potranno essere stampati i moduli A4!");
    default:
      return {};
  }
}

void DruckMitFormRunner::printPage(int i, int page) {
  forms::PrintRun& g = forms::printRun();
  bool done = false;
  step("PrintFormPage", [&] {
    if (group(i) == QLatin1String("IAS")) {
      g.gPageCaption = CellText(row(i)[kPageCaption]).trimmed();
      g.gPageCaptionSet = true;
    }
    DruckMitFormRunState& state = model_.runState();
    bool noProgress = false;
    const bool printed = PrintFormPage(pageName(i, page), true, core::gProjekt().ShowDRInit, sideToggle_, state.lastPagePortrait,
                                       state.a3, noProgress);
    // Only a page that went to the printer is stamped; a refused one keeps its state.
    if (printed) {
      const QString pageKey = pageName(i, page).remove(QLatin1Char(' '));
      pagesOut_.emplace_back(pageKey, PrintFormKey(pageKey).trimmed());
      StampPrinted([this, i, page] {
        model_.runState().printed.insert({i, page});
        row(i)[kStateText] = model_.strEintrag();
        row(i)[kStateDate] = today_;
        WriteFormState(group(i), QString(QChar(u'A' + page)), QStringLiteral("G ") + today_);
      });
    }
    done = printed;
  });
  const std::pair<int, int> key{i, page};
  if (!done && marked(i, page) && std::find(unprinted_.begin(), unprinted_.end(), key) == unprinted_.end())
    unprinted_.push_back(key);
  yieldToWindow();
}

void DruckMitFormRunner::yieldToWindow() {
  model_.grid().refresh();
  QCoreApplication::processEvents();
}

bool DruckMitFormRunner::cancelled() const { return model_.runState().cancelRequested; }

void DruckMitFormRunner::bin0() {
  if (!pdf_) step("Bin0", [] { SetPaperBin(GetPaperBin0()); });
}

void DruckMitFormRunner::bin2() {
  if (!pdf_) step("Bin2", [] { SetPaperBin(GetPaperBin2()); });
}

void DruckMitFormRunner::jobEnd() {
  step("EndDoc", [] {
    platform::Printer& printer = platform::currentPrinter();
    printer.EndDoc();
    printer.setCopies(GetCopies());
  });
  bin0();
}

// A blank page as a job of its own: the job still open is ended, one blank is printed and
// its job ended, once for each further barcode sheet of the barcode row as well.
void DruckMitFormRunner::blankPage(int i) {
  const int count = group(i) == QLatin1String("BCA") && barcodePages_ > 1 ? barcodePages_ : 1;
  for (int n = 0; n < count; ++n) {
    step("Blank page", [&] {
      platform::Printer& printer = platform::currentPrinter();
      printer.EndDoc();
      if (pdf_) {
        PdfPrinterInit();
      } else {
        printer.setCopies(GetCopies());
        SetPaperBin(GetPaperBin0());
      }
      printer.Print(QStringLiteral(" "));
      printer.EndDoc();
    });
  }
  if (!pdf_) {
    step("Copies", [] { platform::currentPrinter().setCopies(GetCopies()); });
    bin0();
  }
}

bool DruckMitFormRunner::isA3Form(int i) {
  const QString grp = group(i);
  if (!letters(i).contains(QLatin1String("ABC")) || !marked(i, 0)) return false;
  if (grp == QLatin1String("IAS") || grp == QLatin1String("PGA") || grp == QLatin1String("VSA") || grp == QLatin1String("EPA") ||
      grp == QLatin1String("G2A"))
    return false;
  return !(isCanton("GE") && formKey(i).mid(4, 2) == QLatin1String("TR"));
}

void DruckMitFormRunner::runA4Single() {
  forms::PrintRun& g = forms::printRun();
  g.gSimplexRun = true;
  const bool duplex = g.gA3SheetMode;
  const bool supplements = printVariants().schedulesWithForms;
  const int rows = model_.table().RowCount;
  for (int i = 0; i < rows && !cancelled(); ++i) {
    const QString grp = group(i);
    std::array<bool, 4> marks{};
    for (int j = 0; j < 4; ++j) marks[static_cast<std::size_t>(j)] = marked(i, j);
    for (int j = 0; j < 4 && !cancelled(); ++j) {
      if (!marks[static_cast<std::size_t>(j)]) continue;
      if (!keepsSheetNumber(grp)) ++g.gSheetNo;
      if (j == 0 || !duplex) bin0();
      g.gA3SheetPos = static_cast<std::int16_t>(j);
      // The barcode page raises the sheet number itself for each of its continuation sheets.
      printPage(i, j);
      if (supplements && !duplex)
        step("PrintSupplementSheets",
             [&] { supplementSheets(pageName(i, j).remove(QLatin1Char(' '))); });
    }
    if (supplements && duplex) {
      for (int j = 0; j < 4; ++j)
        if (marks[static_cast<std::size_t>(j)])
          step("PrintSupplementSheets",
               [&] { supplementSheets(pageName(i, j).remove(QLatin1Char(' '))); });
    }
    if (duplex) jobEnd();
  }
}

void DruckMitFormRunner::supplementSheets(const QString& pageKey) {
  schedules::schedulePrinting().PrintSupplementSheets(pageKey, model_.schedules().rows(), false, false);
  model_.schedules().refresh();
}

void DruckMitFormRunner::runA4TwoSided(bool a3Run, const char* turnPrompt) {
  forms::PrintRun& g = forms::printRun();
  const int rows = model_.table().RowCount;
  const bool sideUp = model_.options().printedSideUp;
  auto anyMarked = [&](int a, int b) {
    for (int i = 0; i < rows; ++i) {
      if (a3Run && isA3Form(i)) continue;
      if (marked(i, a) || marked(i, b)) return true;
    }
    return false;
  };
  const bool anyFront = anyMarked(0, 2);
  const bool anyBack = anyMarked(1, 3);
  bool front = true;
  int i = 0;
  int stepDir = 1;
  bool done = rows == 0;
  while (!done && !cancelled()) {
    const QString grp = group(i);
    const bool skip = isSeparateGroup(grp) || (a3Run && isA3Form(i));
    if (!skip) {
      core::gProjekt().OptimalPrint = 0;
      std::array<int, 2> positions = front ? std::array<int, 2>{0, 2} : std::array<int, 2>{1, 3};
      if (!front && sideUp) positions = {3, 1};
      for (int p : positions) {
        if (cancelled()) break;
        if (marked(i, p)) {
          if (!a3Run) g.gSheetNo = sheetNumbers_[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)];
          bin0();
          printPage(i, p);
        } else {
          const int other = front ? p + 1 : p - 1;
          if (other >= 0 && other < 4 && marked(i, other) && (front ? anyFront : anyBack)) blankPage(i);
        }
      }
    }
    if (cancelled()) break;
    if (front && i == lastNumberedRow_) {
      if (!anyBack) break;
      if (anyFront && !pdf_) {
        step("Turn", [] { platform::currentPrinter().EndDoc(); });
        tell(core::GetSprachText(QString::fromUtf8(turnPrompt)));
      }
      front = false;
      if (sideUp) {
        stepDir = -1;
      } else {
        i = 0;
        stepDir = 1;
        continue;
      }
      continue;
    }
    if (!front && ((stepDir > 0 && i == lastNumberedRow_) || (stepDir < 0 && i == 0))) break;
    i += stepDir;
    if (i < 0 || i >= rows) break;
  }
  if (!a3Run) g.gSheetNo = static_cast<std::int16_t>(lastSheet_ + (sideUp ? 1 : 0));
  for (int r = lastNumberedRow_ + 1; r < rows && !cancelled(); ++r) {
    if (!isSeparateGroup(group(r)) || (a3Run && isA3Form(r))) continue;
    for (int j = 0; j < 4 && !cancelled(); ++j) {
      if (!marked(r, j)) continue;
      bin0();
      g.gA3SheetPos = static_cast<std::int16_t>(j);
      printPage(r, j);
    }
  }
}

bool DruckMitFormRunner::printerChange(bool a3PagesPrinted) {
  if (pdf_ || !model_.options().printerChange) return true;
  bool changed = false;
  step("Printer change", [&] {
    tell(a3PagesPrinted ? ChangeToA4Message() : NoA3FormsMessage());
    if (view_.printerSettings) view_.printerSettings();
    SelectPrinter(StandardPrinterName());
    changed = true;
  });
  // After a failure the printer stays as it was and the A4 pages are not sent to it.
  if (!changed) model_.runState().a3 = model_.options().paper == 1;
  return changed;
}

void DruckMitFormRunner::runA3() {
  forms::PrintRun& g = forms::printRun();
  const bool duplex = g.gA3SheetMode;
  const int rows = model_.table().RowCount;
  bool a4Remain = false;
  bool a3Printed = false;
  static constexpr std::array<int, 4> kOrder{3, 0, 1, 2};  // "D", "A", "B", "C"
  for (int i = 0; i < rows && !cancelled(); ++i) {
    if (!isA3Form(i)) {
      a4Remain = true;
      continue;
    }
    bin2();
    sideToggle_ = false;
    for (int j = 0; j < 4 && !cancelled(); ++j) {
      sideToggle_ = !sideToggle_;
      g.gA3SheetPos = static_cast<std::int16_t>(j);
      printPage(i, kOrder[static_cast<std::size_t>(j)]);
      a3Printed = true;
    }
    if (duplex || i == rows - 1) jobEnd();
  }
  sideToggle_ = false;
  if (cancelled() || !a4Remain) return;
  model_.runState().a3 = false;
  if (!printerChange(a3Printed)) return;
  for (int i = 0; i < rows && !cancelled(); ++i) {
    if (isA3Form(i)) continue;
    for (int j = 0; j < 4 && !cancelled(); ++j) {
      if (!marked(i, j)) continue;
      if (j == 0 || !duplex) bin0();
      g.gA3SheetPos = static_cast<std::int16_t>(j);
      printPage(i, j);
    }
    if (duplex || i == rows - 1) jobEnd();
  }
  model_.runState().a3 = model_.options().paper == 1;
}

void DruckMitFormRunner::runA3TwoSided() {
  forms::PrintRun& g = forms::printRun();
  const int rows = model_.table().RowCount;
  const bool sideUp = model_.options().printedSideUp;
  bool a4Remain = false;
  bool a3Printed = false;
  auto side = [&](int i, int firstPos, int firstLetter, int secondLetter) {
    bin2();
    sideToggle_ = false;
    const std::array<std::pair<int, int>, 2> positions{std::pair{firstPos, firstLetter}, std::pair{firstPos + 1, secondLetter}};
    for (const auto& [pos, letter] : positions) {
      if (cancelled()) return;
      sideToggle_ = !sideToggle_;
      // Position 0 and 2 follow the first and third marks, 1 and 3 the second and fourth.
      if (!marked(i, pos)) continue;
      g.gA3SheetPos = static_cast<std::int16_t>(pos);
      printPage(i, letter);
      a3Printed = true;
    }
  };
  for (int i = 0; i < rows && !cancelled(); ++i) {
    if (!isA3Form(i)) {
      a4Remain = true;
      continue;
    }
    side(i, 0, 3, 0);
  }
  jobEnd();
  if (!cancelled()) {
    if (a3Printed && !pdf_) tell(core::GetSprachText(QStringLiteral("Bitte wenden Sie den A3-Formularstapel")));
    for (int n = 0; n < rows && !cancelled(); ++n) {
      const int i = sideUp ? rows - 1 - n : n;
      if (isA3Form(i)) side(i, 2, 1, 2);
    }
    jobEnd();
  }
  sideToggle_ = false;
  model_.runState().a3 = false;
  if (!cancelled() && a4Remain) {
    if (printerChange(a3Printed)) runA4TwoSided(true, "Bitte wenden Sie den A4-Formularstapel");
  }
  jobEnd();
  model_.runState().a3 = model_.options().paper == 1;
}

}  // namespace printing
