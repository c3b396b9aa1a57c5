#include "office/FAKTURA.h"

#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Projekt.h"
#include "core/RtfReader.h"
#include "core/SendMail.h"
#include "core/Texts.h"
#include "office/EditorPageSettings.h"
#include "office/EditorTemplates.h"
#include "office/InvoiceLayout.h"
#include "office/LetterPlaceholders.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"

#include <QLabel>
#include <QLineEdit>

namespace office {
namespace {

constexpr int kCritical = 16;
// The table border of the positions: a line under the heading row, none between positions.
constexpr std::int16_t kPositionsBorder = 10;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

void fehler(const QString& message) { platform::dialogs().msgBoxVLM(message, kCritical, QString()); }

// The RTF of the head (mode 8) or foot (mode 9) template; empty when it is missing or cannot
// be read, which is told as the letter editor tells it.
QString templateText(std::int16_t mode) {
  shell::commandState().gTemplateKind = mode;
  const std::vector<LoadedTemplate> loaded = LoadEditorTemplates(mode);
  if (loaded.empty()) return {};
  const LoadedTemplate& t = loaded.front();
  switch (t.state) {
    case LoadedTemplate::State::Missing:
      platform::dialogs().msgBoxVLM(text("msgVorlageNeu") + QLatin1Char('\n') + t.path, 0, core::gProjekt().Caption);
      return {};
    case LoadedTemplate::State::Unreadable:
      platform::dialogs().msgBoxVLM(t.error + QLatin1Char('\n') + t.path, kCritical, core::gProjekt().Caption);
      return {};
    default:
      return platform::win1252::decode(t.rtf);
  }
}

// The plain text of a filled template for the e-mail, line breaks as CR LF.
QString plainOf(const QString& rtf) {
  if (rtf.isEmpty()) return {};
  const QByteArray bytes = platform::win1252::encode(rtf).value_or(rtf.toLatin1());
  QString plain = core::ReadRtf(bytes).plainText();
  while (plain.endsWith(QLatin1Char('\n'))) plain.chop(1);
  return plain.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

}  // namespace

void FAKTURA::PrintFaktura(bool vorschau, bool blnEmail) {
  takeFields();
  QString error;
  printing::BerichtForm* report = printing::LoadBerichtForm(&error);
  if (!report) {
    fehler(error);
    return;
  }
  printing::ReportDocument& doc = report->VSPrinter1();
  report->strAufForm.clear();
  doc.Copies = printing::GetCopies();
  report->SetPaperbin1(printing::GetPaperBin0());

  // The page settings of the invoice, with the old left margin taken over once.
  shell::commandState().gTemplateKind = 10;
  EinstellungLesen(10, *report);
  leftMargin_ = doc.setup.marginLeft;

  const int returnId = core::feldText(QStringLiteral("SteuerPfVlID")).toInt();
  const LetterSteps steps = InvoiceSteps(invoice_.date, invoice_.number);
  QString head = templateText(8);
  QString foot = templateText(9);
  try {
    if (!head.isEmpty()) FillLetterPlaceholders(head, returnId, steps);
    if (!foot.isEmpty()) FillLetterPlaceholders(foot, returnId, steps);
  } catch (const core::Error& failure) {
    fehler(failure.description());
    return;
  }

  doc.StartDoc();
  // The page header is the head template's, the page footer the foot template's; each takes
  // the other template's where its own has none.
  const LetterPageTexts headPage = LetterHeaderFooter(head);
  const LetterPageTexts footPage = LetterHeaderFooter(foot);
  doc.Header = headPage.header.isEmpty() ? footPage.header : headPage.header;
  doc.Footer = footPage.footer.isEmpty() ? headPage.footer : footPage.footer;
  doc.RichHeaderFooter = false;
  if (!head.isEmpty()) doc.Paragraph(head);
  doc.Paragraph(QString());

  const QString fontName = fontName_->text();
  const double fontSize = std::max(1.0, fontSize_->text().toDouble());
  doc.TableBorder = kPositionsBorder;
  doc.font = printing::ReportFont{fontName, fontSize, true, false};
  doc.StartTable(InvoiceTableFormat(leftMargin_), invoice_.printHeading ? InvoiceHeadings() : QStringList());
  doc.SetTableHeaderBold(true);
  doc.font.bold = bold_;
  doc.font.italic = italic_;
  for (int row = 0; row <= LastPrintedRow(invoice_); ++row) {
    QStringList cells;
    for (int c = colBezeichnung; c <= colBetrag; ++c) cells << invoice_.cell(row, c);
    doc.AddTableRow(cells);
    // Each position is followed by a gap of half a line.
    doc.font.size = fontSize / 2;
    doc.AddTableRow({});
    doc.font.size = fontSize;
  }
  doc.EndTable();

  doc.TableBorder = 0;
  if (PrintsVatLine(invoice_)) {
    doc.StartTable(InvoiceTotalsFormat(leftMargin_), {});
    doc.AddTableRow({VatLineLabel(invoice_), invoice_.vatAmount});
    doc.EndTable();
    doc.Paragraph(QString());
  }
  doc.StartTable(InvoiceTotalsFormat(leftMargin_), {});
  doc.font.bold = true;
  doc.font.italic = false;
  doc.AddTableRow({invoice_.cells[kTotalTextCell], invoice_.cells[kTotalCell]});
  doc.EndTable();
  doc.font.bold = false;
  doc.font.italic = false;

  if (!foot.isEmpty()) doc.Paragraph(foot);
  doc.EndDoc();

  if (blnEmail) {
    platform::MailMessage message;
    message.subject = text("Faktura");
    message.body = InvoiceMailBody(plainOf(head), InvoiceMailPositions(invoice_), plainOf(foot));
    const QString address = core::feldText(QStringLiteral("EmailSt")).trimmed();
    if (!address.isEmpty()) message.recipients.push_back({address, address});
    // A cancel in the mail program ends quietly; a mail program that does not answer has
    // been asked about already.
    (void)core::SendMail(message);
    return;
  }
  if (vorschau) {
    report->ShowPreview();
    return;
  }
  if (const auto failed = report->PrintDoc(); failed && !failed->isEmpty()) fehler(*failed);
}

}  // namespace office
