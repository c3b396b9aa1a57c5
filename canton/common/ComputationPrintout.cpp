/*
 * Lays out a tax computation in the shared report window and prints or previews it. The path is
 * open, then the head, captions and totals from top to bottom, then finish, which unloads the
 * window; the object only points to the report and must not be used after that. Font size and bold
 * are state of the document and last until changed, so the order of calls decides how a row looks.
 */
#include "canton/common/ComputationPrintout.h"

#include <exception>

#include "canton/common/frmBerechnung.h"
#include "core/Error.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/PdfPrinter.h"
#include "platform/Printer.h"
#include "printing/BerichtForm.h"
#include "printing/PdfOutput.h"
#include "printing/Printers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace canton {
namespace {

constexpr int kCritical = 16;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

}  // namespace

// The numbers in each format add up to 10000, for kRow 4000 + 4 × 1500, so the tables are equally
// wide. The bars in a row's cells have to follow the columns of the format it is printed with.
const QString ComputationPrintout::kTitle = QStringLiteral("+8000|+>2000");
const QString ComputationPrintout::kAddress = QStringLiteral("+5000|+5000");
const QString ComputationPrintout::kCaptions = QStringLiteral("+4000|>+3000|>+3000");
const QString ComputationPrintout::kRow = QStringLiteral("+4000|>+1500|>+1500|>+1500|>+1500");
const QString ComputationPrintout::kWideRow = QStringLiteral("+5500|>+1500|>+1500|>+1500");

std::optional<ComputationPrintout> ComputationPrintout::open(const Margins& margins) {
  QString error;
  printing::BerichtForm* report = printing::LoadBerichtForm(&error);
  if (!report) {
    platform::dialogs().msgBoxVLM(error, kCritical, core::gProjekt().Caption);
    return std::nullopt;
  }
  printing::ReportDocument& doc = report->VSPrinter1();
  // All page settings are made before StartDoc, so the document begins with them.
  doc.Copies = printing::GetCopies();
  report->SetPaperbin1(printing::GetPaperBin0());
  doc.setup.orientation = printing::ReportOrientation::Portrait;
  doc.setup.marginLeft = margins.left;
  // A top or right margin that is not given leaves the report's own setting in place.
  if (margins.top) doc.setup.marginTop = *margins.top;
  if (margins.right) doc.setup.marginRight = *margins.right;
  doc.Header.clear();
  doc.Footer = text("Provisorische Rechnung unter Vorbehalt");
  // The header is empty, but its font still matters because the footer uses it.
  doc.headerFont = printing::ReportFont{QStringLiteral("Arial"), 8, false, false};
  doc.FooterUsesHeaderFont = true;
  // Size 14 is for the title row; PrintComputationHead goes down to 11 and then to 10 for the
  // rest.
  doc.font = printing::ReportFont{QStringLiteral("MS SansSerif"), 14, false, false};
  doc.StartDoc();
  return ComputationPrintout(*report, doc);
}

void ComputationPrintout::row(const QString& format, const QString& cells) { doc_->AddTable(format, QString(), QStringList{cells}); }

void ComputationPrintout::blank(int lines) {
  for (int i = 0; i < lines; ++i) doc_->Paragraph(QString());
}

void ComputationPrintout::bold(bool on) { doc_->font.bold = on; }

// Each return in here unloads the report window first, the cancelled file dialog included. A
// preview and a cancel give false just as a failed print does, so false alone is no sign of an
// error.
bool ComputationPrintout::finish(bool printOnly) {
  doc_->EndDoc();
  bool printed = false;
  if (printOnly) {
    // To the PDF printer outside a print run the file is asked for first, with a proposed
    // name; a cancel of that dialog prints nothing and is no failure.
    if (platform::currentPrinter().DeviceName() == platform::kPdfPrinterName && platform::pendingPdfFile().isEmpty() &&
        !platform::pdfRunDocumentOpen()) {
      const QString target = printing::AskPdfTarget(printing::ProposedComputationPdfName());
      if (target.isEmpty()) {
        printing::UnloadBerichtForm();
        return false;
      }
      platform::setPendingPdfFile(target);
    }
    const std::optional<QString> failure = report_->PrintDoc();
    // A file asked for but not taken (a printer that failed before it began) is not left for
    // the next document.
    platform::setPendingPdfFile(QString());
    // PrintDoc gives nothing on success and a text on failure; an empty text still counts as a
    // failure but brings up no message.
    printed = !failure;
    if (failure && !failure->isEmpty()) platform::dialogs().msgBoxVLM(*failure, kCritical, QStringLiteral("Printer-Error"));
  } else {
    report_->ShowPreview();
  }
  printing::UnloadBerichtForm();
  return printed;
}

bool printShowingErrors(const std::function<bool()>& print) {
  // Only exceptions derived from std::exception end in the message box; others pass on to the
  // caller.
  try {
    return print();
  } catch (const std::exception&) {
    platform::dialogs().msgBoxVLM(QStringLiteral("Error while printing report!"), kCritical, QStringLiteral("Printer-Error"));
    return false;
  }
}

