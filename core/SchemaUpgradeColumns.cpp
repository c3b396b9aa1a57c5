/*
 * Builds the ordered list of column additions and widenings that bring an older client database up
 * to date, and a fixed list of table names. The steps are descriptions only: nothing here opens a
 * database or tests whether a column is already there. Three small lambdas append the steps; two
 * take types from literals, the third looks them up in the return table's schema. Both lists are
 * built on first use, kept for the life of the process and handed out by const reference.
 */
#include "core/SchemaUpgradeColumns.h"

#include "core/SchemaReturnTables.h"
#include "core/SchemaTypes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace core::upgrade {

using namespace core::schema;
using platform::ColumnDef;

namespace {

// The order of the calls is the order of the steps, one step per column. The first call gives
// steps 0 to 3 for WAEHRUNG_Def, the widening of VerName is step 4, the four A_SteuerPfl columns
// are 5 to 8, and UID, the first return column, is 9.
std::vector<ColumnStep> makeSteps() {
  std::vector<ColumnStep> steps;
  // Types and sizes passed here are literals, separate from the definitions used for new
  // databases. A change to GFN of A_Frist, for example, has to be made in both places, or upgraded
  // and new databases differ.
  auto add = [&steps](const char* table, std::initializer_list<ColumnDef> columns) {
    for (const auto& column : columns) steps.push_back({ColumnStep::Kind::Add, QString::fromUtf8(table), column});
  };
  // The return columns take their types from the schema of the table, so an upgraded
  // database gets exactly the columns a new one has.
  auto addReturnColumns = [&steps](std::initializer_list<const char*> names) {
    const TableSchema returns = A_SteuerPflV();
    for (const char* name : names) {
      // The comparison is exact, letter case included, so each name below must be spelled as in
      // the schema.
      const auto column = std::find_if(returns.table.columns.begin(), returns.table.columns.end(),
                                       [name](const ColumnDef& c) { return c.name == QString::fromUtf8(name); });
      // Without this test a misspelt name would dereference the end iterator. The exception leaves
      // makeSteps and reaches the caller of clientColumnSteps.
      if (column == returns.table.columns.end())
        throw std::logic_error("upgrade column missing from the return table's schema: " + std::string(name));
      steps.push_back({ColumnStep::Kind::Add, QStringLiteral("A_SteuerPflV"), *column});
    }
  };
  // The step carries a complete Text definition, so this serves text columns only. The size is the
  // new total length, not an increase: VTel with 50 ends up 50 characters wide.
  auto widen = [&steps](const char* table, const char* column, int size) {
    steps.push_back({ColumnStep::Kind::Widen, QString::fromUtf8(table), text(column, size)});
  };

  add("WAEHRUNG_Def", {text("Land", 255), text("Land1", 255), text("Land2", 255), single("Mittelkurs")});
  widen("A_SteuerPflV", "VerName", 100);
  add("A_SteuerPfl", {longInt("KelvOID"), longInt("VertecID"), date("VertecImportDate"), memo("VertecImportValue")});
  // The return columns in the order later versions appended them.
  addReturnColumns({"UID",
                    "KontaktAnrede",
                    "KontaktName1",
                    "KontaktName2",
                    "KontaktStrasse",
                    "KontaktPostfach",
                    "KontaktPLZ",
                    "KontaktOrt",
                    "KontaktLand",
                    "KontaktNotIndentical",
                    "KelvOID",
                    "GrossUpID",
                    "FeuerwehrProzentSt",
                    "FeuerwehrProzentEG",
                    "GrossUp",
                    "KopfSteuerSt",
                    "KopfSteuerEG",
                    "DefVeranlagt",
                    "KelvOImport",
                    "VertecImportDate",
                    "VerNr",
                    "VerFaxNr",
                    "VerName",
                    "VerVorname",
                    "VerHausNr",
                    "InhaberSt",
                    "InhaberEG",
                    "KurzBez",
                    "WHEingabe",
                    "DAEingabe",
                    "USEingabe",
                    "SVEingabe",
                    "Kommentar",
                    "MandatID",
                    "ActivIDSt",
                    "ActivIDEG",
                    "GrundFrist",
                    "KontoInhaberOrt",
                    "Importiert",
                    "Exportiert",
                    "colAChanged",
                    "colBChanged",
                    "colDChanged",
                    "colKChanged",
                    "colLChanged",
                    "colMChanged",
                    "colUChanged",
                    "colVChanged",
                    "colWChanged",
                    "LastKey",
                    "LastModus",
                    "WerteStbGE",
                    "KonfKinder",
                    "SohnDes",
                    "LaufNr",
                    "Registerfuehrer",
                    "ArbeitgeberSt",
                    "ArbeitsortSt",
                    "ArbeitgeberEG",
                    "ArbeitsortEG",
                    "ArbeitgebSeitSt",
                    "ArbeitgebSeitEG",
                    "Uebernahme",
                    "OldSteuerPfVlID",
                    "OldSteuerPfVlIDLong",
                    "TochterDes",
                    "LGmdID",
                    "DatumAnkunft",
                    "Herkommendvon",
                    "Maedchenname",
                    "FakturaBetrag",
                    "Schulden",
                    "Wertschriften",
                    "BriefAnrede",
                    "FeuerwehrDienstSt",
                    "FeuerwehrDienstEG",
                    "UnterlAng",
                    "UnterlErh",
                    "IBANNr",
                    "NeueAHVNrST",
                    "NeueAHVNrEG",
                    "Landwirtschaft",
                    "Fristdatum",
                    "BGRuppe",
                    "Akonto",
                    "AkontoBund",
                    "NurFristen",
                    "NebenDomizil",
                    "Laufkunde",
                    "zubZusatz",
                    "Vollmacht",
                    "KeinePKSt",
                    "KeinePKEG",
                    "UploadDatum",
                    "LetzteFrist",
                    "MutationFrist",
                    "QuellenSteuer",
                    "InTmpDB",
                    "KontaktTel"});
  add("A_Arbeit", {dbl("Parkplatz")});
  add("A_Vermoegen", {boolean("ImKanton")});
  add("A_Schulden", {boolean("ImKanton")});
  add("FristBehoerde", {text("FristBez", 255), text("TelNr", 50)});
  widen("A_Vertreter", "VName", 100);
  // A table may come up in several calls, since each step names its own table. The sizes for
  // A_Vertreter agree with those in A_Vertreter() of the client schema.
  add("A_Vertreter", {text("MWSTNr", 100), text("FAXNr", 100), text("MandNr", 100)});
  widen("A_Vertreter", "VTel", 50);
  add("A_Vertreter", {text("VVorname", 100), text("VHausNr", 100)});
  add("A_Schulden",
      {text("AdresseGL1", 50), text("Sicherheit1", 50), text("Sicherheit2", 50), text("Sicherheit3", 50)});
  add("A_Frist", {text("GFN", 255)});
  // These three continue VGemeinde after BFSNr in the same order as referenceTables(), which
  // leaves the columns that are read by position where they were.
  add("VGemeinde", {integer("PrRegion"), integer("GmdNummer"), text("Ort", 255)});
  add("VGemeinde", {text("Anschrift2", 255)});
  add("Kanton", {text("KantonName", 255)});
  add("Bezirk", {text("BezirkName", 255)});
  return steps;
}

}  // namespace

const std::vector<ColumnStep>& clientColumnSteps() {
  // Initialised once, even with several threads calling. If makeSteps throws, the static stays
  // uninitialised and the next call tries again.
  static const std::vector<ColumnStep> steps = makeSteps();
  return steps;
}

const QStringList& tablesWithoutGui() {
  // Names only, without column definitions. A_Arbeit, A_Schulden and A_Vermoegen also receive
  // columns in the steps above; the two lists are independent, so a table added to one is not
  // picked up by the other.
  static const QStringList tables{
      QStringLiteral("A_BedPerson"),    QStringLiteral("A_Alimente"),      QStringLiteral("A_Arbeit"),
      QStringLiteral("A_Auto"),         QStringLiteral("A_FeldEingabe"),   QStringLiteral("A_Kind"),
      QStringLiteral("A_Schulden"),     QStringLiteral("A_SeiteEingabe"),  QStringLiteral("A_Vermoegen"),
      QStringLiteral("A_Versicherung"), QStringLiteral("A_Wertschriften"),
  };
  return tables;
}

}  // namespace core::upgrade
