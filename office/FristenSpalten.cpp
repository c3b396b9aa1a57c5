/*
 * Holds the table that describes the deadline grid's columns and answers questions about a column
 * from it. The position in the table is the column number, which the spalte constants and the
 * loading query's field list use too, so moving an entry means changing them together. The kind
 * decides yes/no conversion and date sorting, while IsDatumEingabe keeps its own list of columns.
 */
#include "office/FristenSpalten.h"

#include "core/Texts.h"

namespace office {

const std::array<SpaltenInfo, kFristenSpalten>& fristenSpalten() {
  using A = SpaltenArt;
  // Built once at the first call and shared afterwards. An entry left out would still compile, but
  // the last one would then have null keys, which SpaltenTitel and SpaltenGruppe dereference.
  static const std::array<SpaltenInfo, kFristenSpalten> columns = {{
      {"", "", "", A::Mark, 300},
      {"", "", "", A::Number, 990},
      {"", "", "", A::Number, 1095},
      {"", "", "", A::Number, 825},
      {"Sachbearbeiter", "", "", A::Person, 1170},
      {"KundenNr", "", "Steuerpflichtige", A::Text, 1200},
      {"Kurzbez.", "", "Steuerpflichtige", A::Text, 1005},
      {"Name", "", "Steuerpflichtige", A::Text, 1500},
      {"Vorname", "", "Steuerpflichtige", A::Text, 1500},
      {"Kontroll-Nr.", "", "Steuerpflichtige", A::Text, 1155},
      {"Erh. am", "", "Steuerpflichtige", A::DateText, 900},
      {"Termin", "", "Steuerpflichtige", A::DateText, 900},
      {"Erledigt am", "", "Steuerpflichtige", A::DateText, 900},
      {"Kanton", "", "Zuständige Behörde", A::Text, 675},
      {"PLZ", "", "Zuständige Behörde", A::Text, 450},
      {"Behörde", "", "Zuständige Behörde", A::Text, 1305},
      {"Eingereicht am", "", "Fristen", A::Date, 1200},
      {"Beantragt bis", "", "Fristen", A::Date, 1455},
      {"Bewiligt bis", "", "Fristen", A::Date, 1245},
      {"Inaktiv", "", " ", A::YesNo, 660},
      {"Nebensteuerdomizil", "", " ", A::YesNo, 1005},
      {"Kategorie", "", " ", A::Text, 840},
      {"Kommentar", "", " ", A::Text, 1560},
      {"Vertreter", "", " ", A::Text, 1800},
      {"Mandatsleiter", "", " ", A::Person, 1000},
      {"Laufkunde", "", " ", A::YesNo, 660},
      {"DefinitivVeranlagt", "", " ", A::DateText, 1000},
      {"STpfl", " 1", "neueAHVNR", A::Text, 1500},
      {"STpfl", " 2", "neueAHVNR", A::Text, 1500},
      {"CodeDecl", "", " ", A::Text, 1000},
      {"GrundFrist", "", " ", A::Text, 1500},
      {"STpfl", " 1", "SelbständigFristen", A::YesNo, 500},
      {"STpfl", " 2", "SelbständigFristen", A::YesNo, 500},
      {"Einzureichen bis", "", "", A::Date, 1000},
      {"Vollmacht", "", "", A::YesNo, 500},
      {"quellenbesteuert", "", "", A::YesNo, 1000},
      {"Formulare", "", "", A::Text, 1000},
      {"letzteFrist", "", "", A::Text, 1000},
      {"Mutation Einzureichen bis", "", "", A::Text, 1000},
      {"", "", "", A::Number, 0},
  }};
  return columns;
}

bool IsJaNeinSpalte(int column) {
  return column >= 0 && column < kFristenSpalten && fristenSpalten()[column].art == SpaltenArt::YesNo;
}

bool IsDatumSpalte(int column) {
  // True for 16, 17, 18 and 33 only; the DateText columns 10, 11, 12 and 26 hold dates too but do
  // not sort as such.
  return column >= 0 && column < kFristenSpalten && fristenSpalten()[column].art == SpaltenArt::Date;
}

bool IsDatumEingabe(int column) {
  // These are the Date and the DateText columns together, so a new date column needs a case here
  // besides its kind in the table.
  switch (column) {
    case 10:
    case 11:
    case 12:
    case 16:
    case 17:
    case 18:
    case 26:
    case spalte::Fristdatum:
      return true;
    default:
      return false;
  }
}

QString SpaltenTitel(int column) {
  // at() throws std::out_of_range for a bad column, where the Is… functions return false.
  const SpaltenInfo& info = fristenSpalten().at(column);
  if (!*info.captionKey) return {};
  // The suffix is added after the lookup, so columns 27 and 28 share the key "STpfl" and differ by
  // " 1" and " 2".
  return core::GetSprachText(QString::fromUtf8(info.captionKey)) + QLatin1String(info.suffix);
}

QString SpaltenGruppe(int column) {
  const SpaltenInfo& info = fristenSpalten().at(column);
  if (!*info.groupKey) return {};
  // The blank heading is returned as it is, without a text lookup, and stays distinct from the
  // empty string for no heading.
  if (QLatin1String(info.groupKey) == QLatin1String(" ")) return QStringLiteral(" ");
  return core::GetSprachText(QString::fromUtf8(info.groupKey));
}

}  // namespace office
