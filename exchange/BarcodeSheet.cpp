#include "exchange/BarcodeSheet.h"

#include "core/CantonLayer.h"
#include "core/Projekt.h"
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

namespace exchange {
namespace {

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
    return;
  }
  pages.draw();
}

void paint(const Pdf417Symbol& symbol, double x, double y, double widthPercent, double heightPercent) {
  platform::Printer& printer = platform::currentPrinter();
  QPainter* painter = printer.painter();
  if (!painter) return;
  const double dotsX = printer.capability(platform::DeviceCap::LogPixelsX) / 25.4;
  const double dotsY = printer.capability(platform::DeviceCap::LogPixelsY) / 25.4;
  symbol.paint(*painter, x, y, widthPercent, heightPercent, dotsX, dotsY);
}

QByteArray fileBytes(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void encodeGeneva() {
  forms::PageGlobals& g = forms::pageGlobals();
  for (std::int16_t i = 1; i <= g.gBarcodeSymbolCount; ++i) {
    if (fnCreatePDF(i).isEmpty()) return;
    Pdf417Symbol symbol;
    const int status = symbol.encode(chunk(g.gBarcodeData, i), {6, 20, 0, 0, {}});
    if (status >= ZINT_ERROR) {
      message(QStringLiteral("Fehler in Verabeitung, Code: ") + QString::number(status));
      return;
    }
    PrintEncodeResults1(symbol, static_cast<std::int16_t>(i - 1));
  }
}

void encodeMacro(const QString& fileName) {
  if (fileName.trimmed().isEmpty()) return;
  const QByteArray data = fileBytes(fileName);
  const std::vector<QByteArray> parts = segments(data);
  if (parts.empty()) return;
  const QByteArray id = macroFileId(data);
  const int columns = macroColumns(parts.front(), id);
  const int count = static_cast<int>(parts.size());
  for (int k = 0; k < count; ++k) {
    Pdf417Symbol symbol;
    const int status = symbol.encode(parts[static_cast<std::size_t>(k)], {5, columns, k + 1, count, id});
    if (status >= ZINT_ERROR) {
      message(QStringLiteral("error"));
      return;
    }
    PrintEncodeResults1(symbol, static_cast<std::int16_t>(k));
  }
}

}  // namespace

SheetPages& sheetPages() { return *installed(); }

std::unique_ptr<SheetPages> setSheetPages(std::unique_ptr<SheetPages> pages) {
  auto previous = std::move(installed());
  installed() = pages ? std::move(pages) : std::make_unique<PrintedSheetPages>();
  return previous;
}

void EncodeStart(const QString& fileName) {
  if (isGeneva()) encodeGeneva();
  else encodeMacro(fileName);
  sheetPages().endRun();
  forms::pageGlobals().gBarcodePage = 0;
}

void PrintEncodeResults1(const Pdf417Symbol& symbol, std::int16_t index) {
  const BuildKind kind = currentBuildKind();
  const std::optional<BarcodeLayout> layout = barcodeLayout(kind);
  if (!layout) {
    const SymbolPlace place = fallbackPlace(index);
    paint(symbol, place.x, place.y, 100, 100);
    return;
  }
  forms::PageGlobals& g = forms::pageGlobals();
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
    pages.Footline();
    pages.nextSheet();
    if (place.sheet > 1) pages.advanceProgress();
    continuation(kind, place.sheet);
    pages.Headline();
  }
  const bool scaled = layout->scaled();
  paint(symbol, place.x, place.y, scaled ? layout->widthPercent : 100, scaled ? layout->heightPercent : 100);
}

std::int16_t AnzahlBarcodes() {
  forms::PageGlobals& g = forms::pageGlobals();
  if (g.gBarcodeFile.isEmpty()) g.gBarcodeFile = core::cantonLayer().WriteBarcodeXml(true);
  if (isGeneva()) return g.gBarcodeSymbolCount;
  if (g.gBarcodeFile.trimmed().isEmpty()) return 0;
  return static_cast<std::int16_t>(segments(fileBytes(g.gBarcodeFile)).size());
}

int macroColumns(const QByteArray& fullSegment, const QByteArray& fileId) {
  const BuildKind kind = currentBuildKind();
  const std::optional<BarcodeLayout> layout = barcodeLayout(kind);
  if (!layout) return 0;
  SheetPages& pages = sheetPages();
  const double printableWidth = pages.printableWidth();
  const double printableHeight = pages.printableHeight();
  const int p = barcodesPerPage(kind);
  // The room of every place of the first two sheets: to the next symbol of its column on
  // the same sheet, else to the sheet's printable end; and to the next column or the edge.
  double roomHeight = printableHeight;
  for (int k = 0; k < 2 * p; ++k) {
    const SymbolPlace place = placeSymbol(*layout, p, k);
    double below = printableHeight;
    for (int next = k + 1; next < 2 * p; ++next) {
      const SymbolPlace other = placeSymbol(*layout, p, next);
      if (other.sheet == place.sheet && other.x == place.x && other.y > place.y) {
        below = other.y;
        break;
      }
    }
    roomHeight = std::min(roomHeight, below - place.y);
  }
  const double roomWidth = layout->twoColumns() ? std::min(layout->xOdd - layout->xEven, printableWidth - layout->xOdd)
                                                : printableWidth - layout->xEven;
  const double widthPercent = layout->scaled() ? layout->widthPercent : 100;
  const double heightPercent = layout->scaled() ? layout->heightPercent : 100;
  for (int columns = 1; columns <= 30; ++columns) {
    Pdf417Symbol symbol;
    if (symbol.encode(fullSegment, {5, columns, 1, 2, fileId}) >= ZINT_ERROR) continue;
    if (symbol.widthMm(widthPercent) > roomWidth) break;
    if (symbol.heightMm(heightPercent) <= roomHeight) return columns;
  }
  return 0;
}

}  // namespace exchange
