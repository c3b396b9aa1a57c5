#pragma once

#include <QString>

#include <cstdint>

// Lookups of the natural-person master data on the reference tables of the client database
// and on the loaded municipality record. Every value is bound as a parameter; a column named
// by an argument reaches the query only when the table has it. A missing row, a null value or
// an unknown column gives "" (or 0); database errors are handed on as core::Error.
namespace clients {

// Placeholders that take their arguments and do nothing.
void Platzhalter1(const QString& a, const QString& b);
void Platzhalter2(const QString& a, const QString& b);
QString Platzhalter3();
bool Platzhalter4(const QString& a, const QString& b, const QString& c);
bool Platzhalter5(const QString& a, const QString& b, const QString& c);
bool Platzhalter6(const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
                  const QString& f);
bool Platzhalter7();
bool Platzhalter8();

QString GetMandatsleiterName(std::int32_t sachbId);
QString GetMandatsleiterVorname(std::int32_t sachbId);
QString GetSachbearbeiterName(std::int32_t sachbId);
QString GetSachbearbeiterVorname(std::int32_t sachbId);
QString GetSteTypName(std::int32_t steTypId);
// 0 when no return type has that name.
std::int32_t GetSteTypIdByName(const QString& steTypName);
QString GetKGmdName(std::int32_t kgmdId);
QString GetSGmdName(std::int32_t sgmdId);
QString GetAttributName(std::int32_t attributId);
// The attribute's text in the user-interface language (Projekt.Sprachwahl 1 to 3).
QString GetAttributText(const QString& attributId, const QString& unused = {});
// The code, as text, of the first attribute whose text in that language is `text`.
QString GetAttributIdByText(const QString& text, const QString& unused = {});
// The description of a debt code for the open return's type.
QString GetSchuldenCodeText(const QString& code);
// The value of the security code with that Id in gGruppen.
QString GetGruppeWert(const QString& id);
// From the loaded municipality record (gGemeindeFelder): the name of its district, and its
// twelfth column with at least two digits.
QString GetBezirkName();
QString GetGemeindeWert12();
// The return's municipality number; "0" for a null number, "" without a municipality.
QString GetGmdNummer();
// With a canton: the column of the municipality named `gmdName` in that canton (joined with
// its district, canton and postal localities); without: the column of its VGemeinde row.
QString GetGemeindeSpalteByName(const QString& gmdName, const QString& column, const QString& kanton);
// The municipality that has a postal locality or a municipality of that name; the name itself
// when none.
QString GetVeranlagungsgemeinde(const QString& name);
QString GetOrtschaftPLZ(const QString& wgmdName, const QString& kanton);
bool GemeindeInKanton(std::int32_t vgmdId, const QString& kanton);
// Canton and municipality of a postal code and locality, tried in turn by code and exact name,
// code and leading name, exact name, code alone; else 3008 and the build's canton. Gives the
// previous year's return type of that canton.
std::int16_t GemeindeUndKantonNachOrt(const QString& plz, const QString& ort, QString& kanton, std::int32_t& vgmdId);
// False only when localities of that name (or that numeric code) exist in the canton and none
// belongs to the municipality.
bool OrtGehoertZuGemeinde(const QString& ort, const QString& kanton, const QString& plz, std::int32_t vgmdId);
// Fewer than two returns of the build's canton for the previous year.
bool WenigVorjahresErklaerungen();

}  // namespace clients
