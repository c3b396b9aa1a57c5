/*
 * Encodes the return's barcode data as PDF417 symbols and paints them on the printed barcode
 * sheets, starting continuation sheets as needed. AnzahlBarcodes has the content written and
 * counts the symbols; EncodeStart then encodes and paints them through PrintEncodeResults1. Geneva
 * builds cut gBarcodeData and keep the encoded symbols between the two calls, while other cantons
 * read the barcode file and print a macro series. Both ways share the page globals for the symbol
 * offset and current sheet, and the print run's barcodeFailed flag. The sheet pages and the
 * encoder are replaceable at run time.
 */
#include "exchange/BarcodeSheet.h"

#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "exchange/AztecContent.h"
#include "exchange/BarcodeChunks.h"
#include "exchange/BarcodeLayout.h"
#include "exchange/PageCodeSymbols.h"
#include "exchange/PageCodes.h"
#include "exchange/Pdf417Symbol.h"
#include "exchange/PrintedSheetPages.h"
#include "forms/Barcodes.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace exchange {
namespace {

// Created on first use and never left null, because setSheetPages puts the printed pages back when
// given nothing.
std::unique_ptr<SheetPages>& installed() {
  static std::unique_ptr<SheetPages> pages = std::make_unique<PrintedSheetPages>();
  return pages;
}

bool isGeneva() { return core::gProjekt().Kanton() == QLatin1String("GE"); }

bool is(const QString& value, std::initializer_list<const char*> codes) {
  for (const char* code : codes)
    if (value == QLatin1String(code)) return true;
  return false;
}

void message(const QString& text) { platform::dialogs().msgBoxVLM(text, 0, QString()); }

// The Code 128 page code of the continuation sheet; rendered into the picture slot unless 0.
void code128Into(SheetPages& pages, std::int16_t sheet, int slot) {
  // The barcode sheet number serves as the page number of the code. The content goes to the page
  // global even when nothing is drawn.
  const QString content = code128Content(QStringLiteral("CODE1281.WMF"), sheet, QString(), QString());
  forms::pageGlobals().gCode128Content = content;
  if (slot == 0 || content.trimmed().isEmpty()) return;
  DrawCode128(content);
  pages.setPicture(slot, forms::Code128WmfPath(content));
}

// The canton's continuation form on barcode sheet j (2 and later).
void continuation(const BuildKind& kind, std::int16_t j) {
  SheetPages& pages = sheetPages();
  const QString& c = kind.canton;
  const QString a = QStringLiteral("A---");
  // Loads the form before opening it. The branches that do not use this helper open first, or open
  // without loading.
  auto loadOpen = [&](const char* load, const char* open) {
    pages.load(QString::fromLatin1(load), a);
    pages.open(QString::fromLatin1(open));
  };
  if (c == QLatin1String("GE")) {
    if (core::gProjekt().Verein) loadOpen("V1A V1", "V1A V1A");
    else loadOpen("B1A B1", "B1A B1A");
    const QString content = code39Content(QStringLiteral("CODE391.WMF"), j);
    forms::pageGlobals().gCode39Content = content;
    if (!content.trimmed().isEmpty()) {
      DrawCode39(content);
      pages.setPicture(2, forms::Code39WmfPath(content));
    }
  } else if (is(c, {"VD", "LU"})) {
    loadOpen("B1A B1", "B1A B1A");
    code128Into(pages, j, 0);
  } else if (c == QLatin1String("SZ")) {
    loadOpen("B1A B1", "B1A B1A");
    code128Into(pages, j, 4);
  } else if (c == QLatin1String("BE")) {
    const std::int16_t total = forms::printRun().gBarcodeSheetTotal;
    // Leaves the sheet undrawn. With a total of 3, sheet 2 takes the B1A form and sheet 3, the
    // last, the BCA form.
    if (total < 2) return;
    if (j < total) loadOpen("B1A B1", "B1A B1A");
    else loadOpen("BCA BC", "BCA BCA");
  } else if (is(c, {"BS", "SH", "ZG"})) {
    loadOpen("B1A B1", "B1A B1A");
  } else if (is(c, {"GR", "SG"})) {
    loadOpen("B1A B1A", "B1A B1A");
  } else if (c == QLatin1String("NE")) {
    loadOpen("BCA BC", "BCA BCA");
    code128Into(pages, j, 0);
  } else if (c == QLatin1String("SO")) {
    pages.open(QStringLiteral("B1A B1A"));
    if (kind.naturalPersons) code128Into(pages, j, 3);
  } else if (is(c, {"AG", "TG", "VS"})) {
    pages.open(QStringLiteral("B1A B1A"));
    pages.load(QStringLiteral("B1A B1"), a);
  } else if (c == QLatin1String("ZH")) {
    pages.open(QStringLiteral("B1A B1A"));
    code128Into(pages, j, 3);
  } else {
    // Cantons without a branch, FL and TI among them, get a new sheet with no form on it, so the
    // draw below is skipped.
    return;
  }
  // Comes last so that pictures set in the branches are in place when the form is drawn.
  pages.draw();
}

void paint(const Pdf417Symbol& symbol, double x, double y, double widthPercent, double heightPercent) {
  platform::Printer& printer = platform::currentPrinter();
  QPainter* painter = printer.painter();
  if (!painter) return;
  // Device dots per millimetre, for each axis separately: 300 dpi gives about 11.81.
  const double dotsX = printer.capability(platform::DeviceCap::LogPixelsX) / 25.4;
  const double dotsY = printer.capability(platform::DeviceCap::LogPixelsY) / 25.4;
  symbol.paint(*painter, x, y, widthPercent, heightPercent, dotsX, dotsY);
}

// A file that cannot be opened reads as empty, so it counts as no symbols.
QByteArray fileBytes(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

SymbolEncoder& installedEncoder() {
  static SymbolEncoder encoder;
  return encoder;
}

// An installed encoder takes precedence; an empty function means the symbol's own encoding.
int encodeSymbol(Pdf417Symbol& symbol, const QByteArray& data, const Pdf417Settings& settings) {
  const SymbolEncoder& encoder = installedEncoder();
  return encoder ? encoder(symbol, data, settings) : symbol.encode(data, settings);
}

// A failure of the barcode data, shown once in the print run.
void failed(const QString& text) {
  message(text);
  forms::printRun().barcodeFailed = true;
}

// "Fehler in Verabeitung, Code: " in the user's language; the German text when the language
// file lacks it.
QString processingError() {
  const QString key = QStringLiteral("Fehler in Verabeitung, Code: ");
  const QString text = core::GetSprachText(key);
  return text.isEmpty() ? key : text;
}

QString errorText(const core::Error& e, const char* procedure) {
  return QString::number(e.number()) + QLatin1Char(' ') + e.description() + QStringLiteral(" in Prozedur: ") +
         QLatin1String(procedure);
}

// The Geneva symbols of gBarcodeData, encoded once for the data; `complete` when every chunk
// gave its symbol.
struct GenevaSymbols {
  QByteArray data;
  std::int16_t count = 0;
  std::vector<Pdf417Symbol> symbols;
  bool complete = false;
  bool valid = false;
};

GenevaSymbols& genevaCache() {
  static GenevaSymbols cache;
  return cache;
}

// Encodes the chunks up to the first that fails, whose failure is shown. A complete set is
// kept for its data; an incomplete one only while the run that showed its failure lasts.
const GenevaSymbols& genevaSymbols() {
  const forms::PageGlobals& g = forms::pageGlobals();
  GenevaSymbols& cache = genevaCache();
  // A complete set is reused as long as data and count match. An incomplete set is reused only
  // while barcodeFailed is set, which keeps the same message from appearing twice; once the flag
  // is cleared, encoding is tried again.
  if (cache.valid && cache.data == g.gBarcodeData && cache.count == g.gBarcodeSymbolCount &&
      (cache.complete || forms::printRun().barcodeFailed))
    return cache;
  cache = {};
  // The key is stored before the loop, so an early return still leaves a cache entry that
  // describes the failed attempt.
  cache.data = g.gBarcodeData;
  cache.count = g.gBarcodeSymbolCount;
  cache.valid = true;
  for (std::int16_t i = 1; i <= g.gBarcodeSymbolCount; ++i) {
    // Only the success of the file matters here; the symbol is encoded from the bytes in memory,
    // not read back from it.
    if (fnCreatePDF(i).isEmpty()) {
      forms::printRun().barcodeFailed = true;
      return cache;
    }
    Pdf417Symbol symbol;
    // No series is made: index and count are 0 and the id is empty, where encodeMacro passes real
    // values.
    const int status = encodeSymbol(symbol, chunk(g.gBarcodeData, i), {6, 20, 0, 0, {}});
    // Codes below ZINT_ERROR are warnings, with which the symbol is still produced and kept.
    if (status >= ZINT_ERROR) {
      failed(processingError() + QString::number(status));
      return cache;
    }
    cache.symbols.push_back(std::move(symbol));
  }
  cache.complete = true;
  return cache;
}

// Symbols encoded before a failure are still painted, but the result is then false.
bool encodeGeneva() {
  const GenevaSymbols& encoded = genevaSymbols();
  for (std::size_t i = 0; i < encoded.symbols.size(); ++i) PrintEncodeResults1(encoded.symbols[i], static_cast<std::int16_t>(i));
  return encoded.complete;
}

// The file code a source file the encoder cannot read is reported with.
constexpr int kUnreadableSource = 2;

// A blank file name or no data end the run silently: there is nothing to print. An
// unreadable source file and a symbol the encoder refuses are shown.
bool encodeMacro(const QString& fileName) {
  if (fileName.trimmed().isEmpty()) return true;
  QFile source(fileName);
  if (!source.open(QIODevice::ReadOnly)) {
    failed(processingError() + QString::number(kUnreadableSource));
    return false;
  }
  const QByteArray data = source.readAll();
  source.close();
  const std::vector<QByteArray> parts = segments(data);
  if (parts.empty()) return true;
  const QByteArray id = macroFileId(data);
  // Chosen once for the whole series, so that its symbols share one column count. The first
  // segment is never shorter than the others and thus stands for the largest symbol.
  const int columns = macroColumns(parts.front(), id);
  const int count = static_cast<int>(parts.size());
  for (int k = 0; k < count; ++k) {
    Pdf417Symbol symbol;
    const int status = encodeSymbol(symbol, parts[static_cast<std::size_t>(k)], {5, columns, k + 1, count, id});
    if (status >= ZINT_ERROR) {
      failed(errorText(core::Error(status, symbol.error()), "EncodeStart"));
      return false;
    }
    // Painted as soon as it is encoded, so a refusal further on leaves the earlier symbols on the
    // sheet.
    PrintEncodeResults1(symbol, static_cast<std::int16_t>(k));
  }
  // The next run places its symbols behind these: the count rounded up to even, plus one, for
  // up to ten symbols.
  if (count <= 10) forms::pageGlobals().gSymbolOffset = static_cast<std::int16_t>((count + 1) / 2 * 2 + 1);
  return true;
}

}  // namespace

SheetPages& sheetPages() { return *installed(); }

// Returns the former pages, so that a caller can put them back later.
std::unique_ptr<SheetPages> setSheetPages(std::unique_ptr<SheetPages> pages) {
  auto previous = std::move(installed());
  installed() = pages ? std::move(pages) : std::make_unique<PrintedSheetPages>();
  return previous;
}

SymbolEncoder setSymbolEncoder(SymbolEncoder encoder) {
  // Symbols kept from the former encoder must not be painted as the work of the new one.
  genevaCache() = {};
  return std::exchange(installedEncoder(), std::move(encoder));
}

bool EncodeStart(const QString& fileName) {
  bool printed = false;
  try {
    printed = isGeneva() ? encodeGeneva() : encodeMacro(fileName);
  } catch (const core::Error& e) {
    failed(errorText(e, "EncodeStart"));
  }
  // Reached after success and after a caught core::Error alike, so the run is closed and the sheet
  // number reset in both cases.
  sheetPages().endRun();
  forms::pageGlobals().gBarcodePage = 0;
  return printed;
}

void PrintEncodeResults1(const Pdf417Symbol& symbol, std::int16_t index) {
  const BuildKind kind = currentBuildKind();
  const std::optional<BarcodeLayout> layout = barcodeLayout(kind);
  if (!layout) {
    // Without a layout row the symbols keep their own size, and neither the offset nor the sheet
    // number is used.
    const SymbolPlace place = fallbackPlace(index);
    paint(symbol, place.x, place.y, 100, 100);
    return;
  }
  forms::PageGlobals& g = forms::pageGlobals();
  // The offset moves a run behind an earlier one: after a macro series of 3 symbols it is 5, so
  // the next run's first symbol has k = 5.
  const int k = index + g.gSymbolOffset;
  if (k == 0) {
    platform::Printer& printer = platform::currentPrinter();
    printer.CurrentX = 10;
    printer.CurrentY = layout->y1;
  }
  const SymbolPlace place = placeSymbol(*layout, barcodesPerPage(kind), k);
  g.gBarcodePage = place.sheet;
  if (place.newSheet) {
    SheetPages& pages = sheetPages();
    // The footline must go onto the old sheet before nextSheet leaves it; the headline follows
    // once the continuation form is on the new one.
    pages.Footline();
    pages.nextSheet();
    if (place.sheet > 1) pages.advanceProgress();
    continuation(kind, place.sheet);
    pages.Headline();
  }
  // Both percentages must be set for either to count: the AG row with 200 and 0 prints at 100 by
  // 100.
  const bool scaled = layout->scaled();
  paint(symbol, place.x, place.y, scaled ? layout->widthPercent : 100, scaled ? layout->heightPercent : 100);
}

std::int16_t AnzahlBarcodes() {
  forms::PageGlobals& g = forms::pageGlobals();
  try {
    const bool aztec = !core::gProjekt().PDF417;
    // Emptied first, so that the test below sees only chunks left by the writer in this call.
    if (aztec) setAztecChunks({});
    // A path already present is kept, so repeated calls do not write the content again.
    if (g.gBarcodeFile.isEmpty()) g.gBarcodeFile = core::cantonLayer().WriteBarcodeXml(true);
    // A build without PDF417 whose writer left Aztec chunks counts its symbols.
    if (aztec && !aztecContent().chunks.isEmpty()) return AztecSymbolCount();
    if (isGeneva()) {
      if (g.gBarcodeFile.isEmpty()) {
        forms::printRun().barcodeFailed = true;
        return 0;
      }
      // Counting encodes the symbols and fills the cache EncodeStart paints from. After a failure
      // the number is that of the symbols before the failed one.
      return static_cast<std::int16_t>(genevaSymbols().symbols.size());
    }
    if (g.gBarcodeFile.trimmed().isEmpty()) return 0;
    // Counts by length alone, without encoding: 1600 bytes make 2 symbols, 1601 make 3.
    return static_cast<std::int16_t>(segments(fileBytes(g.gBarcodeFile)).size());
  } catch (const core::Error& e) {
    failed(errorText(e, "AnzahlBarcodes"));
    return 0;
  }
}

// Finds the smallest column count whose symbol fits every place of the layout, by encoding the
// segment on trial. The answer is 0 when the canton has no row or no count fits.
int macroColumns(const QByteArray& fullSegment, const QByteArray& fileId) {
  const BuildKind kind = currentBuildKind();
  const std::optional<BarcodeLayout> layout = barcodeLayout(kind);
  if (!layout) return 0;
  SheetPages& pages = sheetPages();
  const double printableWidth = pages.printableWidth();
  const double printableHeight = pages.printableHeight();
  const int p = barcodesPerPage(kind);
  // The room of every place of the first two sheets: to the next symbol of its column on
  // the same sheet less a clear band between the two, else to the sheet's printable end; and
  // to the next column or the edge.
  double roomHeight = printableHeight;
  // Two sheets are enough: the first has its own top, and all later ones repeat the second.
  for (int k = 0; k < 2 * p; ++k) {
    const SymbolPlace place = placeSymbol(*layout, p, k);
    double below = printableHeight;
    for (int next = k + 1; next < 2 * p; ++next) {
      const SymbolPlace other = placeSymbol(*layout, p, next);
      // The first match is the nearest symbol below, because y grows with k within a column.
      if (other.sheet == place.sheet && other.x == place.x && other.y > place.y) {
        below = other.y - kStackedSymbolGapMm;
        break;
      }
    }
    // The tightest place decides, since one column count has to serve them all.
    roomHeight = std::min(roomHeight, below - place.y);
  }
  // With two columns the narrower one decides: for the natural-person GR row that is 97 mm to the
  // right column, or what is left of the page from 102 mm on.
  const double roomWidth = layout->twoColumns() ? std::min(layout->xOdd - layout->xEven, printableWidth - layout->xOdd)
                                                : printableWidth - layout->xEven;
  const double widthPercent = layout->scaled() ? layout->widthPercent : 100;
  const double heightPercent = layout->scaled() ? layout->heightPercent : 100;
  for (int columns = 1; columns <= 30; ++columns) {
    Pdf417Symbol symbol;
    // Too few columns can make the encoder refuse the data, so a refusal moves on to the next
    // count. The trial is encoded as symbol 1 of 2, so it includes the series data whatever the
    // real number of segments.
    if (symbol.encode(fullSegment, {5, columns, 1, 2, fileId}) >= ZINT_ERROR) continue;
    // More columns only make the symbol wider, so no later count could fit.
    if (symbol.widthMm(widthPercent) > roomWidth) break;
    if (symbol.heightMm(heightPercent) <= roomHeight) return columns;
  }
  return 0;
}

}  // namespace exchange
