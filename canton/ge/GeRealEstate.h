#pragma once

#include <QString>

// The codes that the real-estate sheets keep in hidden fields for the hand-over and the
// barcode content.
namespace canton::ge {

// The code of a capitalisation rate ("6.5" and "6.50" give "7"); "" for a rate the table
// does not hold.
QString SatzCode(const QString& rate);
// "2" for "A", "3" for "V", "4" for "T", "5" for "R", trimmed and in any case; "" otherwise.
QString ArtCode(const QString& kind);

}  // namespace canton::ge
