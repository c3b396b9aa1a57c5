// Names and letter addresses of the open client, in the three languages of the shipped
// language file.
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/HasSpouse.h"
#include "core/LetterAddress.h"
#include "core/Names.h"
#include "core/OrtDatum.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "tests/support/CoreFixture.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

using namespace core;

using Record = std::vector<std::pair<QString, Variant>>;

// Every column a test client has. openClient() creates all of them blank first, so a case lists
// only the values that matter to it.
const QString kColumns[] = {"Adr1",   "Adr2",      "Adr3",         "Strasse",      "Postfach",
                            "PLZ",    "Ort",       "Land",         "NameSt",       "VornameSt",
                            "NameEG", "VornameEG", "ZivilstandID", "GeschlechtID", "MitarbeitVoll"};

// Appends the changes without removing the old entries. This works because openClient() assigns in
// order, so the last value of a column wins: with {"Strasse", ""} at the end the street is blank.
// The record is passed by value, so the shared base stays unchanged.
Record with(Record record, const Record& changes) {
  record.insert(record.end(), changes.begin(), changes.end());
  return record;
}

// Has no marital status, so the column stays blank and the record counts as a client without a
// partner.
const Record kFirma = {{"Adr1", "Firma"}, {"Adr2", "Muster AG"},   {"Strasse", "Bahnhofstrasse 1"}, {"PLZ", "8000"},
                       {"Ort", "Zürich"}, {"NameSt", "Muster AG"}, {"VornameSt", "Holding"}};
// Marital status 9 counts as married. Both first names share one field and there is no separate
// surname for the wife, so page F has to split "Hans + Anna" and fall back on the common surname,
// which gives "Meier Anna".
const Record kEhepaar = {{"Adr1", "Herr und Frau"},
                         {"Adr2", "Hans und Anna Meier"},
                         {"Strasse", "Seeweg 3"},
                         {"PLZ", "6000"},
                         {"Ort", "Luzern"},
                         {"NameSt", "Meier"},
                         {"VornameSt", "Hans + Anna"},
                         {"ZivilstandID", Currency::fromInt(9)},
                         {"GeschlechtID", Currency::fromInt(6)}};
// The same couple with the wife's names in their own columns; these take precedence over names
// found by splitting. It is built from kEhepaar and must stay below it, because globals in a file
// are initialised from top to bottom.
const Record kZweiNamen = with(kEhepaar, {{"VornameSt", "Hans"}, {"NameEG", "Huber"}, {"VornameEG", "Anna"}});

// The program state a case runs in: canton and language of the user, the open page group
// (`Projekt.FB`), a print run with its page group and the print dialog's place and date.
struct Setting {
  // Two values change a rule. In VD a bare post box number stays without the word in front of it,
  // and in FL full cooperation makes HasSpouse() return false.
  QString kanton = "ZH";
  // Chooses the language of salutations and connecting words. The cases use 1 for German, 2 for
  // French and 3 for Italian.
  std::int16_t sprache = 1;
  // The third letter selects the partner: "HSF " gives the wife's lines, "HSM " the husband's and
  // "HSH " the couple's. Empty means that no page is open.
  QString offeneGruppe{};
  // During a print run druckGruppe takes over as the current group, so a partner page can be
  // printed while no page is open.
  bool druck = false;
  QString druckGruppe{};
  // Lets the print place and date go only into fields that are still blank; a single space counts
  // as blank.
  bool nurLeer = false;
  QString druckOrt{};
  // The cases set these fields by designated initialisers, which must follow the order of
  // declaration, so moving a field means reordering the cases.
  QString druckDate{};
};

QString lines() { return QStringList{Adr0(), Adr1(), Adr2(), Adr3(), Adr4()}.join('|'); }

// Vorname_Mann can write to its argument, so the result shows both the return value and the
// argument after the call. A blank argument is filled from the record: for the couple " " gives
// "Hans|Hans + Anna". The call has its own statement so that it surely comes before the argument
// is read.
QString vornameMann(QString vornamen) {
  const QString result = Vorname_Mann(vornamen);
  return result + '|' + vornamen;
}

