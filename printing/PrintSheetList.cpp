/*
 * Lays out the supplementary-sheet list as a table in the report window and prints or previews it.
 * Each pass loads the report, checks the paper, lets the user set up the page, builds the document
 * and unloads the report again. Printing, cancelling or a failure ends the loop, while a closed
 * preview leads back to the page setup.
 */
#include "printing/PrintSheetList.h"

#include "core/Projekt.h"
#include "core/RtfReader.h"
#include "platform/Printer.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "printing/frmSeiteEinrichten.h"

#include <QMainWindow>

#include <numeric>

namespace printing {
namespace {

// Each paragraph is escaped, so braces and backslashes in user text are not read as RTF commands.
QString richHeader(const QStringList& paragraphs) {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\fs20 ";
  for (qsizetype i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) rtf += "\\par ";
    rtf += core::RtfEscape(paragraphs[i]);
  }
  return QString::fromLatin1(rtf + "}");
}

// Shares the printable width out in proportion: widths 100, 100, 200, 100 on 10000 twips give
// 2000, 2000, 4000, 2000. Columns past the fourth reuse its mark, and a zero sum gives zero widths
// instead of a division by zero.
QString columnFormat(const QList<int>& widths, double printable) {
  const double sum = std::accumulate(widths.begin(), widths.end(), 0.0);
  const char* marks[] = {"*<", "*<", "_>", ">_"};
  QStringList columns;
  for (qsizetype i = 0; i < widths.size(); ++i) {
    const auto twips = sum > 0 ? static_cast<long>(widths[i] / sum * printable) : 0L;
    columns << QLatin1String(marks[std::min<qsizetype>(i, 3)]) + QString::number(twips);
  }
  return columns.join(QLatin1Char('|'));
}

}  // namespace

std::optional<shell::SheetPrintFailure> SheetListPrinting::PrintSheetList(const shell::SheetList& list, const QString& typ) {
  for (;;) {
    QString error;
    BerichtForm* report = LoadBerichtForm(&error);
    if (!report) return shell::SheetPrintFailure{false, error};
    ReportDocument& doc = report->VSPrinter1();
    const std::int16_t paper = list.a3 ? platform::PaperA3 : platform::PaperA4;
    if (!platform::currentPrinter().hasPaper(paper)) {
      UnloadBerichtForm();
      // The true flag with no text tells the caller that the paper size is missing, as opposed to
      // a report or print error.
      return shell::SheetPrintFailure{true, QString()};
    }
    doc.setup.paperSize = paper;
    report->strAufForm.clear();
    doc.Copies = GetCopies();
    report->SetPaperbin1(GetPaperBin0());

    // With FD set no dialog is shown, so the list goes straight to the printer.
    std::int16_t mode = 1;
    {
      // The block destroys the dialog, which was given the report, before the report can be
      // unloaded.
      frmSeiteEinrichten setup(*report, core::gProjekt().hwnd.data());
      setup.Typ = typ;
      setup.Form_Load();
      if (!core::gProjekt().FD) {
        setup.exec();
        mode = setup.Response;
      }
    }
    if (mode != 1 && mode != 2) {
      UnloadBerichtForm();
      return std::nullopt;
    }

    doc.StartDoc();
    doc.Header = richHeader(list.header);
    doc.Footer = list.footer;
    const ReportPageSetup& s = doc.setup;
    // The cells go in one by one: a "|" the user typed stays in its cell.
    const std::vector<QStringList> rows(list.rows.begin(), list.rows.end());
    // The width is taken after the dialog has closed, from the setup as it stands then.
    doc.AddTable(columnFormat(list.columnWidths, s.paperTwips().width() - s.marginLeft - s.marginRight), QStringList(), rows);
    doc.EndDoc();
    if (mode == 1) {
      const std::optional<QString> failure = report->PrintDoc();
      UnloadBerichtForm();
      if (failure) return shell::SheetPrintFailure{false, *failure};
      return std::nullopt;
    }
    report->ShowPreview();
    UnloadBerichtForm();
  }
}

}  // namespace printing
