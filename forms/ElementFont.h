#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QRawFont>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace forms {

// A logical font as the element drawing builds it: a negative height is the em height in
// pixels, a positive one the cell height; width 0 keeps the natural average width.
struct LogFont {
  std::int32_t lfHeight = 0;
  std::int32_t lfWidth = 0;
  std::int32_t lfWeight = 400;
  std::int32_t lfEscapement = 0;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  QString faceName;
};

// The selected font with its metrics on the device (Get_TM): cell height, average character
// width, weight. Fonts of the same logical font on devices of the same resolution share their
// metrics and advances, which a page asks for thousands of times.
class ElementFont {
 public:
  ElementFont(const LogFont& logFont, QPaintDevice* device);

  const QFont& font() const;
  std::int32_t cellHeight() const;
  std::int32_t averageWidth() const;
  double ascent() const;
  // The font's glyphs, for writing glyph runs.
  const QRawFont& rawFont() const;
  // The characters as this font shows them: a Wingdings tick (code 252) is the check mark.
  QString shown(const QString& text) const;
  // Per-character advances (kerning off) and their sum (Get_TextExtent).
  std::vector<std::int32_t> advances(const QString& text) const;
  std::int32_t textWidth(const QString& text) const;

  struct Data;

 private:
  std::int32_t advance(QChar c) const;

  std::shared_ptr<Data> data_;
};

}  // namespace forms