// Works like vornameMann for the second name, with a different outcome when there is no separator:
// "Hans " yields an empty name here, but comes back unchanged as the husband's name.
QString vornameFrau(QString vornamen) {
  const QString result = Vorname_Frau(vornamen);
  return result + '|' + vornamen;
}

// The page argument is handed back too. An empty page is filled from the open partner page, so
// "HSM " leaves "M" behind, while a given "F" is kept and decides whose name is used.
QString nameVornameAdr(bool mitAnrede, QString page) {
  const QString result = NameVornameAdr(mitAnrede, page);
  return result + '|' + page;
}

// MakeOrtDatum changes its arguments in place, and this returns all three of them. In a print run
// the combined form fills only the last one, with "Bern, 05.01.2015" or, in French, "Genève, le
// 05.01.2015"; the separate form fills the first two and leaves the last alone. Outside a print
// run all three keep their values.
QString ortDatum(QString ort, QString datum, bool kombiniert, QString ortUndDatum) {
  MakeOrtDatum(ort, datum, kombiniert, ortUndDatum);
  return QStringList{ort, datum, ortUndDatum}.join('|');
}

// One call under one client and one setting. The call is stored as a function because the table is
// built before any client is open; it runs only after openClient() and apply().
struct Case {
  // Appears in the failure message, the only hint to which row failed.
  const char* name;
  Record client;
  Setting setting;
  std::function<QString()> call;
  QString expected;
};

