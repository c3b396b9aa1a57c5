#pragma once

#include <QString>

#include <cstdint>

// Lookups on the open return's master data and on the reference tables of the client
// database (read only, values bound as parameters). Lookups that find nothing give their
// empty value; database errors of the client database are handed to the caller as
// core::Error.
namespace clients {

// On the open return.
QString GetAHVNr();
// The municipality's name as the build shows it (core::CantonLayer::GetGmdName).
QString GetGmdName();
// Fills gGemeindeFelder from the VGemeinde row of the return's VGmdID (a trailing "*" of
// GmdName removed); nothing for a blank VGmdID or a missing row.
void LoadGemeindeFelder();
// ZivilstandID 9 or 82; for a return of canton FL only while MitarbeitVoll is not true.
bool HasSpouse();
// The return type is one without persons: 30..61 or 91 and above.
bool SteTypOhnePersonen();
// Sets gTageSteuerpflicht and gFaktorSteuerpflicht from the liability period (the arguments
// when they are dates, else the client's) and the percentage ("" counts as 100).
void CalcSteuerpflichtFaktor(const QString& begin, const QString& end, const QString& percentage);

// On the reference tables.
// 3008 when the postal code is no number or no locality has it; else the canton code and
// municipality name go to the out-arguments.
std::int32_t FindGmdByPLZ(QString& kanton, QString& gmdName, const QString& plz);
std::int32_t FindVGmdIDByPLZ(std::int32_t plz, const QString& kanton);
QString FindGmdName(const QString& place);
QString GetGmdNameByID(std::int32_t vgmdId);
QString GetGmdNameByBFSNr(const QString& bfsNr);
// The district of the return's municipality; 200 for municipality 709, 0 for no return.
std::int32_t GetBezirkOfReturn(std::int32_t steuerPfVlId);
// The name from the country list GE\CodeLand.txt of the data folder, else of the program
// folder; "" when not found.
QString GetLandName(const QString& code);
QString KantonFromNumber(const QString& text);
std::int16_t GetKantonSprache(const QString& kanton);
QString GetSachbKurzbez(std::int32_t sachbId);
QString GetMandatKurzbez(std::int32_t sachbId);
bool HasOnlyOneReturn(std::int32_t steuerPflId);
// The four-digit year of a date or year text, 0 when none.
std::int16_t YearFromDateText(const QString& text);
// True for an empty text or a year from Projekt.Year - 1 on.
bool IsRecentDate(const QString& text);
QString GetVorlagePfad();
bool IsImportLineForNatJur(const QString& line);
bool GrossUpAllowed(const QString& kanton);
bool ShowLiegenschaften();
bool IsKantonAGARBSTI(const QString& kanton);

}  // namespace clients
