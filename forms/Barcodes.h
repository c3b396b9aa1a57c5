#pragma once

#include <QString>

#include <cstdint>
#include <memory>

// The barcode routines that the page reader calls for the barcode placeholders of a page and
// the print path for the 2-D symbols of the barcode sheet. The barcode library installs them
// at start-up; until then no page gets a page code or symbol.
namespace forms {

class BarcodeRoutines {
 public:
  virtual ~BarcodeRoutines() = default;

  // The content of the page's Code 39 (Code 128) page code for a placeholder name on the page
  // number (1 on screen, the barcode sheet's number on its continuation sheets), also kept in
  // gCode39Content (gCode128Content); empty when the page has none. The Code 128 content may
  // use the canton's text and a page key other than the current page.
  virtual QString Code39Content(const QString& pictureName, std::int16_t pageNumber);
  virtual QString Code128Content(const QString& pictureName, std::int16_t pageNumber, const QString& text = {},
                                 const QString& pageKey = {});
  // Render the current content into the file of Code39WmfPath(name) (Code128WmfPath(name)).
  // `option` is the library's option bit of the social-security mark.
  virtual void DrawCode39(const QString& name, bool keepPictureBox);
  virtual void DrawCode128(const QString& name, bool keepPictureBox, bool option, const QString& pageKey);
  // Renders an Aztec symbol into the output file (empty: "barcode" + symbol name in the
  // temporary folder). The comment is the product text unless `noComment`.
  virtual void DrawAztecSymbol(const QString& content, const QString& symbolName, const QString& comment,
                               const QString& outputPath, bool noComment);

  // The barcode sheet: encodes the return's barcode data (the content writer's file) and
  // paints its symbols onto the printed sheet, with continuation sheets as needed. False when
  // a symbol the data need was not printed (the failure has been shown).
  virtual bool EncodeStart(const QString& fileName);
  // The number of symbols of the open return's barcode data.
  virtual std::int16_t AnzahlBarcodes();
  // A build without PDF417: the barcode sheets after the first, each with the next nine
  // Aztec symbols, printed behind the barcode page.
  virtual void PrintAztecSheets();
  // Symbols per barcode sheet of the build.
  virtual std::int16_t BarcodesPerPage();
};

BarcodeRoutines& barcodeRoutines();
// Installs the barcode routines (none: the defaults); returns the previous ones.
std::unique_ptr<BarcodeRoutines> setBarcodeRoutines(std::unique_ptr<BarcodeRoutines> routines);

// The symbol files: the temporary folder, "/", the name (empty: the program-wide content)
// without "*" and "/" (Code 39) or without "/" (Code 128), and ".png".
QString Code39WmfPath(const QString& name);
QString Code128WmfPath(const QString& name);

}  // namespace forms