// Covers address lines, partner pages, first names, name lines, place and date, and the partner
// rule. A post box gets the word in the user's language only if it starts with a digit and does
// not already contain such a word in some language: "123" becomes "Postfach 123", while "5
// postfach" and " 12" stay as stored. For first names the word for "and" is tried before +, so
// "Hans + Peter und Anna" gives "Hans + Peter" as the husband's name, and a separator at the very
// first character is ignored.
const Case kCases[] = {
    // Address lines of a single client.
    {"firm lines", kFirma, {}, lines, "Firma|Muster AG|Bahnhofstrasse 1|8000 Zürich|"},
    {"firm with a post box",
     with(kFirma, {{"Postfach", "123"}}),
     {},
     lines,
     "Firma|Muster AG|Bahnhofstrasse 1|Postfach 123|8000 Zürich"},
    {"firm with a post box, French user",
     with(kFirma, {{"Postfach", "123"}}),
     {.sprache = 2},
     AdrPostfach,
     "Case postale 123"},
    {"firm with a post box, Italian user",
     with(kFirma, {{"Postfach", "123"}}),
     {.sprache = 3},
     AdrPostfach,
     "Casella postale 123"},
    {"bare post-box number in VD",
     with(kFirma, {{"Postfach", "123"}}),
     {.kanton = "VD", .sprache = 2},
     lines,
     "Firma|Muster AG|Bahnhofstrasse 1|123|8000 Zürich"},
    {"Case postale as stored", with(kFirma, {{"Postfach", "Case postale 5"}}), {}, AdrPostfach, "Case postale 5"},
    {"a lower-case word as stored", with(kFirma, {{"Postfach", "5 postfach"}}), {}, AdrPostfach, "5 postfach"},
    {"the Italian word as stored for a German user",
     with(kFirma, {{"Postfach", "9 Casella postale"}}),
     {},
     AdrPostfach,
     "9 Casella postale"},
    {"a post box not starting with a digit", with(kFirma, {{"Postfach", " 12"}}), {}, AdrPostfach, " 12"},
    {"street and post box together",
     with(kFirma, {{"Postfach", "123"}}),
     {},
     [] { return AdrStrasse(false); },
     "Bahnhofstrasse 1, Postfach 123"},
    {"post box only",
     with(kFirma, {{"Strasse", ""}, {"Postfach", "123"}}),
     {},
     [] { return AdrStrasse(true) + '|' + AdrStrasse(false); },
     "Postfach 123|Postfach 123"},
    {"lines 1 and 3 typed",
     with(kFirma, {{"Adr3", "c/o Treuhand"}, {"Postfach", "123"}}),
     {},
     lines,
     "Firma|Muster AG|c/o Treuhand|Bahnhofstrasse 1, Postfach 123|8000 Zürich"},
    {"line 3 without line 1",
     with(kFirma, {{"Adr1", ""}, {"Adr3", "Abteilung Steuern"}}),
     {},
     lines,
     "Muster AG|Abteilung Steuern|Bahnhofstrasse 1|8000 Zürich|"},
    {"neither line 1 nor line 3",
     with(kFirma, {{"Adr1", " "}, {"Postfach", "123"}}),
     {},
     lines,
     "Muster AG|Bahnhofstrasse 1|Postfach 123|8000 Zürich|"},
    {"the address in one line",
     with(kFirma, {{"Adr1", ""}, {"Postfach", "123"}, {"Land", "CH"}}),
     {},
     AdrOneLine,
     "Muster AG, Bahnhofstrasse 1, Postfach 123, 8000 Zürich, CH"},

    // Partner pages of a couple.
    {"couple on page F with + between the first names",
     kEhepaar,
     {.offeneGruppe = "HSF "},
     lines,
     "Frau|Meier Anna|Seeweg 3|6000 Luzern|"},
    {"couple on page F, the wife's own surname",
     with(kEhepaar, {{"NameEG", "Huber"}, {"Postfach", "7"}}),
     {.offeneGruppe = "HSF "},
     lines,
     "Frau|Huber Anna|Seeweg 3|Postfach 7|6000 Luzern"},
    {"couple on page M, French user",
     kEhepaar,
     {.sprache = 2, .offeneGruppe = "HSM "},
     lines,
     "Monsieur|Meier Hans|Seeweg 3|6000 Luzern|"},
    {"registered partnership of two women, page M",
     with(kEhepaar, {{"ZivilstandID", Currency::fromInt(82)}, {"GeschlechtID", Currency::fromInt(7)}}),
     {.sprache = 3, .offeneGruppe = "HSM "},
     Adr0,
     "Signora"},
    {"registered partnership of two men, page F",
     with(kEhepaar, {{"ZivilstandID", Currency::fromInt(82)}}),
     {.offeneGruppe = "HSF "},
     Adr0,
     "Herr"},
    {"couple with no page open: the lines as stored",
     kEhepaar,
     {},
     lines,
     "Herr und Frau|Hans und Anna Meier|Seeweg 3|6000 Luzern|"},
    {"couple on the couple's page", kEhepaar, {.offeneGruppe = "HSH "}, Adr1, "Hans und Anna Meier"},
    {"single client on page F",
     with(kEhepaar, {{"ZivilstandID", Currency::fromInt(1)}}),
     {.offeneGruppe = "HSF "},
     Adr0,
     "Herr und Frau"},

    // First names of a couple.
    {"Vorname_Mann with UND", {{"VornameSt", "Hans UND Anna"}}, {}, [] { return Vorname_Mann(); }, "Hans"},
    {"Vorname_Frau with UND", {{"VornameSt", "Hans UND Anna"}}, {}, [] { return Vorname_Frau(); }, "Anna"},
    {"the French word for and",
     {{"VornameSt", "Jean ET Marie"}},
     {.sprache = 2},
     [] { return Vorname_Mann() + '|' + Vorname_Frau(); },
     "Jean|Marie"},
    {"und is tried before +",
     {},
     {},
     [] { return vornameMann("Hans + Peter und Anna"); },
     "Hans + Peter|Hans + Peter und Anna"},
    {"&", {}, {}, [] { return vornameFrau("Hans &Anna "); }, "Anna|Hans &Anna "},
    {"a separator at the first character does not count",
     {},
     {},
     [] { return vornameMann("+Hans") + '|' + vornameFrau("+Hans+Anna"); },
     "+Hans|+Hans|Anna|+Hans+Anna"},
    {"no separator", {}, {}, [] { return vornameMann("Hans ") + '|' + vornameFrau("Hans "); }, "Hans |Hans ||Hans "},
    {"blank first names are read from the record and handed back",
     kEhepaar,
     {},
     [] { return vornameMann(" ") + '|' + vornameFrau(""); },
     "Hans|Hans + Anna|Anna|Hans + Anna"},
    {"the spouse's first name comes first",
     kZweiNamen,
     {},
     [] { return vornameFrau("Max und Eva"); },
     "Anna|Max und Eva"},
    {"surnames",
     with(kEhepaar, {{"NameEG", " "}}),
     {},
     [] {
       // A blank name is replaced by the stored surname and handed back through the argument,
       // hence "Meier" twice. "Muster" is not blank and is returned as it is. NameFrau() finds
       // only a space in NameEG and falls back on the common surname.
       QString name = " ";
       const QString mann = NameMann(name);
       QString given = "Muster";
       return QStringList{mann, name, NameMann(given), NameFrau()}.join('|');
     },
     "Meier|Meier|Muster|Meier"},
    {"a single client has no wife's surname", kFirma, {}, NameFrau, ""},

    // Name lines.
    {"NameVorname of a couple with different surnames",
     kZweiNamen,
     {},
     [] { return NameVorname(true); },
     "Herr und Frau Meier Hans und Huber Anna"},
    {"NameVorname of a couple with one surname",
     with(kZweiNamen, {{"NameEG", " Meier "}}),
     {.sprache = 2},
     [] { return NameVorname(false); },
     "Meier Hans et Anna"},
    {"NameVorname on page F during a print run",
     kZweiNamen,
     {.druck = true, .druckGruppe = "HSF "},
     [] { return NameVorname(true); },
     "Frau Huber Anna"},
    {"NameVorname on the husband's open page",
     kZweiNamen,
     {.offeneGruppe = "HSM "},
     [] { return NameVorname(true); },
     "Herr Meier Hans"},
    {"NameVorname of a firm",
     with(kFirma, {{"VornameSt", ""}, {"Adr1", ""}}),
     {},
     [] { return NameVorname(true); },
     "Muster AG"},
    {"NameVornameAdr of a firm",
     kFirma,
     {},
     [] { return nameVornameAdr(true, ""); },
     "Firma Muster AG Holding, Bahnhofstrasse 1, 8000 Zürich|"},
    {"NameVornameAdr takes the open partner page",
     kZweiNamen,
     {.offeneGruppe = "HSM "},
     [] { return nameVornameAdr(true, ""); },
     "Herr Meier Hans, Seeweg 3, 6000 Luzern|M"},
    {"NameVornameAdr keeps a given page",
     kZweiNamen,
     {.offeneGruppe = "HSM "},
     [] { return nameVornameAdr(false, "F"); },
     "Huber Anna, Seeweg 3, 6000 Luzern|F"},
    {"NameVornameAdr on the couple's page",
     with(kZweiNamen, {{"Adr3", "c/o Treuhand"}, {"Strasse", ""}}),
     {},
     [] { return nameVornameAdr(true, ""); },
     "Herr und Frau Hans und Anna Meier, c/o Treuhand, 6000 Luzern|"},
    {"FnAdr on page F", kZweiNamen, {.offeneGruppe = "HSF "}, FnAdr, "Huber Anna Seeweg 3 6000 Luzern"},
    {"FnAdr of a firm without a street", with(kFirma, {{"Strasse", ""}}), {}, FnAdr, "Muster AG Holding 8000 Zürich"},
    {"FnAdrShort of the spouse, Italian user",
     kZweiNamen,
     {.sprache = 3},
     [] { return FnAdrShort(true); },
     "Coniuge:Meier / Anna / Seeweg 3 / 6000 Luzern"},
    {"FnAdrShort of the spouse, French user",
     kZweiNamen,
     {.sprache = 2},
     [] { return FnAdrShort(true); },
     "Conjoint:Meier / Anna / Seeweg 3 / 6000 Luzern"},
    {"FnAdrShort of the taxpayer",
     with(kZweiNamen, {{"VornameSt", "Hans  "}}),
     {},
     [] { return FnAdrShort(false); },
     "Meier / Hans / Seeweg 3 / 6000 Luzern"},
    {"FnAdrShort without first name and street",
     with(kFirma, {{"VornameSt", ""}, {"Strasse", ""}}),
     {},
     [] { return FnAdrShort(false); },
     "Muster AG / 8000 Zürich"},

    // Place and date of a printed form.
    {"outside a print run nothing changes",
     {},
     {.druckOrt = "Genève", .druckDate = "05.01.2015"},
     [] { return ortDatum("Bern", "", true, "alt") + '|' + ortDatum("", "alt", false, ""); },
     "Bern||alt||alt|"},
    {"combined, French user",
     {},
     {.sprache = 2, .druck = true, .druckOrt = "Genève", .druckDate = "05.01.2015"},
     [] { return ortDatum("", "", true, "alt"); },
     "||Genève, le 05.01.2015"},
    {"combined, German user",
     {},
     {.druck = true, .druckOrt = "Bern", .druckDate = "05.01.2015"},
     [] { return ortDatum("", "", true, ""); },
     "||Bern, 05.01.2015"},
    {"combined, only into empty fields",
     {},
     {.druck = true, .nurLeer = true, .druckOrt = "Bern", .druckDate = "05.01.2015"},
     [] { return ortDatum("", "", true, "alt") + '|' + ortDatum("", "", true, " "); },
     "||alt|||Bern, 05.01.2015"},
    {"combined without print place and date", {}, {.druck = true}, [] { return ortDatum("", "", true, "alt"); }, "||"},
    {"combined without print place and date, only into empty fields",
     {},
     {.druck = true, .nurLeer = true},
     [] { return ortDatum("", "", true, " "); },
     "|| "},
    {"place and date apart",
     {},
     {.druck = true, .druckOrt = "Bern", .druckDate = "05.01.2015"},
     [] { return ortDatum("alt", "alt", false, "x"); },
     "Bern|05.01.2015|x"},
    {"place and date apart, blank print place and date",
     {},
     {.druck = true, .druckOrt = " ", .druckDate = " "},
     [] { return ortDatum("alt", "alt", false, ""); },
     "||"},
    {"place and date apart, only into empty fields",
     {},
     {.druck = true, .nurLeer = true, .druckOrt = "Bern", .druckDate = "05.01.2015"},
     [] { return ortDatum("alt", "", false, "") + '|' + ortDatum(" ", "alt", false, ""); },
     "alt|05.01.2015||Bern|alt|"},

    // The partner rule of the master data.
    {"married", kEhepaar, {}, [] { return QString::number(HasSpouse()); }, "1"},
    {"registered partnership stored as text",
     {{"ZivilstandID", " 82"}},
     {},
     [] { return QString::number(HasSpouse()); },
     "1"},
    {"single", {{"ZivilstandID", Currency::fromInt(1)}}, {}, [] { return QString::number(HasSpouse()); }, "0"},
    {"no marital status", {}, {}, [] { return QString::number(HasSpouse()); }, "0"},
    {"FL client in full cooperation",
     with(kEhepaar, {{"MitarbeitVoll", true}}),
     {.kanton = "FL"},
     [] { return QString::number(HasSpouse()); },
     "0"},
    {"FL client otherwise",
     with(kEhepaar, {{"MitarbeitVoll", false}}),
     {.kanton = "FL"},
     [] { return QString::number(HasSpouse()); },
     "1"},
    {"full cooperation counts only in FL",
     with(kEhepaar, {{"MitarbeitVoll", true}}),
     {},
     [] { return QString::number(HasSpouse()); },
     "1"},
};

