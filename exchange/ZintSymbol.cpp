/*
 * Ties a zint symbol's lifetime to a C++ object and passes bytes to zint's raster or vector
 * encoder with their explicit length.
 */
#include "exchange/ZintSymbol.h"

#include <new>

namespace exchange {

ZintSymbol::ZintSymbol(int symbology) : symbol_(ZBarcode_Create()) {
  // Throwing here guarantees that the other methods and the destructor never meet a null symbol.
  if (!symbol_) throw std::bad_alloc();
  symbol_->symbology = symbology;
  symbol_->input_mode = DATA_MODE;
}

ZintSymbol::~ZintSymbol() { ZBarcode_Delete(symbol_); }

int ZintSymbol::encodeRaster(const QByteArray& data, int rotation) {
  return ZBarcode_Encode_and_Buffer(symbol_, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<int>(data.size()),
                                    rotation);
}

int ZintSymbol::encodeVector(const QByteArray& data) {
  return ZBarcode_Encode_and_Buffer_Vector(symbol_, reinterpret_cast<const unsigned char*>(data.constData()),
                                           static_cast<int>(data.size()), 0);
}

}  // namespace exchange
