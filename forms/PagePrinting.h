#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace forms {

class DrawSurface;
class ElementPainter;
class PageContent;
struct ScreenDrawState;

// What the page print needs of the printing: the calibration step, the data-only print onto
// original forms, the barcode page, the standard printer and the printer dialog.
class PrintServices {
 public:
  virtual ~PrintServices() = default;
  // False when the page is not to be printed.
  virtual bool DrInitShow(bool& headFlag, bool fromForm) = 0;
  virtual void PrintOnForm(PageContent& content, ScreenDrawState& state, double shiftX, double shiftY) = 0;
  virtual void BarcodePDF417() = 0;
  virtual QString StandardPrinterName() = 0;
  virtual void SelectPrinter(const QString& name) = 0;
  virtual void frmDrucken() = 0;
};

// The copy mark's picture for the page being loaded: "copy" ("copyK" on a turned inner side)
// with the language's digit, in the pictures folder.
QString CopyMarkFile();
// Names a picture the page print cannot paint, once per print run.
void NameMissingPicture(const QString& file);

// Nothing installed: the page print draws no page.
PrintServices* printServices();
std::unique_ptr<PrintServices> setPrintServices(std::unique_ptr<PrintServices> services);

// The arguments of Draw_Form the printing reads; the three flags are the caller's.
struct PrintArguments {
  bool bolNoEndDoc = false;
  bool* bolRotate = nullptr;
  bool* bolClockWise = nullptr;
  bool* bolA3DruckEin = nullptr;
  bool bolNoDialog = false;
  bool blnFromForm = false;
};

// Prints the page into the document of the page's printer object: paper, orientation and
// turn, calibration, scale, the elements, pictures, free texts and copy mark, and the end of
// the page. False when nothing or not every element could be drawn (no foot line and no end
// follow).
bool PrintPage(PageContent& content, ScreenDrawState& state, DrawSurface& surface, ElementPainter& painter, const PrintArguments& args);

}  // namespace forms