// Opens clients in memory only: a case fills the global record and project settings, and the
// functions under test read both.
class NamesTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    resetSprachTexts();
    // Uses the data directory of the source tree, named by a macro set at build time, so that the
    // expected words are checked against the real language file.
    gProjekt().Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
  }
  void TearDown() override {
    // The partner rule is global. Removing it here keeps a rule set by one test from deciding the
    // couples of the next.
    setHasSpouse({});
    resetSprachTexts();
    CoreFixture::TearDown();
  }

  // A blank record with the client's values.
  static void openClient(const Record& client) {
    // Starts from an empty record so that no value of the previous case survives. The blank
    // columns are needed as well: a column that does not exist at all raises an error in the first
    // name functions, whereas a blank one is just an empty value.
    resetFelder();
    for (const QString& column : kColumns) gFelder().Add(column, QString());
    for (const auto& [column, value] : client) gFelder().Item(column).Wert = value;
  }

  // Writes every setting, defaults included, so that a case never inherits the print run or the
  // open page of the case before.
  static void apply(const Setting& setting) {
    Projekt& projekt = gProjekt();
    projekt.setKanton(setting.kanton);
    projekt.Sprachwahl = setting.sprache;
    // Derived and not set by the cases: a page counts as open exactly when a group is named.
    projekt.FB = !setting.offeneGruppe.isEmpty();
    gTaxForm().DBField = setting.offeneGruppe;
    // The current group follows the print run if there is one. With druckGruppe "HSF " and no open
    // page, NameVorname(true) gives "Frau Huber Anna".
    gTaxForm().curDBField = setting.druck ? setting.druckGruppe : setting.offeneGruppe;
    projekt.FD = setting.druck;
    projekt.DruckNurLeer = setting.nurLeer;
    projekt.DruckOrt = setting.druckOrt;
    projekt.DruckDate = setting.druckDate;
  }
};

