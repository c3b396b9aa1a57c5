/*
 * Turns a logical font into a QFont with its metrics and gives out character advances as whole
 * numbers. The constructor asks shared() for a Data record, which measured() builds when the cache
 * holds none for that key, so fonts with equal keys point at the same record. The const methods
 * still write to that record: advance() and rawFont() fill it in on first use. Neither the record
 * nor the cache has a lock, so one thread has to do all of this.
 */
#include "forms/ElementFont.h"

#include "platform/PrinterFonts.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace forms {

struct ElementFont::Data {
  QFont font;
  QFontMetricsF metrics;
  bool symbol = false;
  std::int32_t cellHeight = 0;
  std::int32_t averageWidth = 0;
  double ascent = 0;
  std::optional<QRawFont> raw;  // made when first asked for
  // Advances measured so far: Latin-1 in the table (-1 not yet), the rest in the hash.
  std::array<std::int32_t, 256> latin;
  QHash<char16_t, std::int32_t> others;
};

namespace {

constexpr char16_t kWingdingsTick = 0xFC;
constexpr char16_t kCheckMark = 0x2713;

bool isSymbolFace(const QString& face) { return face.compare(QStringLiteral("Wingdings"), Qt::CaseInsensitive) == 0; }

QFont baseFont(const LogFont& logFont) {
  QFont font(platform::printerFontFamily(logFont.faceName.left(31)));
  // Without kerning a character's advance does not depend on its neighbours, which is what lets
  // advance() store one value per character and textWidth() add them up.
  font.setKerning(false);
  font.setWeight(static_cast<QFont::Weight>(std::clamp(logFont.lfWeight, 100, 900)));
  font.setItalic(logFont.italic);
  font.setUnderline(logFont.underline);
  font.setStrikeOut(logFont.strikeOut);
  return font;
}

std::shared_ptr<ElementFont::Data> measured(const LogFont& logFont, QPaintDevice* device) {
  QFont font = baseFont(logFont);
  // setPixelSize() needs a size above 0, so a height of 0 becomes 1.
  const int height = std::max(1, std::abs(logFont.lfHeight));
  font.setPixelSize(height);
  QFontMetricsF metrics(font, device);
  if (logFont.lfHeight > 0) {
    // A cell height: scale the em so that ascent plus descent make the cell.
    const double cell = metrics.ascent() + metrics.descent();
    // With height 20 and a measured cell of 24, 400 / 24 = 16.67 becomes an em of 16; rounding
    // down keeps the cell from growing past the requested height.
    if (cell > 0) font.setPixelSize(std::max(1, static_cast<int>(std::floor(height * height / cell))));
    // A metrics object keeps the font it was made with, so it is rebuilt after every change of
    // size or stretch.
    metrics = QFontMetricsF(font, device);
  }
  if (logFont.lfWidth > 0) {
    const double natural = metrics.averageCharWidth();
    // The stretch is a percentage of the natural width: lfWidth 6 against a natural 8 gives 75.
    // The clamp keeps to the range QFont accepts.
    if (natural > 0) font.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * logFont.lfWidth / natural)), 1, 4000));
    metrics = QFontMetricsF(font, device);
  }
  auto data = std::make_shared<ElementFont::Data>(ElementFont::Data{font, metrics, isSymbolFace(logFont.faceName), 0, 0, 0, std::nullopt, {}, {}});
  data->cellHeight = static_cast<std::int32_t>(std::ceil(metrics.ascent() + metrics.descent()));
  data->averageWidth = static_cast<std::int32_t>(std::lround(metrics.averageCharWidth()));
  data->ascent = metrics.ascent();
  // The initialiser above leaves the table at 0, which advance() would take for widths already
  // measured.
  data->latin.fill(-1);
  return data;
}

// The metrics depend on the logical font and the device's resolution only.
struct FontKey {
  QString face;
  std::int32_t height, width, weight;
  bool italic, underline, strikeOut;
  int dpiX, dpiY;
  bool operator==(const FontKey&) const = default;
};

size_t qHash(const FontKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.face, key.height, key.width, key.weight, key.italic, key.underline, key.strikeOut, key.dpiX, key.dpiY);
}

std::shared_ptr<ElementFont::Data> shared(const LogFont& logFont, QPaintDevice* device) {
  static QHash<FontKey, std::shared_ptr<ElementFont::Data>> cache;
  // Every LogFont member that measured() reads must be in the key, or different fonts would share
  // a record. lfEscapement is left out because it does not affect the measuring. No device counts
  // as resolution 0.
  const FontKey key{logFont.faceName, logFont.lfHeight, logFont.lfWidth, logFont.lfWeight, logFont.italic, logFont.underline,
                    logFont.strikeOut, device ? device->logicalDpiX() : 0, device ? device->logicalDpiY() : 0};
  if (auto found = cache.constFind(key); found != cache.constEnd()) return *found;
  // Clearing drops only the cache's references; ElementFont objects in use keep their records
  // through their own shared pointers.
  if (cache.size() > 512) cache.clear();
  return *cache.insert(key, measured(logFont, device));
}

}  // namespace

ElementFont::ElementFont(const LogFont& logFont, QPaintDevice* device) : data_(shared(logFont, device)) {}

const QFont& ElementFont::font() const { return data_->font; }
std::int32_t ElementFont::cellHeight() const { return data_->cellHeight; }
std::int32_t ElementFont::averageWidth() const { return data_->averageWidth; }
double ElementFont::ascent() const { return data_->ascent; }

const QRawFont& ElementFont::rawFont() const {
  if (!data_->raw) data_->raw = QRawFont::fromFont(data_->font);
  return *data_->raw;
}

QString ElementFont::shown(const QString& text) const {
  if (!data_->symbol) return text;
  QString result = text;
  // One character replaces one, so the result has the length of the input and advances() matches
  // it position by position.
  std::replace(result.begin(), result.end(), QChar(kWingdingsTick), QChar(kCheckMark));
  return result;
}

std::int32_t ElementFont::advance(QChar c) const {
  const char16_t code = c.unicode();
  std::int32_t* slot = nullptr;
  if (code < 256) {
    slot = &data_->latin[code];
    if (*slot >= 0) return *slot;
  } else if (auto found = data_->others.constFind(code); found != data_->others.constEnd()) {
    return *found;
  }
  // Each advance is rounded by itself, so a sum can differ from the exact width: three characters
  // of 5.4 give 15, not 16.
  const auto value = static_cast<std::int32_t>(std::lround(data_->metrics.horizontalAdvance(c)));
  if (slot)
    *slot = value;
  else
    data_->others.insert(code, value);
  return value;
}

std::vector<std::int32_t> ElementFont::advances(const QString& text) const {
  const QString characters = shown(text);
  std::vector<std::int32_t> result;
  result.reserve(static_cast<std::size_t>(characters.size()));
  for (const QChar c : characters) result.push_back(advance(c));
  return result;
}

std::int32_t ElementFont::textWidth(const QString& text) const {
  std::int32_t sum = 0;
  for (const std::int32_t value : advances(text)) sum += value;
  return sum;
}

}  // namespace forms
