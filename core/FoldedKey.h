#pragma once

#include <QChar>
#include <QString>

#include <cstddef>

namespace core {

// A text used as a hash key without regard to case: equal and hashed by its case folding, code
// point by code point (which is what QString::toCaseFolded does), without making the folded
// copy. Holds the text itself, shared.
class FoldedKey {
 public:
  explicit FoldedKey(const QString& text) : text_(text) {}

  const QString& text() const { return text_; }

  friend bool operator==(const FoldedKey& a, const FoldedKey& b) {
    const QString& x = a.text_;
    const QString& y = b.text_;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < x.size() && j < y.size())
      if (next(x, i) != next(y, j)) return false;
    return i == x.size() && j == y.size();
  }

  friend std::size_t qHash(const FoldedKey& key, std::size_t seed) noexcept {
    // FNV-1a over the folded code points.
    std::size_t hash = seed ^ static_cast<std::size_t>(14695981039346656037ULL);
    for (qsizetype i = 0; i < key.text_.size();) {
      hash ^= next(key.text_, i);
      hash *= static_cast<std::size_t>(1099511628211ULL);
    }
    return hash;
  }

 private:
  // The folded code point at `i`, which moves past it.
  static char32_t next(const QString& text, qsizetype& i) {
    const QChar c = text.at(i++);
    const char16_t unit = c.unicode();
    if (unit < 0x80) return unit >= u'A' && unit <= u'Z' ? unit + 0x20 : unit;
    char32_t point = unit;
    if (c.isHighSurrogate() && i < text.size() && text.at(i).isLowSurrogate())
      point = QChar::surrogateToUcs4(c, text.at(i++));
    return QChar::toCaseFolded(point);
  }

  QString text_;
};

}  // namespace core
