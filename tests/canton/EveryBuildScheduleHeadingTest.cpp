// The heading of a printed schedule in a build: the client's number after the existing
// heading, then the whole address on one line; a client without the number keeps its label.
// One row per build.
#include "tests/canton/Builds.h"
#include "tests/canton/CantonBuildFixture.h"

#include "core/Felder.h"
#include "core/HasSpouse.h"
#include "core/LetterAddress.h"
#include "core/Projekt.h"
#include "core/ReportTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// One row is one client in one build. The rows below fill it by position, so the order of the
// fields matters. Both checks for a client without the number and the language have defaults, so a
// row may stop after the address; the FR and VS rows write "" twice to reach the language.
struct HeadingRow {
  const char* kanton;
  // Column name and text of each master-data value. Names are read as Latin-1 and texts as UTF-8,
  // so an accented town such as "Rhônemont" belongs in the text only.
  std::vector<std::pair<const char*, const char*>> master;
  // The heading before and after the layer, without the one-line address that ends it.
  const char* before;
  // Must end exactly where the address starts, its last "{\\par }" included, because the test
  // appends the address to it and compares the whole string.
  const char* after;
  // A part of the one-line address.
  const char* address;
  // The master-data column of the number, and how the heading starts when the client has none
  // (the value empty or the column missing); "" where the row checks no such client.
  const char* number = "";
  // Takes the place of the expected heading above once the number is gone: for JU it is
  // "Titres{\\par }Dossier N°: {\\par }", the label followed directly by the line break.
  const char* withoutNumber = "";
  // The user's language (1 German, 2 French, 3 Italian); 0 leaves the build's own.
  int language = 0;
};

// GoogleTest finds this by argument-dependent lookup and shows a failing row as, say, "FR 2"
// instead of dumping its bytes.
void PrintTo(const HeadingRow& row, std::ostream* out) { *out << row.kanton << ' ' << row.language; }

using Master = std::vector<std::pair<const char*, const char*>>;

// The clients of the two builds whose rows differ in the user's language only.
const Master kFribourgClient = {
    {"RegisterNr", "CHE-123.456.789"}, {"Adr1", ""}, {"Adr2", "Sarinemont Holz SA"}, {"Adr3", ""},
    {"Strasse", "Route de la Sarine 48"}, {"Postfach", ""}, {"PLZ", "1700"}, {"Ort", "Sarinemont"}, {"Land", ""},
    {"ZivilstandID", "8"}, {"NameSt", "Sarinemont Holz SA"}, {"VornameSt", ""}};
// The table below copies this client when the program starts, so it has to be defined before the
// table. Its three rows expect "Register-Nr." for language 1 and "N° contribuable" for both 2 and
// 3.
const Master kValaisClient = {
    {"RegisterNr", "CH-621.3.072.072-2"}, {"Adr1", ""}, {"Adr2", "Rhônemont Constructions SA"}, {"Adr3", ""},
    {"Strasse", "Avenue du Rhône 72"}, {"Postfach", ""}, {"PLZ", "1950"}, {"Ort", "Rhônemont"}, {"Land", ""},
    {"ZivilstandID", "8"}, {"NameSt", "Rhônemont Constructions SA"}, {"VornameSt", ""}};

