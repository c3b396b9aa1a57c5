#include "forms/ElementFont.h"

#include "platform/PrinterFonts.h"

#include <algorithm>
#include <cmath>

namespace forms {
namespace {

constexpr char16_t kWingdingsTick = 0xFC;
constexpr char16_t kCheckMark = 0x2713;

bool isSymbolFace(const QString& face) { return face.compare(QStringLiteral("Wingdings"), Qt::CaseInsensitive) == 0; }

QFont baseFont(const LogFont& logFont) {
  QFont font(platform::printerFontFamily(logFont.faceName.left(31)));
  font.setKerning(false);
  font.setWeight(static_cast<QFont::Weight>(std::clamp(logFont.lfWeight, 100, 900)));
  font.setItalic(logFont.italic);
  font.setUnderline(logFont.underline);
  font.setStrikeOut(logFont.strikeOut);
  return font;
}

}  // namespace

ElementFont::ElementFont(const LogFont& logFont, QPaintDevice* device)
    : font_(baseFont(logFont)), metrics_(font_, device), symbol_(isSymbolFace(logFont.faceName)) {
  const int height = std::max(1, std::abs(logFont.lfHeight));
  font_.setPixelSize(height);
  metrics_ = QFontMetricsF(font_, device);
  if (logFont.lfHeight > 0) {
    // A cell height: scale the em so that ascent plus descent make the cell.
    const double cell = metrics_.ascent() + metrics_.descent();
    if (cell > 0) font_.setPixelSize(std::max(1, static_cast<int>(std::floor(height * height / cell))));
    metrics_ = QFontMetricsF(font_, device);
  }
  if (logFont.lfWidth > 0) {
    const double natural = metrics_.averageCharWidth();
    if (natural > 0)
      font_.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * logFont.lfWidth / natural)), 1, 4000));
    metrics_ = QFontMetricsF(font_, device);
  }
  cellHeight_ = static_cast<std::int32_t>(std::ceil(metrics_.ascent() + metrics_.descent()));
  averageWidth_ = static_cast<std::int32_t>(std::lround(metrics_.averageCharWidth()));
}

QString ElementFont::shown(const QString& text) const {
  if (!symbol_) return text;
  QString result = text;
  std::replace(result.begin(), result.end(), QChar(kWingdingsTick), QChar(kCheckMark));
  return result;
}

std::vector<std::int32_t> ElementFont::advances(const QString& text) const {
  const QString characters = shown(text);
  std::vector<std::int32_t> result;
  result.reserve(static_cast<std::size_t>(characters.size()));
  for (const QChar c : characters)
    result.push_back(static_cast<std::int32_t>(std::lround(metrics_.horizontalAdvance(c))));
  return result;
}

std::int32_t ElementFont::textWidth(const QString& text) const {
  std::int32_t sum = 0;
  for (const std::int32_t advance : advances(text)) sum += advance;
  return sum;
}

}  // namespace forms
