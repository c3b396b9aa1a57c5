#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// The PDF417 symbols of the barcode sheet: encoding the return's barcode data and placing each
// symbol on the printed sheet, with the canton's continuation sheets.
namespace exchange {

class Pdf417Symbol;
struct Pdf417Settings;

// What a barcode sheet does around its symbols on the print run's printer object: head and
// foot lines, the next sheet and the continuation form. The print path's own by default.
class SheetPages {
 public:
  virtual ~SheetPages() = default;
  virtual void Footline() = 0;
  virtual void Headline() = 0;
  // The job's sheet counter + 1 and a new printer page.
  virtual void nextSheet() = 0;
  // The batch print's progress window, when one is showing, moves on.
  virtual void advanceProgress() = 0;
  // The continuation form: its values read (page key of six characters, page mask), its page
  // opened (a full page key), a rendered page code put into a picture slot, and drawn.
  virtual void load(const QString& formKey, const QString& pages) = 0;
  virtual void open(const QString& pageKey) = 0;
  virtual void setPicture(int slot, const QString& file) = 0;
  // The picture slot (from 1) of the opened page whose picture has this name, without regard
  // to case; 0 when it has none.
  virtual int pictureSlot(const QString&) { return 0; }
  virtual void draw() = 0;
  // The room of the printed sheet in millimetres.
  virtual double printableWidth() = 0;
  virtual double printableHeight() = 0;
  // The encoding run is over: the page being printed gets back the pictures changed for its
  // continuation sheets.
  virtual void endRun() = 0;
};

SheetPages& sheetPages();
// Installs the sheet's pages (none: the print path's); returns the previous ones.
std::unique_ptr<SheetPages> setSheetPages(std::unique_ptr<SheetPages> pages);

// Encodes one symbol and returns zint's status: the library's encoder unless another stands
// in for it.
using SymbolEncoder = std::function<int(Pdf417Symbol& symbol, const QByteArray& data, const Pdf417Settings& settings)>;
// Installs the encoder (none: the library's); returns the previous one.
SymbolEncoder setSymbolEncoder(SymbolEncoder encoder);

// Encodes gBarcodeData and prints its symbols. Geneva: one symbol per 800-byte chunk, error
// correction level 6, 20 data columns, no macro; a failing symbol shows "Fehler in
// Verabeitung, Code: " and ends the run. Elsewhere the content writer's file (the data and
// CR LF) as a macro PDF417 series at level 5; an unreadable file shows "Fehler in
// Verabeitung, Code: 2", a failing symbol its code and text "in Prozedur: EncodeStart", and
// either ends it. After up to ten symbols gSymbolOffset is their count rounded up to even,
// plus one.
// An error raised meanwhile is shown as the procedure's own. gBarcodePage is 0 afterwards.
// False when a symbol the data need was not printed; the print run then knows its failure
// was shown.
bool EncodeStart(const QString& fileName);

// Places the symbol of index `index` (plus gSymbolOffset) on the sheet, first starting the next
// sheet with its continuation form when the symbol begins one.
void PrintEncodeResults1(const Pdf417Symbol& symbol, std::int16_t index);

// The number of symbols of the open return that will print (runs the content writer once,
// keeping its result; a build without PDF417 counts its Aztec symbols, written anew). Geneva encodes the symbols here already, so that a failure is shown
// before the run prints and the sheets it counts are the sheets the barcode page prints; the
// barcode page then paints these symbols.
std::int16_t AnzahlBarcodes();

// The clear band between two symbols stacked in one column: well above the quiet zone of two
// modules that PDF417 asks for on each side, so that a reader scanning the whole sheet takes
// the symbols apart.
inline constexpr double kStackedSymbolGapMm = 4;

// The data columns that let a full symbol of the macro series fit its place in the canton's
// layout, with the clear band to the next symbol below it; 0 when no count does (the encoder
// chooses).
int macroColumns(const QByteArray& fullSegment, const QByteArray& fileId);

}  // namespace exchange
