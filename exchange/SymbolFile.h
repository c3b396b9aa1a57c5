#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Page codes and Aztec marks rendered with zint into picture files of the temporary folder.
namespace exchange {

enum class Symbology { Code39, Code128, Aztec };

// The rotation in degrees of a page's code orientation: 0, 1 90, 2 180, -1 270.
int rotationOf(std::int16_t orientation);

// The library's error code of a failed symbol and its text: 14 too long, 1 invalid data,
// 17 the file cannot be written, 99 anything else.
struct SymbolError {
  int code = 0;
  QString text;
};
QString symbolErrorText(int code);

// Renders the bytes as a black-on-white symbol of one bit per pixel into a PNG file, with the
// human-readable line of linear codes. A file already there is removed first, and a failed
// write takes the new one away again, so a failure leaves none. A comment goes into the file's text "Comment". The
// error code is 0 on success.
SymbolError renderSymbolFile(Symbology symbology, const QByteArray& data, int rotation, const QString& path,
                             const QString& comment = {});

}  // namespace exchange
