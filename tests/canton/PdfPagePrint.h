#pragma once

#include "core/Drucker.h"
#include "forms/Barcodes.h"
#include "forms/Formular.h"
#include "forms/PagePrinting.h"
#include "forms/PrintRun.h"
#include "platform/PdfPrinter.h"
#include "platform/Printer.h"
#include "printing/DRInit.h"
#include "printing/Drucker.h"
#include "printing/PagePrintServices.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace canton_tests {

// The page print onto the PDF printer, wired as a print run wires it.
inline void wirePdfPagePrint() {
  forms::resetPrintRun();
  forms::setPrintServices(std::make_unique<printing::PagePrintServices>());
  platform::setCurrentPrinter(platform::openPdfPrinter());
}

// The page print, the printer and what a print left behind gone again.
inline void unwirePdfPagePrint() {
  printing::resetDRInit();
  core::resetDrucker();
  forms::setPrintServices(nullptr);
  forms::setBarcodeRoutines(nullptr);
  platform::setCurrentPrinter(nullptr);
  forms::resetPrintRun();
}

// The loaded page drawn onto the printer into the PDF file as a print run draws it: scaled to
// the sheet, in the orientation, at the place `where` names.
inline void drawIntoPdf(forms::Formular& window, const QString& file, std::int16_t orientation = 1, std::int32_t where = 2) {
  auto drucker = std::make_unique<printing::Drucker>();
  drucker->WhereToPrint = where;
  drucker->setScaleMode(6);
  drucker->setOrientation(orientation);
  core::setDrucker(std::move(drucker));
  platform::setPendingPdfFile(file);
  window.Draw_Form(QStringLiteral("PRINTER"));
  core::resetDrucker();
}

}  // namespace canton_tests
