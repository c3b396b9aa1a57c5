#include "core/SchemaUpgradeColumns.h"

#include "core/SchemaTypes.h"

namespace core::upgrade {

using namespace core::schema;
using platform::ColumnDef;

namespace {

std::vector<ColumnStep> makeSteps() {
  std::vector<ColumnStep> steps;
  auto add = [&steps](const char* table, std::initializer_list<ColumnDef> columns) {
    for (const auto& column : columns) steps.push_back({ColumnStep::Kind::Add, QString::fromUtf8(table), column});
  };
  auto widen = [&steps](const char* table, const char* column, int size) {
    steps.push_back({ColumnStep::Kind::Widen, QString::fromUtf8(table), text(column, size)});
  };

  add("WAEHRUNG_Def", {text("Land", 255), text("Land1", 255), text("Land2", 255), single("Mittelkurs")});
  widen("A_SteuerPflV", "VerName", 100);
  add("A_SteuerPfl", {longInt("KelvOID"), longInt("VertecID"), date("VertecImportDate"), memo("VertecImportValue")});
  // The return columns in the order later versions appended them.
  add("A_SteuerPflV", {text("UID", 25),
                       text("KontaktAnrede", 255),
                       text("KontaktName1", 255),
                       text("KontaktName2", 255),
                       text("KontaktStrasse", 255),
                       text("KontaktPostfach", 255),
                       text("KontaktPLZ", 50),
                       text("KontaktOrt", 255),
                       text("KontaktLand", 255),
                       boolean("KontaktNotIndentical"),
                       longInt("KelvOID"),
                       integer("GrossUpID"),
                       integer("FeuerwehrProzentSt"),
                       integer("FeuerwehrProzentEG"),
                       boolean("GrossUp"),
                       boolean("KopfSteuerSt"),
                       boolean("KopfSteuerEG"),
                       date("DefVeranlagt"),
                       date("KelvOImport"),
                       date("VertecImportDate"),
                       text("VerNr", 100),
                       text("VerFaxNr", 100),
                       text("VerName", 100),
                       text("VerVorname", 100),
                       text("VerHausNr", 100),
                       text("InhaberSt", 100),
                       text("InhaberEG", 100),
                       text("KurzBez", 100),
                       boolean("WHEingabe"),
                       boolean("DAEingabe"),
                       boolean("USEingabe"),
                       boolean("SVEingabe"),
                       text("Kommentar", 255),
                       longInt("MandatID"),
                       longInt("ActivIDSt"),
                       longInt("ActivIDEG"),
                       text("GrundFrist", 255),
                       text("KontoInhaberOrt", 255),
                       date("Importiert"),
                       date("Exportiert"),
                       boolean("colAChanged"),
                       boolean("colBChanged"),
                       boolean("colDChanged"),
                       boolean("colKChanged"),
                       boolean("colLChanged"),
                       boolean("colMChanged"),
                       boolean("colUChanged"),
                       boolean("colVChanged"),
                       boolean("colWChanged"),
                       text("LastKey", 50),
                       text("LastModus", 50),
                       memo("WerteStbGE"),
                       text("KonfKinder", 255),
                       text("SohnDes", 255),
                       text("LaufNr", 50),
                       text("Registerfuehrer", 50),
                       text("ArbeitgeberSt", 100),
                       text("ArbeitsortSt", 50),
                       text("ArbeitgeberEG", 100),
                       text("ArbeitsortEG", 50),
                       text("ArbeitgebSeitSt", 10),
                       text("ArbeitgebSeitEG", 10),
                       date("Uebernahme"),
                       integer("OldSteuerPfVlID"),
                       longInt("OldSteuerPfVlIDLong"),
                       text("TochterDes", 255),
                       integer("LGmdID"),
                       text("DatumAnkunft", 10),
                       text("Herkommendvon", 50),
                       text("Maedchenname", 50),
                       text("FakturaBetrag", 20),
                       currency("Schulden"),
                       currency("Wertschriften"),
                       text("BriefAnrede", 255),
                       boolean("FeuerwehrDienstSt"),
                       boolean("FeuerwehrDienstEG"),
                       text("UnterlAng", 50),
                       text("UnterlErh", 50),
                       text("IBANNr", 50),
                       text("NeueAHVNrST", 20),
                       text("NeueAHVNrEG", 20),
                       boolean("Landwirtschaft"),
                       text("Fristdatum", 255),
                       longInt("BGRuppe"),
                       currency("Akonto"),
                       currency("AkontoBund"),
                       boolean("NurFristen"),
                       boolean("NebenDomizil"),
                       boolean("Laufkunde"),
                       memo("zubZusatz"),
                       boolean("Vollmacht"),
                       boolean("KeinePKSt"),
                       boolean("KeinePKEG"),
                       date("UploadDatum"),
                       text("LetzteFrist", 255),
                       text("MutationFrist", 255),
                       boolean("QuellenSteuer"),
                       boolean("InTmpDB"),
                       text("KontaktTel", 255)});
  add("A_Arbeit", {dbl("Parkplatz")});
  add("A_Vermoegen", {boolean("ImKanton")});
  add("A_Schulden", {boolean("ImKanton")});
  add("FristBehoerde", {text("FristBez", 255), text("TelNr", 50)});
  widen("A_Vertreter", "VName", 100);
  add("A_Vertreter", {text("MWSTNr", 100), text("FAXNr", 100), text("MandNr", 100)});
  widen("A_Vertreter", "VTel", 50);
  add("A_Vertreter", {text("VVorname", 100), text("VHausNr", 100)});
  add("A_Schulden",
      {text("AdresseGL1", 50), text("Sicherheit1", 50), text("Sicherheit2", 50), text("Sicherheit3", 50)});
  add("A_Frist", {text("GFN", 255)});
  add("VGemeinde", {integer("PrRegion"), integer("GmdNummer"), text("Ort", 255)});
  return steps;
}

}  // namespace

const std::vector<ColumnStep>& clientColumnSteps() {
  static const std::vector<ColumnStep> steps = makeSteps();
  return steps;
}

const QStringList& tablesWithoutGui() {
  static const QStringList tables{
      QStringLiteral("A_BedPerson"),    QStringLiteral("A_Alimente"),      QStringLiteral("A_Arbeit"),
      QStringLiteral("A_Auto"),         QStringLiteral("A_FeldEingabe"),   QStringLiteral("A_Kind"),
      QStringLiteral("A_Schulden"),     QStringLiteral("A_SeiteEingabe"),  QStringLiteral("A_Vermoegen"),
      QStringLiteral("A_Versicherung"), QStringLiteral("A_Wertschriften"),
  };
  return tables;
}

}  // namespace core::upgrade