// Where a client has both a RegisterNr and a PID, the two texts differ, so a layer that reads the
// wrong column fails its row: UR expects the PID 945, TI the RegisterNr and not 937, and BL both
// on one line. GR and SO start from a heading that already ends in a line break, which is why two
// breaks in a row are expected there.
const HeadingRow kHeadingRows[] = {
    {"GR",
     {{"NameSt", "Alpina Holz AG"}, {"VornameSt", ""}, {"RegisterNr", "CH-350.3.000.111-2"}, {"Adr1", ""}, {"Adr2", ""},
      {"Adr3", ""}, {"Strasse", "Kornplatz 2"}, {"Postfach", ""}, {"PLZ", "7000"}, {"Ort", "Chur"}, {"Land", ""},
      {"VornameEG", ""}, {"Anrede", ""}, {"GeschlechtID", ""}, {"ZivilstandID", ""}, {"FrauAnrede", ""}},
     "Aufstellung: Liegenschaften{\\par }",
     "Aufstellung: Liegenschaften{\\par }{\\par }Reg.-Nr.: CH-350.3.000.111-2{\\par }",
     "Kornplatz 2, 7000 Chur"},
    {"LU",
     {{"NameSt", "Reusstal Metallbau AG"}, {"VornameSt", ""}, {"PID", "100.234.567"}, {"Adr1", ""}, {"Adr2", ""},
      {"Adr3", ""}, {"Strasse", "Seestrasse 4"}, {"Postfach", ""}, {"PLZ", "6020"}, {"Ort", "Emmenbrücke"}, {"Land", ""},
      {"VornameEG", ""}, {"Anrede", ""}, {"GeschlechtID", ""}, {"ZivilstandID", ""}, {"FrauAnrede", ""}},
     "{}Aufstellung",
     "{}Aufstellung{\\par }PersID: 100.234.567{\\par }",
     "Seestrasse 4, 6020 Emmenbrücke"},
    {"UR",
     {{"NameSt", "Reussfeld Maschinenbau AG"}, {"VornameSt", ""}, {"PID", "945"}, {"RegisterNr", "CH-120.3.045.045-5"},
      {"Adr1", ""}, {"Adr2", ""}, {"Adr3", ""}, {"Strasse", "Reussweg 45"}, {"Postfach", ""}, {"PLZ", "6491"},
      {"Ort", "Reussfeld"}, {"Land", ""}, {"VornameEG", ""}, {"Anrede", ""}, {"GeschlechtID", ""}, {"ZivilstandID", ""},
      {"FrauAnrede", ""}},
     "{}Aufstellung",
     "{}Aufstellung{\\par }PID-Nr.: 945{\\par }",
     "Reussweg 45, 6491 Reussfeld"},
    {"SO",
     {{"NameSt", "Weissenbühl Holding AG"}, {"VornameSt", ""}, {"PID", "SO-4711"}, {"Adr1", ""}, {"Adr2", ""},
      {"Adr3", ""}, {"Strasse", "Baselstrasse 12"}, {"Postfach", ""}, {"PLZ", "4500"}, {"Ort", "Solothurn"}, {"Land", ""},
      {"VornameEG", ""}, {"Anrede", ""}, {"GeschlechtID", ""}, {"ZivilstandID", ""}, {"FrauAnrede", ""}},
     "Aufstellung: Wertschriften{\\par }",
     "Aufstellung: Wertschriften{\\par }{\\par }Personen-Nr.: SO-4711{\\par }",
     "Baselstrasse 12, 4500 Solothurn",
     "PID",
     "Aufstellung: Wertschriften{\\par }{\\par }Personen-Nr.: {\\par }"},
    {"TI",
     {{"RegisterNr", "CH-501.3.037.037-7"}, {"PID", "937"}, {"Adr1", ""}, {"Adr2", "Castagneto Meccanica SA"},
      {"Adr3", ""}, {"Strasse", "Via Cantonale 37"}, {"Postfach", ""}, {"PLZ", "6937"}, {"Ort", "Pontevecchio"},
      {"Land", ""}, {"ZivilstandID", "8"}, {"NameSt", "Castagneto Meccanica SA"}, {"VornameSt", ""}},
     "Elenco dei titoli",
     "Elenco dei titoli{\\par }Numero DDC: CH-501.3.037.037-7{\\par }",
     "Castagneto Meccanica SA, Via Cantonale 37, 6937 Pontevecchio",
     "RegisterNr",
     "Elenco dei titoli{\\par }Numero DDC: {\\par }"},
    {"BL",
     {{"RegisterNr", "CH-280.3.033.033-3"}, {"PID", "933"}, {"Adr1", ""}, {"Adr2", "Birsmatt Laborbedarf AG"},
      {"Adr3", ""}, {"Strasse", "Ergolzstrasse 33"}, {"Postfach", ""}, {"PLZ", "4416"}, {"Ort", "Birsmatt"},
      {"Land", ""}, {"ZivilstandID", "8"}, {"NameSt", "Birsmatt Laborbedarf AG"}, {"VornameSt", ""}},
     "Rückstellungen",
     "Rückstellungen{\\par }Reg.-Nr. CH-280.3.033.033-3        Personen-Id. 933{\\par }",
     "Birsmatt Laborbedarf AG, Ergolzstrasse 33, 4416 Birsmatt"},
    {"OW",
     {{"RegisterNr", "CHE-000.000.041"}, {"PID", "41"}, {"Adr1", ""}, {"Adr2", "Sarnaheim Holzbau AG"}, {"Adr3", ""},
      {"Strasse", "Brünigstrasse 41"}, {"Postfach", ""}, {"PLZ", "6060"}, {"Ort", "Sarnaheim"}, {"Land", ""},
      {"ZivilstandID", "8"}, {"NameSt", "Sarnaheim Holzbau AG"}, {"VornameSt", ""}},
     "Wertschriftenverzeichnis",
     "Wertschriftenverzeichnis{\\par }PID-Nr.: CHE-000.000.041{\\par }",
     "Sarnaheim Holzbau AG, Brünigstrasse 41, 6060 Sarnaheim"},
    {"JU",
     {{"RegisterNr", "CH-670.3.043.043-3"}, {"Adr1", ""}, {"Adr2", "Vorbourg Horlogerie SA"}, {"Adr3", ""},
      {"Strasse", "Rue du Vorbourg 43"}, {"Postfach", ""}, {"PLZ", "2801"}, {"Ort", "Vorbourg-les-Prés"}, {"Land", ""},
      {"ZivilstandID", "8"}, {"NameSt", "Vorbourg Horlogerie SA"}, {"VornameSt", ""}},
     "Titres",
     "Titres{\\par }Dossier N°: CH-670.3.043.043-3{\\par }",
     "Vorbourg Horlogerie SA, Rue du Vorbourg 43, 2801 Vorbourg-les-Prés",
     "RegisterNr",
     "Titres{\\par }Dossier N°: {\\par }"},
    {"NE",
     {{"RegisterNr", "CH-645.3.069.069-9"}, {"Adr1", ""}, {"Adr2", "Horlogerie Pouillerel SA"}, {"Adr3", ""},
      {"Strasse", "Rue des Horlogers 69"}, {"Postfach", ""}, {"PLZ", "2071"}, {"Ort", "Chaumont-sur-Lac"}, {"Land", ""},
      {"ZivilstandID", "8"}, {"NameSt", "Horlogerie Pouillerel SA"}, {"VornameSt", ""}},
     "Etat des titres",
     "Etat des titres{\\par }N° contribuable: CH-645.3.069.069-9{\\par }",
     "Horlogerie Pouillerel SA, Rue des Horlogers 69, 2071 Chaumont-sur-Lac",
     "RegisterNr",
     "Etat des titres{\\par }N° contribuable: {\\par }"},
    {"FR", kFribourgClient, "Titel", "Titel{\\par }Steuerpflichtigen-Nr.: CHE-123.456.789{\\par }",
     "Sarinemont Holz SA, Route de la Sarine 48, 1700 Sarinemont", "", "", 1},
    {"FR", kFribourgClient, "Titel", "Titel{\\par }N° contribuable: CHE-123.456.789{\\par }",
     "Sarinemont Holz SA, Route de la Sarine 48, 1700 Sarinemont", "", "", 2},
    {"VS", kValaisClient, "Titre", "Titre{\\par }Register-Nr.: CH-621.3.072.072-2{\\par }",
     "Rhônemont Constructions SA, Avenue du Rhône 72, 1950 Rhônemont", "", "", 1},
    {"VS", kValaisClient, "Titre", "Titre{\\par }N° contribuable: CH-621.3.072.072-2{\\par }",
     "Rhônemont Constructions SA, Avenue du Rhône 72, 1950 Rhônemont", "", "", 2},
    {"VS", kValaisClient, "Titre", "Titre{\\par }N° contribuable: CH-621.3.072.072-2{\\par }",
     "Rhônemont Constructions SA, Avenue du Rhône 72, 1950 Rhônemont", "", "", 3},
};

