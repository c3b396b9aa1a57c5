/*
 * Turns a list of return ids into one printed or previewed document, with a page break between the
 * letters. Both PrintEmpfangsBriefe overloads collect ids and hand them to EmpfangsBriefeDrucken,
 * which loads the template, fills a copy of it per id and writes the result into the report's
 * document. The document must be closed with EndDoc before it is shown or printed. While this
 * runs, the shared gTemplateKind is 3.
 */
#include "office/EmpfangsBriefe.h"

#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "office/EditorPageSettings.h"
#include "office/EditorTemplates.h"
#include "office/FristPlatzhalter.h"
#include "office/FristenGrid.h"
#include "office/FristenSpalten.h"
#include "office/frmBlaetternFristen.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"

#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace office {
namespace {

constexpr int kCritical = 16;

void fehler(const QString& message) { platform::dialogs().msgBoxVLM(message, kCritical, core::gProjekt().Caption); }

}  // namespace

bool EmpfangsBriefeDrucken(const std::vector<std::int32_t>& returnIds, bool preview, int copies) {
  auto& state = shell::commandState();
  state.gTemplateKind = 3;
  // Resets the shared template kind to -1 on all ways out, early returns and exceptions included;
  // a value set before the call is not restored.
  struct Ende {
    ~Ende() { shell::commandState().gTemplateKind = -1; }
  } ende;
  const std::vector<LoadedTemplate> vorlagen = LoadEditorTemplates(3);
  if (vorlagen.empty() || !vorlagen.front().read()) {
    fehler(core::GetSprachText(QStringLiteral("msgVorlageUngueltig")) + QLatin1Char(' ') +
           (vorlagen.empty() ? QString() : vorlagen.front().path));
    return false;
  }
  QString error;
  printing::BerichtForm* report = printing::LoadBerichtForm(&error);
  if (!report) {
    fehler(error);
    return false;
  }
  printing::ReportDocument& doc = report->VSPrinter1();
  EinstellungLesen(3, *report);
  doc.Copies = printing::GetCopies();
  report->SetPaperbin1(printing::GetPaperBin0());
  doc.Copies = static_cast<std::int16_t>(std::max(1, copies));
  doc.StartDoc();
  doc.font.size = 11;
  doc.Header.clear();
  doc.Footer.clear();
  const QString rtf = platform::win1252::decode(vorlagen.front().rtf);
  try {
    // The columns depend on the template alone, so they are worked out once and reused for all
    // letters.
    const FristBriefSpalten spalten = FristBriefSpaltenFuer({rtf});
    for (std::size_t i = 0; i < returnIds.size(); ++i) {
      // A fresh copy per return, because filling replaces the placeholders in the text.
      QString brief = rtf;
      EmpfangsBriefPlatzhalter(brief, LeseFristBriefZeilen(returnIds[i], 0, spalten));
      // Breaking before a letter rather than after it leaves no empty last page: three returns
      // give two breaks.
      if (i > 0) doc.NewPage();
      // The template's own header and footer, filled as its text, are the page's.
      TakeLetterHeaderFooter(doc, brief);
      doc.Paragraph(brief);
    }
  } catch (const core::Error& failure) {
    doc.EndDoc();
    fehler(failure.description());
    return false;
  }
  doc.EndDoc();
  if (preview) {
    report->ShowPreview();
    return true;
  }
  if (const auto failed = report->PrintDoc()) {
    // A failure with empty text still returns false, but shows no message.
    if (!failed->isEmpty()) fehler(*failed);
    return false;
  }
  return true;
}

void PrintEmpfangsBriefe(bool fuerOffeneErklaerung) {
  if (!fuerOffeneErklaerung) return;
  // Text that is not a number becomes 0 and prints nothing.
  const int id = core::feldText(QStringLiteral("SteuerPfVlID")).toInt();
  if (id > 0) EmpfangsBriefeDrucken({id}, true, 1);
}

void PrintEmpfangsBriefe(frmBlaetternFristen& browser) {
  bool ok = false;
  const int copies = browser.txtNrOfCopies().text().trimmed().toInt(&ok);
  if (!ok) {
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Anzahl Kopien")) + QStringLiteral(": ") +
                                      core::GetSprachText(QStringLiteral("msgGanzeZahl")),
                                  0, core::gProjekt().Caption);
    return;
  }
  std::vector<std::int32_t> ids;
  const FristenGrid& grid = browser.grid();
  // A marked row that is currently hidden gets no letter.
  for (int r = 0; r < grid.rowCount(); ++r)
    if (!grid.isHidden(r) && grid.isMarked(r)) ids.push_back(grid.cell(r, spalte::ReturnId).toInt());
  EmpfangsBriefeDrucken(ids, browser.optShow().isChecked(), copies);
}

}  // namespace office
