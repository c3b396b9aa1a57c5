#pragma once

#include <QString>

#include <cstdint>

// The drop-down lists of schedule cells, as combo-list text: entries each followed by "|", a
// tab between an entry's columns (the cell takes the first), a leading "|" makes the list
// editable, a leading " |" offers a blank first entry. Several lists put the separator
// (code 255) between the columns; the callers turn it into a tab. Built anew on every call.
namespace schedules::lists {

// The separator character between an entry's columns (code 255).
inline constexpr QChar kSeparator(0xFF);
// The text with every separator turned into a tab.
QString SeparatorToTab(QString list);
// True when the list holds nothing but "|" (and blanks): no list at all.
bool IsEmptyList(const QString& list);

// "|", the build's canton first, the other Swiss cantons in code order, "AU" last unless
// `withoutAbroad`; each code with its name in `language`.
QString FillCantonList(std::int16_t language, bool withoutAbroad);
// The municipalities of the canton (empty: the build's), by name: name, separator, postcode.
QString FillMunicipalityList(const QString& canton);
// As FillMunicipalityList, the return's own municipality first (by name alone) when the
// canton is the build's; rows of that name are left out in any canton.
QString FillMunicipalityListOwnFirst(const QString& canton);
// " |" and the municipalities with their BFS number (a code that is no canton: the build's
// canton), or the countries with their codes for "AU".
QString FillMunicipalityBfsList(const QString& canton);
// The places of the canton with their postcodes, the return's own place first in the build's
// canton; editable except in GE and ZG.
QString FillPlaceList(const QString& canton);
// The return types of legal entities of the canton (empty: the build's) for the tax year that
// the build offers (core::ReturnTypeOffered), each followed by "|"; with `firstOnly` the
// first type's name alone, whichever it is.
QString FillSteTypList(const QString& canton, bool firstOnly);
// "|CHF|", then EUR and USD, then the other currencies of the tax year (the year before when
// the tax year has none).
QString FillCurrencyList();
// "|" and the securities codes of the return type with their names.
QString FillSecuritiesCodeList();
// The countries of "GE\CodeLand.txt", with their four-character codes or without.
QString FillCountryList(bool withCodes);
// " |" and the kinds of title of the form in the user's language.
QString FillScheduleTitelArtList(const QString& formCode);
// The kinds of property of "\NW\CodeHCTyp.txt".
QString FillHCTypeList();
// The list of a "DOMICIL" cell by the text of the cell to its left: "Pa" countries, "Ca"
// cantons with abroad, else the build's municipalities, own first.
QString FillDomicilList(std::int16_t language, const QString& neighbour);

}  // namespace schedules::lists
