#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace platform {
class Database;
}

// Return types: the rows of the reference table SteTyp, one per canton, tax year, language
// and kind of taxpayer. Their internal designation (InterneBez, positions counted from 1)
// carries the tax year (1 to 4), the kind of taxpayer (11), the kind of legal entity (13) and
// the sub-annual mark "UJ" (last two). Every lookup reads the client database with bound
// values; a failing query throws core::Error with the engine's number and text.
namespace core {

// The client database the lookups read (gKundeDB unless replaced); nothing while none is open.
platform::Database* returnTypeDb();
// Replaces where that database comes from (tests); an empty function restores gKundeDB.
void setReturnTypeDb(std::function<platform::Database*()> provider);

// The return type of the canton and tax year for legal entities. A kind letter other than
// "J" picks the non-sub-annual type with that letter at position 13, in any language;
// otherwise the type with "J" at position 11 that is sub-annual or not as asked, in BE, FR
// and VS also of the language (3 counts as 2). None found: with reporting the user is told
// that the product is not ready, offered the web update, and the program ends; without, the
// current Projekt.STETyp.
std::int16_t FindSteTypID(std::int16_t taxYear, const QString& kanton, const QString& kindOfTaxpayer,
                          std::int16_t language, bool subAnnual, const QString& kindLetter, bool report);

// The type of the canton and tax year with that name, -1 when there is none.
std::int16_t GetSteTypIDByName(std::int16_t taxYear, const QString& kanton, const QString& steTypName);

// True when the type's designation ends in "UJ"; false for an unknown type.
bool IsUJSteTyp(std::int16_t steTypId);

// Legal-entity kind by position 13: "V" 2, "L" 3, "R" 4, "A" 5, "O" 6, "S" 7, any other 1,
// no such type 0. Clears the seven case flags of Projekt and sets the one of the kind.
std::int16_t SetJurPersTyp(std::int16_t steTypId);
// The same codes without touching Projekt, but "S" counts as 1: 0..6.
std::int16_t GetJurPersTyp(std::int16_t steTypId);
// Natural-person kind by position 11: "E" 6, "A" 5, "V" 4, "S" 3, "P" 2, any other 1, no such
// type 0.
std::int16_t GetNatPersTyp(std::int16_t steTypId);

// The type of the same kind for another year: the year, "-", the middle part of the
// designation and the suffix; with the suffix "UJ" its sub-annual counterpart. 0 when the type
// or its counterpart does not exist.
std::int16_t FindRelatedSteTypID(std::int16_t steTypId, int year, const QString& suffix);

// The number of returns of the type; with otherCantons the type is ignored and the returns of
// every type of another canton than the build's, of the tax year two years back, are counted.
std::int32_t CountReturnsOfSteTyp(std::int16_t steTypId, bool otherCantons);

// True when the canton has returns of legal-entity types of the tax year two years back; the BS
// build in a year whose tax year is even also counts its "S" types of three years back.
bool HasReturnsTwoYearsBack(const QString& kanton);

// Whether the build offers a return type of this internal designation in the choice lists:
// a build whose exempt types come in odd years only (Projekt.ExemptTypesOddYearsOnly) leaves
// out, in an even program year, the types whose trimmed designation ends in "S".
bool ReturnTypeOffered(const QString& interneBez);

// True when the database's A_SteuerPflV has a column spelled exactly "BGRuppe".
bool HasFieldBGruppe(platform::Database& db);

}  // namespace core
