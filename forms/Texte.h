#pragma once

#include "forms/Drawable.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace forms {

class Columns;

// A static text of a page (record types 0 and 40 to 49). Positions in mm from the page's top
// left corner, colours as Windows values.
class Texte : public Drawable {
 public:
  float X = 0;
  float Y = 0;
  float X2 = 0;
  float Y2 = 0;
  std::int32_t Fontcolor = 0;
  QString FontName;
  float FontSize = 0;
  std::int32_t VAlign = 0;
  std::int32_t HAlign = 0;
  QString Text;
  bool FontUnderline = false;
  bool FontStrikethru = false;
  bool FontItalic = false;
  std::int32_t AdjustToFit = 0;
  std::int16_t Escapement = 0;
  float PrintFontRaise = 0;
  std::int16_t Printable = 0;
  // (100 + extra spacing in percent) / 100; read as 1 when that works out to 0 or the column
  // is absent.
  float Letterspacing = 0;
  bool PrintOnScreen = false;

  // Parses a column list (the record text from character 4). A text record has no recovery
  // of its own: a record with fewer than 19 columns or a whole number out of range gives the
  // reason, and the columns read so far stay set.
  std::optional<QString> Coordinates(const QString& columns);

  // The weight reads and is kept within 400..700.
  std::int16_t FontBold() const { return fontBold_; }
  void setFontBold(std::int16_t weight);

  // The runs of Text drawn alternately bold and light: 10 characters per run, a 5-digit start
  // and a 5-digit length; FirstRunBold non-zero starts bold. Only the drawing reads them.
  const QString& TextRuns() const { return textRuns_; }
  std::int16_t FirstRunBold() const { return firstRunBold_; }

 private:
  void readColumns(Columns& columns);

  std::int16_t fontBold_ = 400;
  QString textRuns_;
  std::int16_t firstRunBold_ = 0;
};

}  // namespace forms
