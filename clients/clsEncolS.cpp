/*
 * Numbers the columns of the client data so that other code can reach a value by position instead
 * of searching by name. A fixed table pairs column names with members of clsEncolS, and a hash
 * built from it once answers the lookups. BuildEncolS reads the column names of the given
 * database, counts through them from 1 and writes each count into the member found for that name.
 * It works on a local object and copies it into the shared gEncolS only at the end, so readers of
 * gEncolS see the old or the finished positions. Until BuildEncolS has succeeded once, each
 * position in gEncolS is 0.
 */
#include "clients/clsEncolS.h"

#include "clients/StammColumns.h"
#include "core/Globals.h"
#include "platform/Dialogs.h"

#include <QHash>

namespace clients {
namespace {

using Member = std::int16_t clsEncolS::*;

// The members by column name, compared exactly.
const QHash<QString, Member>& membersByColumn() {
  // Filled by the lambda on the first call and kept until the program ends, so later runs of
  // BuildEncolS reuse the hash. As a local static it pulls in encolSMembers when it is needed and
  // does not depend on the order in which globals of different files are set up.
  static const QHash<QString, Member> byColumn = [] {
    QHash<QString, Member> table;
    // The names go through fromUtf8 because at least one, Erwerbsunfähig, has a letter outside
    // ASCII; read in another encoding, its key would differ from the column name and the member
    // would stay 0. If a name stood twice in the table, insert would keep the later member and the
    // earlier one would no longer be filled.
    for (const auto& entry : encolSMembers()) table.insert(QString::fromUtf8(entry.column), entry.member);
    return table;
  }();
  return byColumn;
}

}  // namespace

// The one place where a column name is tied to a member. A new column needs a member in clsEncolS
// and a row here: with the member alone the position stays 0, and the column counts as unknown in
// BuildEncolS. All members have the same type, so a row that pairs a column with the wrong member
// still compiles, and two values then change places without any message.
const std::vector<EncolSMember>& encolSMembers() {
  // The spelling on the left has to match the database letter for letter, including odd ones such
  // as KontaktNotIndentical and SVEinagbe; the member on the right may be spelled otherwise, as
  // with BankkontoNr and BankKontoNr. Row order makes no difference to BuildEncolS, which looks up
  // by name, but callers that walk the list get the rows in this order.
  static const std::vector<EncolSMember> members = {
      {"SteuerPflID", &clsEncolS::SteuerPflID},
      {"STPflNummer", &clsEncolS::STPflNummer},
      {"AHVNrSt", &clsEncolS::AHVNrSt},
      {"VornameSt", &clsEncolS::VornameSt},
      {"NameSt", &clsEncolS::NameSt},
      {"GeburtsDSt", &clsEncolS::GeburtsDSt},
      {"HeimatST", &clsEncolS::HeimatST},
      {"GeschlechtID", &clsEncolS::GeschlechtID},
      {"STEID", &clsEncolS::STEID},
      {"VertecID", &clsEncolS::VertecID},
      {"VertecImportValue", &clsEncolS::VertecImportValue},
      {"ActivIDEG", &clsEncolS::ActivIDEG},
      {"ActivIDSt", &clsEncolS::ActivIDSt},
      {"SteuerPfVlID", &clsEncolS::SteuerPfVlID},
      {"SteTypID", &clsEncolS::SteTypID},
      {"VGmdID", &clsEncolS::VGmdID},
      {"SGmdID", &clsEncolS::SGmdID},
      {"KGmd1ID", &clsEncolS::KGmd1ID},
      {"KGmd2ID", &clsEncolS::KGmd2ID},
      {"FormErhalten", &clsEncolS::FormErhalten},
      {"AHVNrEG", &clsEncolS::AHVNrEG},
      {"Bank", &clsEncolS::Bank},
      {"Filiale", &clsEncolS::Filiale},
      {"ClearNr", &clsEncolS::ClearNr},
      {"BankkontoNr", &clsEncolS::BankKontoNr},
      {"PostNrBank", &clsEncolS::PostNrBank},
      {"PostkontoNr", &clsEncolS::PostkontoNr},
      {"KontoInhaber", &clsEncolS::KontoInhaber},
      {"KontoInhaberOrt", &clsEncolS::KontoInhaberOrt},
      {"Adr1", &clsEncolS::Adresse1},
      {"Adr2", &clsEncolS::Adresse2},
      {"Adr3", &clsEncolS::Adresse3},
      {"Strasse", &clsEncolS::Strasse},
      {"PLZ", &clsEncolS::PLZ},
      {"Ort", &clsEncolS::Ort},
      {"Land", &clsEncolS::Land},
      {"TelPrivat", &clsEncolS::TelPrivat},
      {"TelGSt", &clsEncolS::TelGSt},
      {"TelGEG", &clsEncolS::TelGEG},
      {"MobilSt", &clsEncolS::MobilSt},
      {"MobilEG", &clsEncolS::MobilEG},
      {"EmailSt", &clsEncolS::EmailSt},
      {"EmailEG", &clsEncolS::EmailEG},
      {"VornameEG", &clsEncolS::VornameEG},
      {"NameEG", &clsEncolS::NameEG},
      {"GeburtsDEG", &clsEncolS::GeburtsDEG},
      {"ZivilstandID", &clsEncolS::ZivilstandID},
      {"ZivilstandSeit", &clsEncolS::ZivilstandSeit},
      {"KonfStID", &clsEncolS::KonfSTID},
      {"KonfEGID", &clsEncolS::KonfEGID},
      {"NationalSt", &clsEncolS::NationalSt},
      {"NationalEG", &clsEncolS::NationalEG},
      {"SteuerpflVonSt", &clsEncolS::SteuerPflVonSt},
      {"SteuerpflVonEG", &clsEncolS::SteuerPflVonEG},
      {"SteuerpflBisSt", &clsEncolS::SteuerPflBisSt},
      {"SteuerpflBisEG", &clsEncolS::SteuerPflBisEG},
      {"BerufSt", &clsEncolS::BerufSt},
      {"BerufEG", &clsEncolS::BerufEG},
      {"SelbstSt", &clsEncolS::SelbstSt},
      {"SelbstEG", &clsEncolS::SelbstEG},
      {"UnSelbstSt", &clsEncolS::UnSelbstSt},
      {"UnSelbstEG", &clsEncolS::UnSelbstEG},
      {"RentnerSt", &clsEncolS::RentnerSt},
      {"RentnerEG", &clsEncolS::RentnerEG},
      {"PKSt", &clsEncolS::PKSt},
      {"PKEG", &clsEncolS::PKEG},
      {"S3aSt", &clsEncolS::S3aSt},
      {"S3aEG", &clsEncolS::S3aEG},
      {"Mitarbeit", &clsEncolS::Mitarbeit},
      {"Einelternfam", &clsEncolS::Einelternfam},
      {"Konkubinat", &clsEncolS::Konkubinat},
      {"EhegeNr", &clsEncolS::EhegeNr},
      {"PIDEG", &clsEncolS::PIDEG},
      {"HeimatEG", &clsEncolS::HeimatEG},
      {"PflegeAbz", &clsEncolS::PflegeAbz},
      {"MietAbz", &clsEncolS::MietAbz},
      {"LehrlingSt", &clsEncolS::LehrlingSt},
      {"LehrlingEG", &clsEncolS::LehrlingEG},
      {"RollstuhlSt", &clsEncolS::RollstuhlSt},
      {"RollstuhlEG", &clsEncolS::RollstuhlEG},
      {"VollwaiseSt", &clsEncolS::VollwaiseSt},
      {"VollwaiseEG", &clsEncolS::VollwaiseEG},
      {"GradSt", &clsEncolS::GradSt},
      {"GradEG", &clsEncolS::GradEG},
      {"VerName", &clsEncolS::VerName},
      {"VerAdresse", &clsEncolS::VerAdresse},
      {"VerPLZ", &clsEncolS::VerPLZ},
      {"VerOrt", &clsEncolS::VerOrt},
      {"VerTel", &clsEncolS::VerTel},
      {"VerEmail", &clsEncolS::VerEmail},
      {"BeginnGJahr", &clsEncolS::BeginnGJahr},
      {"EndeGJahr", &clsEncolS::EndeGJahr},
      {"TypGesellID", &clsEncolS::TypGesellID},
      {"Zustandig", &clsEncolS::Zustandig},
      {"SachbeID", &clsEncolS::SachbeID},
      {"Password", &clsEncolS::Password},
      {"Selektion", &clsEncolS::Selektion},
      {"Inaktiv", &clsEncolS::Inaktiv},
      {"RegisterNr", &clsEncolS::RegisterNr},
      {"PID", &clsEncolS::PID},
      {"UID", &clsEncolS::UID},
      {"Erledigt", &clsEncolS::Erledigt},
      {"OldID", &clsEncolS::OldID},
      {"KundeID", &clsEncolS::KundeID},
      {"AnzahlLiegID", &clsEncolS::AnzahlLiegID},
      {"Postfach", &clsEncolS::Postfach},
      {"VStVorjahr", &clsEncolS::VStVorjahr},
      {"MitarbeitVoll", &clsEncolS::MitarbeitVoll},
      {"KonfBezSt", &clsEncolS::KonfBezSt},
      {"Gesperrt", &clsEncolS::Gesperrt},
      {"SteuerK", &clsEncolS::SteuerK},
      {"TelSteuerK", &clsEncolS::TelSteuerK},
      {"Feuerwehr", &clsEncolS::Feuerwehr},
      {"KontrollNr", &clsEncolS::KontrollNr},
      {"Termin", &clsEncolS::Termin},
      {"Zeit", &clsEncolS::Zeit},
      {"Modified", &clsEncolS::Modified},
      {"S3aWertSt", &clsEncolS::S3aWertSt},
      {"S3aWertEG", &clsEncolS::S3aWertEG},
      {"InhaberSt", &clsEncolS::InhaberSt},
      {"InhaberEG", &clsEncolS::InhaberEG},
      {"KurzBez", &clsEncolS::KurzBez},
      {"PflegefallSt", &clsEncolS::PflegefallSt},
      {"Erwerbsunfähig", &clsEncolS::Erwerbsunfähig},
      {"PflegefallEG", &clsEncolS::PflegefallEG},
      {"KonfBezEG", &clsEncolS::KonfBezEG},
      {"WHEingabe", &clsEncolS::WHEingabe},
      {"DAEingabe", &clsEncolS::DAEingabe},
      {"USEingabe", &clsEncolS::USEingabe},
      {"SVEingabe", &clsEncolS::SVEingabe},
      {"Kommentar", &clsEncolS::Kommentar},
      {"colWChanged", &clsEncolS::colWChanged},
      {"colAChanged", &clsEncolS::colAChanged},
      {"colBChanged", &clsEncolS::colBChanged},
      {"colDChanged", &clsEncolS::colDChanged},
      {"colKChanged", &clsEncolS::colKChanged},
      {"colLChanged", &clsEncolS::colLChanged},
      {"colMChanged", &clsEncolS::colMChanged},
      {"colUChanged", &clsEncolS::colUChanged},
      {"colVChanged", &clsEncolS::colVChanged},
      {"LastKey", &clsEncolS::LastKey},
      {"LastModus", &clsEncolS::LastModus},
      {"SohnDes", &clsEncolS::SohnDes},
      {"KonfKinder", &clsEncolS::KonfKinder},
      {"LaufNr", &clsEncolS::LaufNr},
      {"Registerfuehrer", &clsEncolS::Registerfuehrer},
      {"ArbeitgeberSt", &clsEncolS::ArbeitgeberSt},
      {"ArbeitsortSt", &clsEncolS::ArbeitsortSt},
      {"ArbeitgeberEG", &clsEncolS::ArbeitgeberEG},
      {"ArbeitsortEG", &clsEncolS::ArbeitsortEG},
      {"ArbeitgebSeitSt", &clsEncolS::ArbeitgebSeitSt},
      {"ArbeitgebSeitEG", &clsEncolS::ArbeitgebSeitEG},
      {"Uebernahme", &clsEncolS::Uebernahme},
      {"OldSteuerPfVlID", &clsEncolS::OldSteuerPfVlID},
      {"TochterDes", &clsEncolS::TochterDes},
      {"LGmdID", &clsEncolS::LGmdID},
      {"DatumAnkunft", &clsEncolS::DatumAnkunft},
      {"Herkommendvon", &clsEncolS::Herkommendvon},
      {"Maedchenname", &clsEncolS::Maedchenname},
      {"FakturaBetrag", &clsEncolS::FakturaBetrag},
      {"Schulden", &clsEncolS::Schulden},
      {"Wertschriften", &clsEncolS::Wertschriften},
      {"BriefAnrede", &clsEncolS::BriefAnrede},
      {"FeuerwehrDienstSt", &clsEncolS::FeuerwehrDienstSt},
      {"FeuerwehrDienstEG", &clsEncolS::FeuerwehrDienstEG},
      {"VerVorname", &clsEncolS::VerVorname},
      {"VerHausNr", &clsEncolS::VerHausNr},
      {"Akonto", &clsEncolS::Akonto},
      {"AkontoBund", &clsEncolS::AkontoBund},
      {"NurFristen", &clsEncolS::NurFristen},
      {"NebenDomizil", &clsEncolS::NebenDomizil},
      {"Laufkunde", &clsEncolS::Laufkunde},
      {"VerFaxNr", &clsEncolS::VerFaxNr},
      {"VerNr", &clsEncolS::VerNr},
      {"MandatID", &clsEncolS::MandatID},
      {"UnterlAng", &clsEncolS::UnterlAng},
      {"UnterlErh", &clsEncolS::UnterlErh},
      {"DefVeranlagt", &clsEncolS::DefVeranlagt},
      {"IBANNr", &clsEncolS::IBANNr},
      {"NeueAHVNrST", &clsEncolS::NeueAHVNrST},
      {"NeueAHVNrEG", &clsEncolS::NeueAHVNrEG},
      {"Landwirtschaft", &clsEncolS::Landwirtschaft},
      {"GrossUpID", &clsEncolS::GrossUpID},
      {"GrossUp", &clsEncolS::GrossUp},
      {"KopfSteuerSt", &clsEncolS::KopfSteuerSt},
      {"KopfSteuerEG", &clsEncolS::KopfSteuerEG},
      {"FeuerwehrProzentSt", &clsEncolS::FeuerwehrProzentSt},
      {"FeuerwehrProzentEG", &clsEncolS::FeuerwehrProzentEG},
      {"WerteStbGE", &clsEncolS::WerteStbGE},
      {"VertecImportDate", &clsEncolS::VertecImportDate},
      {"GrundFrist", &clsEncolS::GrundFrist},
      {"KontaktAnrede", &clsEncolS::KontaktAnrede},
      {"KontaktName1", &clsEncolS::KontaktName1},
      {"KontaktName2", &clsEncolS::KontaktName2},
      {"KontaktStrasse", &clsEncolS::KontaktStrasse},
      {"KontaktPostfach", &clsEncolS::KontaktPostfach},
      {"KontaktPLZ", &clsEncolS::KontaktPLZ},
      {"KontaktOrt", &clsEncolS::KontaktOrt},
      {"KontaktLand", &clsEncolS::KontaktLand},
      {"KontaktNotIndentical", &clsEncolS::KontaktNotIndentical},
      {"SVEinagbe", &clsEncolS::SVEinagbe},
      {"GUI", &clsEncolS::GUI},
      {"Importiert", &clsEncolS::Importiert},
      {"Exportiert", &clsEncolS::Exportiert},
      {"BGRuppe", &clsEncolS::BGRuppe},
      {"KelvOID", &clsEncolS::KelvOID},
      {"KelvOImport", &clsEncolS::KelvOImport},
      {"zubZusatz", &clsEncolS::zubZusatz},
      {"Fristdatum", &clsEncolS::Fristdatum},
      {"Vollmacht", &clsEncolS::Vollmacht},
      {"KeinePKSt", &clsEncolS::KeinePKSt},
      {"KeinePKEG", &clsEncolS::KeinePKEG},
      {"UploadDatum", &clsEncolS::UploadDatum},
      {"OldSteuerPfVlIDLong", &clsEncolS::OldSteuerPfVlIDLong},
      {"LetzteFrist", &clsEncolS::LetzteFrist},
      {"MutationFrist", &clsEncolS::MutationFrist},
      {"QuellenSteuer", &clsEncolS::QuellenSteuer},
      {"InTmpDB", &clsEncolS::InTmpDB},
      {"KontaktTel", &clsEncolS::KontaktTel},
  };
  return members;
}

// Hands out a reference to one shared object that BuildEncolS overwrites in place. A reference
// kept by a caller therefore shows the new positions after a rebuild, while a number copied out of
// it beforehand is out of date.
clsEncolS& gEncolS() {
  static clsEncolS positions;
  return positions;
}

// Works in one pass over the names, with one hash lookup per column. For the columns SteuerPflID,
// Xyz, Ort it sets SteuerPflID to 1 and Ort to 3, and leaves the other members at 0; Xyz has no
// member but still uses up number 2. It has to run again whenever the list of columns may have
// changed, since the positions hold only for the list they were counted from.
platform::DbResult<void> BuildEncolS(platform::Database& kundeDb) {
  auto columns = StammColumnNames(kundeDb);
  // On failure the error goes straight to the caller and gEncolS is left untouched, so it still
  // holds the positions of the last successful run, or zeros if there was none.
  if (!columns.ok()) return columns.error();
  // Starts with every member at 0, not with a copy of gEncolS. A column that was there in the
  // previous run and is gone now thus ends up as 0 and does not keep its old number.
  clsEncolS positions;
  // Counting starts at 1 because 0 is taken to mean that the column is missing.
  std::int16_t position = 1;
  // The order of this list is what gives the numbers their meaning: the values in gFelder must be
  // laid out in the same order, or each position would point at a neighbour's value. If a name
  // occurs twice, the member keeps the later position.
  for (const auto& column : columns.value()) {
    // For an unknown name value() returns the null member pointer, which tests false. A pointer to
    // a real member tests true, even for SteuerPflID, which comes first in the class. An unknown
    // column does not stop the run: outside internal mode it is passed over silently, and in
    // internal mode there is one message per such column, shown while gEncolS still has its former
    // content.
    if (const Member member = membersByColumn().value(column, nullptr))
      positions.*member = position;
    else if (core::runState().gInternalMode)
      platform::dialogs().msgBoxVLM(
          QStringLiteral("Feld ") + column + QStringLiteral(" im Klassenmodul clsEncolS nicht definiert"), 16,
          QString());
    // Stands outside the if so that it runs for unknown columns too. Counting only the known ones
    // would shift every position after the first unknown column down by one.
    ++position;
  }
  // Replaces all positions in one assignment once the loop is through, which also clears the
  // members whose columns were not found.
  gEncolS() = positions;
  return {};
}

}  // namespace clients
