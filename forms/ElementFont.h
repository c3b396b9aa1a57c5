#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QString>

#include <cstdint>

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
// width, weight.
class ElementFont {
 public:
  ElementFont(const LogFont& logFont, QPaintDevice* device);

  const QFont& font() const { return font_; }
  std::int32_t cellHeight() const { return cellHeight_; }
  std::int32_t averageWidth() const { return averageWidth_; }
  double ascent() const { return metrics_.ascent(); }
  // The characters as this font shows them: a Wingdings tick (code 252) is the check mark.
  QString shown(const QString& text) const;
  // Per-character advances (kerning off) and their sum (Get_TextExtent).
  std::vector<std::int32_t> advances(const QString& text) const;
  std::int32_t textWidth(const QString& text) const;

 private:
  QFont font_;
  QFontMetricsF metrics_;
  bool symbol_ = false;
  std::int32_t cellHeight_ = 0;
  std::int32_t averageWidth_ = 0;
};

}  // namespace forms
