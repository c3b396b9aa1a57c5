#pragma once

#include <QString>

// The open client's letter address: the salutation line and four address lines, the whole
// address in one line, the street and post-box lines. On the page of one partner of a
// couple the lines carry that partner's salutation and name.
namespace core {

// Address line 0 (salutation or firm line) to 4.
QString Adr0();
QString Adr1();
QString Adr2();
QString Adr3();
QString Adr4();
// Adr0 to Adr4 and `Land`, ", " between two parts that are both not blank.
QString AdrOneLine();

// The street line: the street, or the post-box line when there is no street; without
// `nurStrasse` street and post box together.
QString AdrStrasse(bool nurStrasse);
// The post-box line: a bare number gets the word for post box in front (not in canton VD);
// a post box that holds the word already is used as stored.
QString AdrPostfach();

// Name and address in one line; a blank `page` becomes the partner page of the open page
// and is handed back.
QString NameVornameAdr(bool mitAnrede, QString& page);
// Name, street, postcode and place, blank-separated.
QString FnAdr();
// Name, first name, street, postcode and place, " / "-separated; with `ehegatte` the
// spouse's first name, marked in the user's language.
QString FnAdrShort(bool ehegatte);

}  // namespace core
