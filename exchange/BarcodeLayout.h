#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Where the PDF417 symbols of the barcode sheet go, by canton: the first and later sheets'
// top, the two columns, the pitch, the scale and the symbols per sheet.
namespace exchange {

struct BarcodeLayout {
  double y1 = 0;  // mm, first sheet
  double y2 = 0;  // mm, later sheets
  double xEven = 0;
  double xOdd = 0;
  int pitch = 0;  // mm
  double widthPercent = 0;  // 0: the symbol keeps its own size unless both are set
  double heightPercent = 0;

  bool twoColumns() const { return xEven != xOdd; }
  bool scaled() const { return widthPercent > 0 && heightPercent > 0; }
};

struct BuildKind {
  QString canton;
  bool naturalPersons = false;  // Projekt.NatJur "N"
  bool subAnnualZh = false;     // ZH, program year 2015, sub-annual return
};

BuildKind currentBuildKind();

// The canton's row; nothing for a canton without one (the fallback places).
std::optional<BarcodeLayout> barcodeLayout(const BuildKind& kind);
// Symbols per barcode sheet.
std::int16_t barcodesPerPage(const BuildKind& kind);

struct SymbolPlace {
  double x = 0;
  double y = 0;
  std::int16_t sheet = 1;  // barcode sheet from 1
  bool newSheet = false;   // the symbol starts a sheet after the first
};

// The place of symbol k (index plus offset) in the canton's row with p symbols per sheet; the
// tops are rounded to whole millimetres, halves to even.
SymbolPlace placeSymbol(const BarcodeLayout& layout, int perSheet, int k);
// The fallback places of the symbol index i: two columns of five from 120 mm, no sheet change.
SymbolPlace fallbackPlace(int i);

}  // namespace exchange
