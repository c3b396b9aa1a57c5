/*
 * Shows the notice that PDF output is built in, either on request or when the printer list lacks
 * the PDF printer's name; a start-up call that finds the name returns silently.
 */
#include "printing/StartAdminTool.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/PdfPrinter.h"
#include "printing/Printers.h"

#include <algorithm>

namespace printing {

void StartAdminTool(bool interactive) {
  const std::vector<QString>& names = printerState().gPrinterNames;
  const bool installed = std::find(names.begin(), names.end(), platform::kPdfPrinterName) != names.end();
  if (installed && !interactive) return;
  constexpr int kInformation = 64;
  platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgPdfEingebaut")), kInformation, core::gProjekt().Caption);
}

}  // namespace printing
