/*
 * Turns the stored calibration values into a font and puts it on the current printer, reading them
 * afresh at each call so that a change made in between counts.
 */
#include "printing/DataFont.h"

#include "forms/DecimalValue.h"
#include "platform/Printer.h"
#include "printing/DRInit.h"

namespace printing {

DataFont ReadDataFont() {
  const DRInitValues& values = LoadedDRInit().values();
  DataFont font;
  font.name = values.fontName;
  font.size = forms::DecimalValue(values.fontSize);
  // A size of 0.5 becomes 10, not 1.
  if (font.size < 1) font.size = 10;
  font.bold = values.bold;
  font.italic = values.italic;
  return font;
}

void ApplyDataFont() {
  const DataFont font = ReadDataFont();
  platform::Printer& printer = platform::currentPrinter();
  printer.setFontName(font.name);
  printer.setFontSize(font.size);
  printer.setFontBold(font.bold);
  printer.setFontItalic(font.italic);
}

}  // namespace printing
