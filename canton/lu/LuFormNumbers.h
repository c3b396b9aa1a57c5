#pragma once

#include <QString>

#include <cstdint>

namespace canton::lu {

// The 13-digit form number of a Code 128 page code: form code, "6", the tax period's last two
// digits, "12", the page part and "711". On a form page (`scheduleCode` empty) the form code
// comes from the page key ("GHB") and group, the page part is the page letter's place in the
// alphabet whatever the page number; on a printed schedule sheet the form code is "491" and the page part the sheet
// number. "" when the picture's 8th character is not "1" or the page has no number.
QString LuFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString& scheduleCode,
                     const QString& pageKey, const QString& group, int yearShort);

// Whether a form page of the page key ("GHB", "ASA") carries a form number.
bool LuNumberedPage(const QString& pageKey);

}  // namespace canton::lu
