#pragma once

#include "core/Error.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What the fuzz targets share: the input as bytes or text, and the rule that a reader's
// documented error is an answer, not a fault.
namespace fuzz {

inline QByteArray bytes(const std::uint8_t* data, std::size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline QString text(const std::uint8_t* data, std::size_t size) { return QString::fromUtf8(bytes(data, size)); }

// Runs a reader; a core::Error it throws is its answer. Anything else escapes to the fuzzer.
template <typename Read>
void answer(Read&& read) {
  try {
    read();
  } catch (const core::Error&) {
  }
}

}  // namespace fuzz
