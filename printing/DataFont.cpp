#include "printing/DataFont.h"

#include "core/ReadFromRegistry.h"
#include "forms/DecimalValue.h"
#include "platform/Printer.h"

namespace printing {

namespace {
std::optional<DataFont>& cached() {
  static std::optional<DataFont> font;
  return font;
}
}  // namespace

DataFontCache::DataFontCache() { cached() = ReadDataFont(); }
DataFontCache::~DataFontCache() { cached().reset(); }

DataFont ReadDataFont() {
  if (cached()) return *cached();
  const QString& key = core::regKeys().gRegKeyKanton;
  DataFont font;
  font.name = core::ReadRegValue(key, QStringLiteral("Font_Name"), QStringLiteral("Arial"));
  font.size = forms::DecimalValue(core::ReadRegValue(key, QStringLiteral("Font_Size"), QStringLiteral("10")));
  if (font.size < 1) font.size = 10;
  font.bold = forms::DecimalValue(core::ReadRegValue(key, QStringLiteral("Font_Bold"), QString())) != 0;
  font.italic = forms::DecimalValue(core::ReadRegValue(key, QStringLiteral("Font_Italic"), QString())) != 0;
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
