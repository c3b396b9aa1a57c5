#pragma once

#include <QString>

#include <array>

// The columns of the deadline grid: what each holds, its caption and group heading keys, its
// kind and its fallback or minimum width.
namespace office {

inline constexpr int kFristenSpalten = 40;         // columns 0 … 39 (39: the request id)
inline constexpr int kFristenSpaltenEmpfang = 39;  // the receipt mode has no request id

namespace spalte {
inline constexpr int Mark = 0;
inline constexpr int KundeId = 1;
inline constexpr int ReturnId = 2;
inline constexpr int BehoerdeId = 3;
inline constexpr int Sachbearbeiter = 4;
inline constexpr int KundenNr = 5;
inline constexpr int Kanton = 13;
inline constexpr int Eingereicht = 16;
inline constexpr int AntragBis = 17;
inline constexpr int Bewilligt = 18;
inline constexpr int Inaktiv = 19;
inline constexpr int NebenDomizil = 20;
inline constexpr int Vertreter = 23;
inline constexpr int Mandatsleiter = 24;
inline constexpr int Laufkunde = 25;
inline constexpr int AhvSt = 27;
inline constexpr int AhvEg = 28;
inline constexpr int LaufNr = 29;
inline constexpr int Fristdatum = 33;
inline constexpr int FristId = 39;
}  // namespace spalte

enum class SpaltenArt { Mark, Number, Person, Text, DateText, Date, YesNo };

struct SpaltenInfo {
  const char* captionKey;  // row 1; "" for none
  const char* suffix;      // appended to the caption text (" 1", " 2")
  const char* groupKey;    // row 0; "" for none, " " for a blank heading
  SpaltenArt art;
  int width;     // fallback width (columns 0 … 24) or minimum width (25 … 38), twips
};

const std::array<SpaltenInfo, kFristenSpalten>& fristenSpalten();

// Columns whose cells hold the "Ja"/"Nein" texts after loading.
bool IsJaNeinSpalte(int column);
// Columns that sort as dates: the request dates and the due date.
bool IsDatumSpalte(int column);
// The editable columns whose typed text is checked and written as a date.
bool IsDatumEingabe(int column);

// The caption of row 1 and the group heading of row 0, in the user's language.
QString SpaltenTitel(int column);
QString SpaltenGruppe(int column);

}  // namespace office
