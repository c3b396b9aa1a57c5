#pragma once

#include <QString>

#include <cstdint>

namespace canton::sz {

// The 16-digit form number of a Code 128 placeholder on a Schwyz page ("GHB"): form code, "6",
// the tax period's last two digits (the year before the build's), "17", the page part, "711"
// and the suffix. The page part is the page letter's place in the alphabet when the caller
// passes page number 1, else the caller's number. "" when the picture's 8th character is not
// "1" or the page has no number.
QString SzFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString& pageCode, int yearShort);

// Whether a page ("GHB", "BUA") carries a form number.
bool SzNumberedPage(const QString& pageCode);

}  // namespace canton::sz
