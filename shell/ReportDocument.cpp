/*
 * Prints or previews a list by turning it into HTML, laying that out with QTextDocument and
 * painting it page by page. The list goes through an exchangeable window object: callers reach it
 * through reportWindow, and setReportWindow puts another one in its place. Paper size and copies
 * are settings of one shared printer that lives on between lists, so setPaper has to run before
 * print.
 */
#include "shell/ReportDocument.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

namespace shell {

QPrinter& reportPrinter() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

namespace {

std::unique_ptr<ReportWindow>& installed() {
  static auto window = std::make_unique<ReportWindow>();
  return window;
}

// Lays the document out page by page with the page number at the bottom right.
void paint(const ReportDocument& document, QPrinter& target) {
  QTextDocument text;
  text.setHtml(ReportHtml(document));
  const QRectF page = target.pageRect(QPrinter::DevicePixel);
  // 0.4 inch in device pixels, 240 at 600 dpi; the strip is taken off the text page so that no
  // text runs into the page number.
  const double footer = target.logicalDpiY() * 0.4;
  text.setPageSize(QSizeF(page.width(), page.height() - footer));
  QPainter painter(&target);
  const int pages = text.pageCount();
  for (int n = 0; n < pages; ++n) {
    // The painter already starts on a first page; a call for n = 0 would leave that one blank.
    if (n > 0) target.newPage();
    painter.save();
    // With a page height of 1000 and a footer of 40, the second page (n = 1) shows the text from
    // 960 to 1920, moved up by 960. The restore below undoes the shift, since the page number is
    // placed in page coordinates.
    painter.translate(0, -n * (page.height() - footer));
    text.drawContents(&painter, QRectF(0, n * (page.height() - footer), page.width(), page.height() - footer));
    painter.restore();
    painter.drawText(QRectF(0, page.height() - footer, page.width(), footer), Qt::AlignRight | Qt::AlignVCenter,
                     document.footerPrefix + QString::number(n + 1));
  }
}

}  // namespace

bool ReportWindow::setPaper(bool a3) {
  return reportPrinter().setPageSize(QPageSize(a3 ? QPageSize::A3 : QPageSize::A4));
}

std::optional<QString> ReportWindow::print(const ReportDocument& document, bool preview) {
  QPrinter& target = reportPrinter();
  target.setCopyCount(document.copies);
  if (preview) {
    QPrintPreviewDialog dialog(&target);
    // exec blocks until the dialog is closed, so the reference to the document stays valid while
    // pages are requested.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&document](QPrinter* p) { paint(document, *p); });
    dialog.exec();
    return std::nullopt;
  }
  if (!target.isValid()) return QStringLiteral("No printer is available.");
  paint(document, target);
  if (target.printerState() == QPrinter::Error) return QStringLiteral("The printer reported an error.");
  return std::nullopt;
}

int ReportWindow::frmSeiteEinrichten(const QString&) { return 1; }
std::int16_t ReportWindow::GetCopies() { return 1; }
QString ReportWindow::GetPaperBin0() { return {}; }

ReportWindow& reportWindow() { return *installed(); }

std::unique_ptr<ReportWindow> setReportWindow(std::unique_ptr<ReportWindow> window) {
  auto previous = std::move(installed());
  // The slot is filled again at once, because reportWindow dereferences it without a check.
  installed() = window ? std::move(window) : std::make_unique<ReportWindow>();
  return previous;
}

QString ReportHtml(const ReportDocument& document) {
  QString html = QStringLiteral("<html><body>");
  for (const QString& line : document.header)
    html += QStringLiteral("<p>") + (line.isEmpty() ? QStringLiteral("&nbsp;") : line.toHtmlEscaped()) + QStringLiteral("</p>");
  if (!document.rows.isEmpty()) {
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">");
    double total = 0;
    for (double w : document.columnWidths) total += w;
    for (const QStringList& row : document.rows) {
      html += QStringLiteral("<tr>");
      for (qsizetype c = 0; c < row.size(); ++c) {
        // Widths of 2, 1 and 1 give 50.0, 25.0 and 25.0 percent; a column without a width, or a
        // total of 0, gives 0.
        const double share = total > 0 && c < document.columnWidths.size() ? 100.0 * document.columnWidths[c] / total : 0;
        const bool right = c < document.columnAlignments.size() && (document.columnAlignments[c] & Qt::AlignRight);
        // The cell text goes in last, so a %1 inside it is not taken for a placeholder.
        html += QStringLiteral("<td width=\"%1%\" align=\"%2\">%3</td>")
                    .arg(share, 0, 'f', 1)
                    .arg(right ? QStringLiteral("right") : QStringLiteral("left"))
                    .arg(row[c].toHtmlEscaped());
      }
      html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
  }
  return html + QStringLiteral("</body></html>");
}

}  // namespace shell
