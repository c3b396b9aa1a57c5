#pragma once

#include <QByteArray>

#include <zint.h>

namespace exchange {

// One zint symbol, owned: made for a symbology, encoded from bytes (zint's data mode, no
// character conversion) into a bitmap or vectors.
class ZintSymbol {
 public:
  explicit ZintSymbol(int symbology);
  ~ZintSymbol();
  ZintSymbol(const ZintSymbol&) = delete;
  ZintSymbol& operator=(const ZintSymbol&) = delete;

  zint_symbol* operator->() const { return symbol_; }
  zint_symbol* get() const { return symbol_; }

  // zint's status; ZINT_ERROR and above is a failure.
  int encodeRaster(const QByteArray& data, int rotation);
  int encodeVector(const QByteArray& data);

 private:
  zint_symbol* symbol_;
};

}  // namespace exchange