bool positiveAmount(const QString& shown) {
  try {
    // The apostrophes that group the thousands have to go before the conversion: "1'250.00" is
    // read as "1250.00".
    return core::numericValue(QString(shown).remove(QLatin1Char('\''))) > 0;
  } catch (const core::Error&) {
    return false;
  }
}

void PrintCompanyHead(ComputationPrintout& out, const frmBerechnung& w, const ComputationHeadLayout& layout) {
  PrintComputationHead(out, w,
                       w.SSCheck1->isChecked() ? QStringLiteral("Holding-, Domizil- und Verwaltungsgesellschaften")
                                               : QStringLiteral("Kapitalgesellschaften und Genossenschaften"),
                       layout);
  PrintColumnCaptions(out, w, layout.blanksAfterCaptions);
}

void PrintComputationHead(ComputationPrintout& out, const frmBerechnung& w, const QString& art,
                          const ComputationHeadLayout& layout) {
  const core::Projekt& p = core::gProjekt();
  const QChar bar = QLatin1Char('|');
  printing::ReportDocument& doc = out.doc();
  // The text is a button caption, so its ampersand is taken out for print. The title names the
  // year before the project's: project year 2021 prints 2020.
  out.row(ComputationPrintout::kTitle, core::PullAmpersand(text("btnSteuerberechnung")) + QStringLiteral("  ") +
                                           QString::number(p.Year() - 1) + bar + text("Kanton") + QLatin1Char(' ') + p.Kanton());
  doc.font.size = 11;
  out.blank(layout.blanksBeforeArt);
  out.row(ComputationPrintout::kTitle, art);
  doc.font.size = 10;
  out.bold(false);
  out.blank(layout.blanksBeforeAddress);
  // The representative's five lines are not consecutive: boxes 6 to 9, then box 1. Their order
  // matters for the pairs below, where entry i stands beside client box 10 + i, so box 1 comes
  // beside box 14.
  const std::size_t representative[] = {6, 7, 8, 9, 1};
  if (layout.addressPairs) {
    for (std::size_t i = 0; i < std::size(representative); ++i)
      out.row(layout.addressFormat, w.txt[representative[i]]->text() + bar + w.txt[10 + i]->text());
  } else {
    for (const std::size_t i : representative) out.row(layout.addressFormat, w.txt[i]->text());
    out.blank(2);
    // The leading bar leaves the first column empty and moves the client's line into the second.
    for (std::size_t i = 10; i <= 14; ++i) out.row(layout.addressFormat, bar + w.txt[i]->text());
  }
  out.bold(true);
  out.blank(layout.blanksBeforeDays);
  out.bold(false);
  out.row(ComputationPrintout::kTitle, text("Steuerpflicht") + QStringLiteral(": ") + w.txt[0]->text() + QLatin1Char(' ') + text("Tage"));
  out.blank(2);
}

void PrintColumnCaptions(ComputationPrintout& out, const frmBerechnung& w, int blanksAfter) {
  const QChar bar = QLatin1Char('|');
  out.bold(true);
  // The captions line up with the amounts of kRow: the first caption column ends at 4000 + 3000 =
  // 7000, as does kRow's third column, and the second ends at 10000 like its fifth. The totals
  // therefore leave the second and fourth columns empty.
  out.row(ComputationPrintout::kCaptions, bar + w.Label1[2]->text() + bar + w.Label1[3]->text());
  out.blank(blanksAfter);
  out.bold(false);
}

void PrintCompanyTotals(ComputationPrintout& out, const frmBerechnung& w, const std::function<void()>& beforeBurdens) {
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QString& f = ComputationPrintout::kRow;
  out.blank(1);
  out.bold(true);
  out.row(f, label(8) + QStringLiteral("||") + vr(4) + QStringLiteral("|||"));
  out.blank(1);
  out.bold(false);
  // Label i belongs to result i - 4, so labels 9 to 11 go with VR(5) to VR(7); the same offset
  // holds for label 8 above and label 12 in PrintBurdens.
  for (const std::size_t i : {9, 10, 11}) out.row(f, label(i) + QStringLiteral("||") + vr(i - 4) + QStringLiteral("|||"));
  out.blank(1);
  // Bold is off here, and an empty function is skipped. The rows it prints need their own closing
  // blank line, since none is added before the burdens.
  if (beforeBurdens) beforeBurdens();
  PrintBurdens(out, w);
}

void PrintBurdens(ComputationPrintout& out, const frmBerechnung& w) {
  const QChar bar = QLatin1Char('|');
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QString& f = ComputationPrintout::kRow;
  // Bold is not switched off again at the end, so a row added after the burdens comes out bold
  // unless the caller resets it.
  out.bold(true);
  // VR(8) lands in the third column under the state caption, VR(9) in the fifth under the federal
  // one.
  out.row(f, label(12) + QStringLiteral("||") + vr(8) + QStringLiteral("||") + vr(9) + bar);
  out.blank(1);
  // The federal burden appears a second time, now in the third column, so that it stands in line
  // with the total below it.
  out.row(f, text("Steuerbelastung Bund") + QStringLiteral("||") + vr(9) + QStringLiteral("|||"));
  out.blank(1);
  out.row(f, label(13) + QStringLiteral("||") + vr(10) + QStringLiteral("|||"));
}

}  // namespace canton
