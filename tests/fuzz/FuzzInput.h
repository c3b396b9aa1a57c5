#pragma once

#include "core/Error.h"
#include "core/NumericValue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// What the fuzz targets share: the input as bytes, text or lines, the rule that a reader's
// documented error is an answer, not a fault, and what a computed amount may look like.
namespace fuzz {

inline QByteArray bytes(const std::uint8_t* data, std::size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline QString text(const std::uint8_t* data, std::size_t size) { return QString::fromUtf8(bytes(data, size)); }

// The input's lines, taken one after the other; past the last one, empty lines.
class Lines {
 public:
  explicit Lines(const QString& text) : lines_(text.split(QLatin1Char('\n'))) {}

  QString take() { return next_ < lines_.size() ? lines_.at(next_++) : QString(); }
  // The next line as a hand-over record, written with "|" between its fields.
  QString record() { return take().replace(QLatin1Char('|'), QChar(0xFF)); }

 private:
  QStringList lines_;
  qsizetype next_ = 0;
};

// An amount as the windows show it (thousands marked with "'"), or nothing.
inline bool amountOrEmpty(const QString& text) {
  if (text.isEmpty()) return true;
  return core::isNumeric(QString(text).remove(QLatin1Char('\'')));
}

// Runs a reader; a core::Error it throws is its answer. Anything else escapes to the fuzzer.
template <typename Read>
void answer(Read&& read) {
  try {
    read();
  } catch (const core::Error&) {
  }
}

}  // namespace fuzz
