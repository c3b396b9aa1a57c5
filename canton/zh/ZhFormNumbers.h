#pragma once

#include <QString>

#include <cstdint>

namespace canton::zh {

// The content of a Zurich page code: form number, "6", the tax year's two digits, "26", the
// page number, "71" and the barcode version. Only the first placeholder ("CODE1281…") of a
// page in the table gets one; "" for any other. The page number is the page letter's place in
// the alphabet when 1 is passed, else the number passed, unless the table fixes it.
QString ZhFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString& pageKey, int yearShort,
                     const QString& barcodeVer);

// Whether a page ("GHB", "DAA") carries a Zurich form number.
bool ZhNumberedPage(const QString& pageKey);

}  // namespace canton::zh