// The build of the row with its own layer.
class ScheduleHeading : public canton_testing::CantonBuildFixture<core::CantonLayer>,
                        public testing::WithParamInterface<HeadingRow> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so the row can already be read
  // here.
  ScheduleHeading() : CantonBuildFixture(GetParam().kanton) {}
  void SetUp() override {
    CantonBuildFixture::SetUp();
    // Comes after the base set-up so that the row's own layer is the one in force when the heading
    // is asked for.
    core::setCantonLayer(canton_testing::buildRow(GetParam().kanton).layer());
    // Gives the same answer for every row, so no heading depends on a spouse; TearDown takes the
    // hook out again.
    core::setHasSpouse([] { return false; });
    // Remembered even when the row leaves the language alone, since TearDown restores it
    // unconditionally.
    language_ = core::gProjekt().Sprachwahl;
    if (GetParam().language != 0) core::gProjekt().Sprachwahl = static_cast<std::int16_t>(GetParam().language);
  }
  // Undoes this class's own changes first and the base's last, the reverse of SetUp.
  void TearDown() override {
    core::gProjekt().Sprachwahl = language_;
    core::setHasSpouse(nullptr);
    CantonBuildFixture::TearDown();
  }

  // The row's client in the master data, the column of \a without set to "" if given.
  static void client(const HeadingRow& row, const char* without = "") {
    // The default "" equals no column name, so nothing is blanked. With "RegisterNr" the JU client
    // keeps its address but has an empty number.
    core::Felder& f = core::gFelder();
    for (const auto& [name, text] : row.master) {
      const QString column = QString::fromLatin1(name);
      // A column that is already there is kept and only gets a new value, so the row's text wins
      // over whatever was set before.
      if (!f.Contains(column)) f.Add(column, QString());
      f.Item(column).Wert = qstrcmp(name, without) == 0 ? QString() : QString::fromUtf8(text);
    }
  }
  // Starts from a fresh report on each call. The layer extends the header in place, so a second
  // call in the same test does not build on the first one's result.
  static QString heading(const HeadingRow& row) {
    core::ReportTexts report;
    report.header = QString::fromUtf8(row.before);
    core::cantonLayer().AufstellungKopfzeile(report);
    return report.header;
  }

 private:
  std::int16_t language_ = 0;
};