TEST_F(NamesTest, ClientRecords) {
  // The client is opened and the setting applied before each call, and a failed row does not stop
  // the rows after it.
  for (const Case& c : kCases) {
    openClient(c.client);
    apply(c.setting);
    EXPECT_EQ(c.call().toStdString(), c.expected.toStdString()) << c.name;
  }
}

// Removing the column, as opposed to blanking it, makes the read fail. Both functions then return
// an empty string in either mode; internal mode adds a box with the message, the number 5 and the
// function's name.
TEST_F(NamesTest, FirstNameErrorsAreShownOnlyInInternalMode) {
  openClient(kEhepaar);
  gFelder().Remove(QStringLiteral("VornameSt"));
  EXPECT_EQ(Vorname_Mann(), "");
  EXPECT_EQ(Vorname_Frau(), "");
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  runState().gInternalMode = true;
  // One prepared answer for each of the two boxes that the calls below open.
  dialogs().msgBoxAnswers = {1, 1};
  EXPECT_EQ(Vorname_Mann(), "");
  EXPECT_EQ(Vorname_Frau(), "");
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, "Invalid procedure call or argument 5 Vorname_Mann");
  EXPECT_EQ(dialogs().msgBoxes[1].text, "Invalid procedure call or argument 5 Vorname_Frau");
}

// The firm has no marital status, so only the installed rule can make it count as a couple.
TEST_F(NamesTest, TheClientLayersPartnerRuleReplacesTheMasterDataRule) {
  openClient(kFirma);
  apply({.offeneGruppe = "HSF "});
  setHasSpouse([] { return true; });
  EXPECT_EQ(NameFrau(), "Muster AG");
  // On page F the firm is now addressed as the wife. "Holding" holds no separator, so her first
  // name is empty and the line ends in the space that follows the surname.
  EXPECT_EQ(lines(), "Frau|Muster AG |Bahnhofstrasse 1|8000 Zürich|");
  // An empty function brings the master data rule back, and with the same page still open the
  // stored lines return.
  setHasSpouse({});
  EXPECT_EQ(NameFrau(), "");
  EXPECT_EQ(Adr0(), "Firma");
}

}  // namespace
