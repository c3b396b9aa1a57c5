/*
 * Fills the report document with one text and previews it, or reports a failed load in a message
 * box.
 */
#include "printing/PrintTextReport.h"

#include "core/Projekt.h"
#include "platform/Dialogs.h"
#include "printing/BerichtForm.h"

namespace printing {

void PrintTextReport(const QString& text) {
  QString error;
  BerichtForm* report = LoadBerichtForm(&error);
  if (!report) {
    constexpr int kCritical = 16;
    platform::dialogs().msgBoxVLM(error, kCritical, core::gProjekt().Caption);
    return;
  }
  ReportDocument& doc = report->VSPrinter1();
  doc.Zoom = 100;
  // Emptied before StartDoc, so the pages carry the text alone.
  doc.Header.clear();
  doc.Footer.clear();
  doc.StartDoc();
  doc.Paragraph(text);
  doc.EndDoc();
  report->ShowPreview();
}

}  // namespace printing