TEST_P(ScheduleHeading, ThePrintedHeadingCarriesTheClientsNumberAndTheOneLineAddress) {
  const HeadingRow& row = GetParam();
  client(row);
  const QString header = heading(row);
  // The address is computed by the same function for the expected text, so this line alone would
  // not notice a wrong address. The next check ties it to the row's literal.
  EXPECT_EQ(header, QString::fromUtf8(row.after) + core::AdrOneLine());
  // Only the end is compared, because some rows, GR for one, list the street and town without the
  // name.
  EXPECT_TRUE(core::AdrOneLine().endsWith(QString::fromUtf8(row.address))) << core::AdrOneLine().toStdString();
  // Empty parts such as Adr1 or Postfach must not leave a gap between two commas.
  EXPECT_FALSE(header.contains(QStringLiteral(", ,"))) << header.toStdString();
}

// The rows that check a client without the number.
class ScheduleHeadingWithoutNumber : public ScheduleHeading {};

// Picks the rows that name a number column: SO, TI, JU and NE. The field's default is "" and not
// null, so its first character can be read for every row.
std::vector<HeadingRow> rowsWithNumber() {
  std::vector<HeadingRow> rows;
  for (const HeadingRow& row : kHeadingRows)
    if (*row.number != '\0') rows.push_back(row);
  return rows;
}

// Covers two different states in turn: the column present with an empty value, then the column
// absent. Both must give the same heading.
TEST_P(ScheduleHeadingWithoutNumber, AClientWithoutTheNumberKeepsItsLabel) {
  const HeadingRow& row = GetParam();
  const QString without = QString::fromUtf8(row.withoutNumber);
  client(row, row.number);
  EXPECT_EQ(heading(row), without + core::AdrOneLine());
  // Has to follow the first check, and the client must not be filled in again afterwards, as that
  // would add the column back.
  core::gFelder().Remove(QString::fromLatin1(row.number));
  EXPECT_EQ(heading(row), without + core::AdrOneLine()) << "no such master-data value";
}

// The canton code, with the language where the build has a row per language.
std::string headingName(const testing::TestParamInfo<HeadingRow>& info) {
  // Indexed by the row's language, so only 0 to 3 are valid; a further language needs an entry
  // here first.
  static const char* const kLanguages[] = {"", "_de", "_fr", "_it"};
  // GoogleTest needs a unique name for each row of a suite. The two FR rows become "FR_de" and
  // "FR_fr", while a row with language 0 is just "GR".
  return std::string(info.param.kanton) + kLanguages[info.param.language];
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, ScheduleHeading, testing::ValuesIn(kHeadingRows), headingName);
// The derived suite shares the row type and the naming function, but runs on the filtered rows
// only.
INSTANTIATE_TEST_SUITE_P(EveryBuild, ScheduleHeadingWithoutNumber, testing::ValuesIn(rowsWithNumber()), headingName);

}  // namespace
