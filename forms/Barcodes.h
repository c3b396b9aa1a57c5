#pragma once

#include <QString>

#include <cstdint>
#include <memory>

// The barcode routines that the page reader calls for the barcode placeholders of a page. The
// defaults stand in until the real contents and symbols are built: the contents are empty and
// the symbols are rendered with zint into PNG files in the temporary folder.
namespace forms {

class BarcodeRoutines {
 public:
  virtual ~BarcodeRoutines() = default;

  // The content of the page's Code 39 (Code 128) barcode for a placeholder name, also kept in
  // gCode39Content (gCode128Content). Default: empty, as for a canton or page without one.
  virtual QString Code39Content(const QString& pictureName, std::int16_t flag);
  virtual QString Code128Content(const QString& pictureName, std::int16_t flag);
  // Render the content into the file of Code39WmfPath(content) (Code128WmfPath(content)). A
  // failure of the barcode library is shown with its text and the title "Error #" and its code.
  virtual void DrawCode39(const QString& content, std::int16_t mode);
  virtual void DrawCode128(const QString& content, std::int16_t mode, std::int16_t flag, const QString& formKey);
  // Renders the content as a 2-D symbol into the file (empty: "barcode" + comment + ".png" in
  // the temporary folder).
  virtual void DrawAztecSymbol(const QString& content, const QString& comment, const QString& name,
                               const QString& filePath, bool flag);
};

BarcodeRoutines& barcodeRoutines();
// Installs the barcode routines (none: the defaults); returns the previous ones.
std::unique_ptr<BarcodeRoutines> setBarcodeRoutines(std::unique_ptr<BarcodeRoutines> routines);

// The symbol files: the temporary folder, "/", the name (empty: the program-wide content)
// without "*" and "/" (Code 39) or without "/" (Code 128), and ".png".
QString Code39WmfPath(const QString& name);
QString Code128WmfPath(const QString& name);

}  // namespace forms
