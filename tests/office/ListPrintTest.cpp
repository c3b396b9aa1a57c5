/*
 * Follows the client list from its template file to the printed page and the CSV file. The tests
 * without a fixture work on values in memory: columns go through XML and back and become a table
 * layout, and rows are sorted and printed with it. Two fixtures build on one another:
 * KundenlisteRows prepares returns in the database, and ClientListPrint adds a template and a run
 * through the report window. A row travels as one string with a tab before its cells, so filling
 * and splitting rows relies on values without tabs.
 */
#include "clients/Vertreter.h"
#include "core/Felder.h"
#include "core/ReadFromRegistry.h"
#include "core/Scrambler.h"
#include "office/FristenGrid.h"
#include "office/FristenSpalten.h"
#include "office/Kundenliste.h"
#include "office/ListDesigner.h"
#include "office/ListOptions.h"
#include "office/ListPrinter.h"
#include "office/ListTemplate.h"
#include "printing/BerichtForm.h"
#include "printing/ReportDocument.h"
#include "tests/office/FristenFixture.h"
#include "tests/shell/StartupFixture.h"
#include "tests/support/RecordingLauncher.h"

#include <QFile>

#include <gtest/gtest.h>

namespace office_tests {
namespace {

using office::ListenSpalte;
using office::ListenSpalten;

QString rootValue(const char* name) {
  return core::ReadRegValue(core::regKeys().gRegKeyRoot, QLatin1String(name), QStringLiteral("unset"));
}

TEST(ListTemplateFile, WhatIsWrittenReadsBackTheSame) {
  const ListenSpalten columns{{QStringLiteral("Name <&>"), QStringLiteral("[NameSt] [VornameSt]"), true, 3000},
                              {QStringLiteral("Ort"), QStringLiteral("[PLZ] [Ort]"), false, 0},
                              {QString(), QString(), false, 1000}};
  const office::ListTemplateRead read = office::ReadListTemplate(office::WriteListTemplate(columns));
  ASSERT_TRUE(read.columns) << read.reason.toStdString();
  EXPECT_EQ(*read.columns, columns);
  // A line break inside a cell reads as a blank.
  const auto broken = office::ReadListTemplate(
      "<listTemplate><column width=\"5\"><heading>a\nb</heading><field>[x]\t[y]</field><sort>1</sort></column></listTemplate>");
  ASSERT_TRUE(broken.columns);
  // The tab matters as much as the line break: the cells of a row template are separated by tabs,
  // so one inside a field would split the cell.
  EXPECT_EQ(broken.columns->front(), (ListenSpalte{"a b", "[x] [y]", true, 5}));
}

TEST(ListTemplateFile, ADamagedFileIsRefusedWithItsReason) {
  // The reasons fall into four groups: input that is not well-formed XML or declares an entity, a
  // wrong root, no column, and a width that is missing, negative, fractional or too large, such as
  // 99999999999, which does not fit a 32-bit integer.
  const struct {
    const char* bytes;
    const char* reason;
  } cases[] = {
      {"grid", "msgListeKeinXml"},
      {"<listTemplate><column width=\"1\">", "msgListeKeinXml"},
      {"<!DOCTYPE l [<!ENTITY a \"xx\">]><listTemplate><column width=\"1\"><heading>&a;</heading></column></listTemplate>",
       "msgListeKeinXml"},
      {"<liste><column width=\"1\"/></liste>", "msgListeFalscheWurzel"},
      {"<listTemplate/>", "msgListeKeineSpalte"},
      {"<listTemplate><column width=\"1.5\"/></listTemplate>", "msgListeBreite"},
      {"<listTemplate><column width=\"-1\"/></listTemplate>", "msgListeBreite"},
      {"<listTemplate><column/></listTemplate>", "msgListeBreite"},
      {"<listTemplate><column width=\"99999999999\"/></listTemplate>", "msgListeBreite"},
  };
  for (const auto& c : cases) {
    const office::ListTemplateRead read = office::ReadListTemplate(QByteArray(c.bytes));
    EXPECT_FALSE(read.columns) << c.bytes;
    EXPECT_EQ(read.reason, core::GetSprachText(QLatin1String(c.reason))) << c.bytes;
  }
}

TEST(ListLayout, WidthsScaleToThePageAndAmountsAlignRight) {
  const ListenSpalten two{{"A", "[NameSt]", false, 1000}, {"B", "[Ort]", true, 3000}};
  // The widths are shares of the page, which is 10000 units wide upright and 15000 across. With
  // 1000 and 3000 the first column gets a quarter, 2500 or 3750, and the second gets 7500 or
  // 11250.
  const struct {
    bool portrait;
    const char* format;
  } cases[] = {{true, "<2500|<7500;"}, {false, "<3750|<11250;"}};
  for (const auto& c : cases) {
    const auto layout = office::ListLayoutFor(two, c.portrait);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->format, QLatin1String(c.format));
    EXPECT_EQ(layout->heading, "A|B;");
    EXPECT_EQ(layout->rowTemplate, "\t[NameSt]\t[Ort]");
  }
  // An amount is right-aligned when the field is exactly [Schulden]; the blank after it in the
  // second column makes it ordinary text.
  const auto amounts = office::ListLayoutFor({{"S", "[Schulden]", false, 1000}, {"W", "[Schulden] ", false, 1000}}, true);
  EXPECT_EQ(amounts->format, ">5000|<5000;");
  // A third of 10000 is cut to 3333, so the columns add up to 9999 and do not exceed the page.
  const auto three = office::ListLayoutFor({{"", "", false, 1000}, {"", "", false, 1000}, {"", "", false, 1000}}, true);
  EXPECT_EQ(three->format, "<3333|<3333|<3333;");
  // With a total width of 0 there is nothing to divide by, so no layout comes back.
  EXPECT_FALSE(office::ListLayoutFor({{"A", "[x]", false, 0}, {"B", "[y]", false, 0}}, true));
}

TEST(ListSort, TheLeftCheckedColumnDecidesFirstAndKeepsTheOrderOfEqualRows) {
  const ListenSpalten columns{{"Ort", "[Ort]", true, 1}, {"Name", "[NameSt]", true, 1}, {"Nr", "[Nr]", false, 1}};
  std::vector<QStringList> rows{{"genève", "Zeta", "1"}, {"Bern", "beta", "2"}, {"Genève", "Alpha", "3"},
                                {"bern", "Beta", "4"}};
  // Upper and lower case count as equal: beta and Beta in Bern tie in both sort columns, so 2
  // stays before 4. In Genève the name decides, which puts 3, Alpha, before 1, Zeta.
  office::SortListRows(rows, columns);
  QStringList order;
  for (const QStringList& r : rows) order << r.at(2);
  EXPECT_EQ(order, QStringList({"2", "4", "3", "1"}));

  const ListenSpalten amount{{"S", "[Schulden]", true, 1}};
  std::vector<QStringList> amounts{{"1000"}, {"Streng Vertraulich"}, {"200.5"}, {"-3"}};
  // Numbers compare by value, since as text 1000 would come before 200.5. A cell that is not a
  // number goes to the end.
  office::SortListRows(amounts, amount);
  EXPECT_EQ(amounts, (std::vector<QStringList>{{"-3"}, {"200.5"}, {"1000"}, {"Streng Vertraulich"}}));

  const ListenSpalten date{{"T", "[Termin]", true, 1}};
  std::vector<QStringList> dates{{"02.01.2015"}, {""}, {"31.12.2014"}};
  // Dates compare by day, not by text, which would put 02.01.2015 before 31.12.2014; an empty date
  // comes first.
  office::SortListRows(dates, date);
  EXPECT_EQ(dates, (std::vector<QStringList>{{""}, {"31.12.2014"}, {"02.01.2015"}}));
}

TEST(ListPrint, RowsBecomeTableRowsWithBlankRowsAndSwissAmounts) {
  const ListenSpalten columns{{"Name", "[NameSt]", true, 1000}, {"Schulden", "[Schulden]", false, 1000}};
  const auto layout = office::ListLayoutFor(columns, true);
  double without = 0;
  double withBlank = 0;
  for (const bool blank : {false, true}) {
    printing::ReportDocument doc;
    doc.StartDoc();
    doc.TableBorder = 7;
    doc.StartTable(layout->format, layout->headerCells);
    office::ListenOptionen options;
    options.leerzeile = blank;
    options.schriftgrad = 12;
    // The rows go in as Zeta, Alpha and come out sorted, because the Name column is checked.
    // 1234.5 is rounded to a whole number and grouped with an apostrophe: 1'235.
    office::GridDrucken(doc, {"\tZeta\t1234.5", "\tAlpha\tStreng Vertraulich"}, columns, options);
    doc.EndTable();
    doc.EndDoc();
    QStringList texts = doc.pageTexts(0);
    // Empty and blank texts are taken out, so that the pass with blank rows and the one without
    // have to give the same list.
    texts.removeAll(QString());
    texts.removeAll(QStringLiteral(" "));
    EXPECT_EQ(texts, QStringList({"Name", "Schulden", "Alpha", "Streng Vertraulich", "Zeta", "1'235"})) << blank;
    EXPECT_EQ(doc.font.size, 12);
    for (const printing::ReportText& t : doc.pages().front().texts)
      if (t.text == QLatin1String("Zeta")) (blank ? withBlank : without) = t.baseline.y();
  }
  // Two blank rows above "Zeta" with the option, none without.
  EXPECT_GT(withBlank, without + 300);
}

class ListOptionsTest : public FristenFixture {};

TEST_F(ListOptionsTest, OptionsLiveUnderTheKeyOfTheirKindWithTheirDefaults) {
  const office::ListenOptionen defaults = office::ReadListOptions(6, QString());
  EXPECT_TRUE(defaults.hoch);
  EXPECT_FALSE(defaults.leerzeile);
  EXPECT_TRUE(defaults.trennlinie);
  EXPECT_EQ(defaults.schriftgrad, 9);
  office::ListenOptionen changed;
  changed.hoch = false;
  changed.leerzeile = true;
  changed.trennlinie = false;
  changed.schriftgrad = 11;
  office::StoreListOptions(6, QString(), changed);
  EXPECT_EQ(rootValue("CheckAusrKunde"), "0");
  EXPECT_EQ(rootValue("LeerzeileKunde"), "1");
  EXPECT_EQ(rootValue("TrennlinieKunde"), "0");
  EXPECT_EQ(rootValue("FontSizeKunde"), "11");
  EXPECT_EQ(rootValue("CheckVertreter"), "unset");
  changed.vertreter = false;
  office::StoreListOptions(5, QStringLiteral("VD"), changed);
  // The deadline list keeps its options per canton under its own key, with names such as
  // FontSizeFrist instead of FontSizeKunde. Storing VD must leave GE at its defaults.
  const QString vaud = core::regKeys().gRegKeyKind + QStringLiteral("\\VD");
  EXPECT_EQ(core::ReadRegValue(vaud, QStringLiteral("CheckVertreter"), {}), "0");
  EXPECT_EQ(core::ReadRegValue(vaud, QStringLiteral("FontSizeFrist"), {}), "11");
  EXPECT_FALSE(office::ReadListOptions(5, QStringLiteral("VD")).vertreter);
  EXPECT_TRUE(office::ReadListOptions(5, QStringLiteral("GE")).vertreter);
  for (const char* damaged : {"abc", "0", "-4", "9.5"}) {
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("FontSizeKunde"),
                        QLatin1String(damaged));
    // A missing size gives the default 9, but a stored one that is not a positive whole number
    // gives 0, so readers of schriftgrad have to expect 0.
    EXPECT_EQ(office::ReadListOptions(6, QString()).schriftgrad, 0) << damaged;
  }
}

TEST_F(ListOptionsTest, PageSettingsDefaultByOrientationAndKeepTheValidFields) {
  printing::BerichtForm* report = printing::LoadBerichtForm();
  ASSERT_TRUE(report);
  printing::ReportPageSetup& s = report->VSPrinter1().setup;
  // The result tells whether settings were stored. With none it is false, but the orientation and
  // the left margin of 1440 are set all the same.
  EXPECT_FALSE(office::ApplyListPageSettings(6, QString(), false, *report));
  EXPECT_EQ(s.orientation, printing::ReportOrientation::Landscape);
  EXPECT_EQ(s.marginLeft, 1440);
  const auto store = [](const char* value) {
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("6SeiteListe"),
                        QString::fromUtf8(value));
  };
  // The fields are counted from 0: field 3 is the left margin, here 500, and field 5 the top
  // margin, read back below as 900. A margin whose field is unreadable or absent falls back to
  // 1440.
  store("9¦7¦0¦500¦x¦");
  // The 77 shows that a bad field gets the default and does not keep the value the report had
  // before.
  s.marginRight = 77;
  EXPECT_TRUE(office::ApplyListPageSettings(6, QString(), false, *report));
  EXPECT_EQ(s.marginLeft, 500);
  EXPECT_EQ(s.marginRight, 1440);
  EXPECT_EQ(s.marginBottom, 1440);
  s.marginTop = 900;
  office::StoreListPageSettings(6, QString(), report->VSPrinter1());
  EXPECT_EQ(rootValue("6SeiteListe").section(QStringLiteral("¦"), 5, 5), "900");
  printing::UnloadBerichtForm();
}

// The client-list rows on the fixture returns of 2014: 12 Alpha SA, 13 Cercle, 14 Export SA,
// 15 Sans Gestionnaire, 16 Zürich AG and 18 Dupont; 17 is of 2013.
class KundenlisteRows : public FristenFixture {
 protected:
  void SetUp() override {
    FristenFixture::SetUp();
    // Amounts are stored multiplied by 10000, so 25000000 is 2500. Password and Kommentar are
    // written through fnEnDeCr, the form in which the list expects to find them. The password on
    // return 13 makes the list print a fixed text instead of its amount.
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Schulden = 15000000, Password = ? WHERE SteuerPfVlID = 13"),
                           {core::fnEnDeCr(QStringLiteral("geheim"))}));
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Schulden = 25000000, Laufkunde = -1 WHERE SteuerPfVlID = 12")));
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Kommentar = ? WHERE SteuerPfVlID = 14"),
                           {core::fnEnDeCr(QStringLiteral("zwei\r\nZeilen;\tmit Tab"))}));
  }
  // An id of -1 stands for the returns of the whole year and a frist of -1 for no particular
  // request.
  std::vector<QString> zeilen(const char* tpl, int id = -1, qint64 frist = -1) {
    return office::KundenlisteZeilen(QString::fromUtf8(tpl), id, frist);
  }
};

TEST_F(KundenlisteRows, PlaceholdersAreFilledAndTheYearAndSecretsAreKept) {
  // Placeholder names match whatever their case, as [NAMEST] shows, and an unknown one stays as it
  // is. The semicolon is dropped from the template text too; it ends a row in the table layout and
  // separates cells in the CSV file.
  const auto rows = zeilen("\t[NAMEST]\t[Schulden]\t[Laufkunde]\t[Unbekannt]; x\t[Steuerjahr]\t[KantonBez]");
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0], "\tAlpha SA\t2500\t" + text("Ja") + "\t[Unbekannt] x\t2014\tGE");
  EXPECT_EQ(rows[1], "\tCercle\tStreng Vertraulich\t" + text("Nein") + "\t[Unbekannt] x\t2014\tGE");
  QStringList names;
  for (const QString& r : rows) names << r.section('\t', 1, 1);
  EXPECT_EQ(names, QStringList({"Alpha SA", "Cercle", "Export SA", "Sans Gestionnaire", "Zürich AG", "Dupont"}));
  // A line break or a tab inside a value is a blank; ";" goes.
  EXPECT_EQ(zeilen("\t[Kommentar]", 14).front(), "\tzwei  Zeilen mit Tab");
  // A value that looks like a placeholder is not filled again.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPfl SET VornameSt = ? WHERE SteuerPflID = 1"),
                         {core::fnEnDeCr(QStringLiteral("[NameSt]"))}));
  EXPECT_EQ(zeilen("\t[VornameSt] [NameSt]", 12).front(), "\t[NameSt] Alpha SA");
}

TEST_F(KundenlisteRows, AUserSeesOnlyTheReturnsOfHisGroups) {
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET BGRuppe = 1 WHERE SteuerPfVlID IN (12, 14)")));
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET BGRuppe = 2 WHERE SteuerPfVlID = 13")));
  core::Projekt& p = core::gProjekt();
  EXPECT_EQ(zeilen("\t[NameSt]").size(), 3u) << "without user mode only the returns without a group";
  p.User = true;
  // The group list encloses its numbers in the character U+00FF. In user mode the returns without
  // a group disappear as well, so 13 alone is left.
  p.BGruppen = QStringLiteral("\u00ff2\u00ff");
  EXPECT_EQ(zeilen("\t[NameSt]"), std::vector<QString>{"\tCercle"});
  // The quote and the SQL words count as the name of a group, which no return has, and so select
  // nothing.
  p.BGruppen = QStringLiteral("\u00ff1' OR 1=1 --\u00ff");
  EXPECT_TRUE(zeilen("\t[NameSt]").empty());
  p.Admin = true;
  EXPECT_EQ(zeilen("\t[NameSt]").size(), 6u);
  // gProjekt is shared by the whole process, so later tests would run in user mode without this.
  p.User = false;
  p.Admin = false;
}

TEST_F(KundenlisteRows, DeadlineAuthorityStaffAndRequestFillTheirPlaceholders) {
  // Return 12 has a first request until 30.06.2015.
  addRequest(12, QStringLiteral("05.03.2015"), QStringLiteral("31.08.2015"), QStringLiteral("31.08.2015"));
  const qint64 second = count(kundeDb(), QStringLiteral("SELECT MAX(FristID) FROM A_Frist"));
  const char* tpl = "\t[FristName]\t[SachbName]\t[AntragBis]\t[Bewilligt]";
  // Without a request id the one until 30.06.2015 is used although a later one exists; passing the
  // id of the second picks the later one with its approval date.
  EXPECT_EQ(zeilen(tpl, 12).front(), "\tGenève\tMarc Verrier\t30.06.2015\t");
  EXPECT_EQ(zeilen(tpl, 12, second).front(), "\tGenève\tMarc Verrier\t31.08.2015\t31.08.2015");
  EXPECT_EQ(zeilen(tpl, 13).front(), "\tGenève\t\t\t") << "no request: the request placeholders are empty";
}

// The print run of the client list in the report window.
class ClientListPrint : public KundenlisteRows {
 protected:
  void SetUp() override {
    KundenlisteRows::SetUp();
    // Name is the one sorted column, so the printed order differs from the order in which the rows
    // are read. PLZ and Schulden both hold digits, but the thousands mark belongs to the amount
    // alone.
    templatePath = writeFile(QStringLiteral("VorlageJur/VorlageKunden1.grd"),
                             office::WriteListTemplate({{"Nr", "[STPflNummer]", false, 1000},
                                                        {"Name", "[NameSt]", true, 3000},
                                                        {"PLZ", "[PLZ]", false, 1000},
                                                        {"Schulden", "[Schulden]", false, 1000}}));
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    KundenlisteRows::TearDown();
  }
  // Opens the preview, rejects it at once and returns the texts page by page. The form stays
  // loaded after it is rejected, which lets the document be read here; if no form is loaded, the
  // result is empty.
  std::vector<QStringList> run(office::ListDesigner& designer, int id, const office::FristenGrid* grid = nullptr) {
    shell_tests::WhenShown<printing::BerichtForm> look([](printing::BerichtForm& w) { w.reject(); });
    designer.Druckvorschau(id, grid);
    std::vector<QStringList> texts;
    if (printing::BerichtForm* report = printing::berichtForm())
      for (int p = 0; p < report->VSPrinter1().PageCount(); ++p) texts.push_back(report->VSPrinter1().pageTexts(p));
    return texts;
  }
  QString templatePath;
};

TEST_F(ClientListPrint, TheListOfTheYearHasItsTitleSortedRowsAndFoot) {
  office::ListDesigner designer(6);
  ASSERT_TRUE(designer.Load());
  EXPECT_EQ(designer.path(), templatePath);
  const auto pages = run(designer, -1);
  ASSERT_EQ(pages.size(), 1u);
  const QStringList& t = pages.front();
  EXPECT_TRUE(t.contains(text("Kundenliste") + " 2014"));
  EXPECT_TRUE(t.contains("15.03.2015"));
  EXPECT_TRUE(t.contains(" " + text("Seite") + " 1") || t.contains(text("Seite") + " 1"));
  QStringList names;
  for (const QString& s : t)
    if (s == "Alpha SA" || s == "Cercle" || s == "Dupont" || s == "Export SA" || s == "Zürich AG") names << s;
  EXPECT_EQ(names, QStringList({"Alpha SA", "Cercle", "Dupont", "Export SA", "Zürich AG"}));
  // The postal code in column 3 stays a code; the amount prints in the Swiss form.
  EXPECT_TRUE(t.contains("1204"));
  EXPECT_TRUE(t.contains("2'500"));
  EXPECT_FALSE(t.join('|').contains("1'204"));
  EXPECT_EQ(designer.exportRows().size(), 7u);
  EXPECT_EQ(designer.exportRows().front(), QStringList({"Nr", "Name", "PLZ", "Schulden"}));
}

TEST_F(ClientListPrint, MarkedDeadlineRowsAreOneCallEachAndHiddenOnesAreLeftOut) {
  addRequest(12, QStringLiteral("01.02.2015"), QStringLiteral("30.06.2015"), QString());
  office::FristenGrid grid;
  std::vector<QStringList> data;
  for (const int id : {14, 12, 13, 15}) {
    QStringList row;
    for (int c = 0; c < office::kFristenSpalten; ++c) row << QString();
    // -1 marks a row and 0 does not. Of 14, 12, 13 and 15 the last is unmarked and 13, in row 2,
    // is hidden, which leaves 14 and 12.
    row[office::spalte::Mark] = id == 15 ? "0" : "-1";
    row[office::spalte::ReturnId] = QString::number(id);
    data.push_back(row);
  }
  grid.setRows(office::kFristenSpalten, data);
  grid.setHidden(2, true);
  office::ListDesigner designer(6);
  ASSERT_TRUE(designer.Load());
  run(designer, 0, &grid);
  QStringList names;
  for (std::size_t r = 1; r < designer.exportRows().size(); ++r) names << designer.exportRows()[r].at(1);
  EXPECT_EQ(names, QStringList({"Export SA", "Alpha SA"})) << "the browser's order, each call sorting its one row";
}

TEST_F(ClientListPrint, TheCsvFileHasTheHeadingAndOneCrEndedLinePerRowInWindows1252) {
  // The saved file is shown through the desktop double: no office program runs.
  auto recording = std::make_unique<testing_support::RecordingLauncher>();
  const testing_support::RecordingLauncher* shown = recording.get();
  // setLauncher takes ownership and returns the launcher used before. The raw pointer in shown is
  // to be read before that one is put back at the end of the test.
  auto previous = platform::setLauncher(std::move(recording));
  office::ListDesigner designer(6);
  ASSERT_TRUE(designer.Load());
  designer.columns = {{"Nom", "[NameSt]", false, 1000}, {"Lieu", "[Ort]", false, 1000}};
  office::FristenGrid grid;
  QStringList row;
  for (int c = 0; c < office::kFristenSpalten; ++c) row << QString();
  row[office::spalte::Mark] = "-1";
  row[office::spalte::ReturnId] = "12";
  grid.setRows(office::kFristenSpalten, {row});
  const QString csv = dir() + QStringLiteral("Liste.csv");
  // An existing file with other content shows that the export replaces it and does not append.
  writeFile(QStringLiteral("Liste.csv"), "alt");
  dialogs().saveAnswers = {csv};
  run(designer, 1, &grid);
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Byte E8 is è in Windows-1252, the semicolon separates the cells and a single carriage return
  // ends a line, the last one included.
  EXPECT_EQ(file.readAll(), QByteArray("Nom;Lieu\rAlpha SA;Gen\xe8ve*\r"));
  ASSERT_EQ(dialogs().saveRequests.size(), 1u);
  EXPECT_EQ(dialogs().saveRequests.front().fileName, "Kundenliste.csv");
  EXPECT_EQ(dialogs().saveRequests.front().defaultExt, "csv");
  EXPECT_EQ(core::ReadRegValue(core::regKeys().gRegKeyKanton, QStringLiteral("KUNDENLISTE"), {}), dir());
  // Cancelled: no file.
  dialogs().saveAnswers = {std::nullopt};
  // Removed first, as the file of the first run would hide whether the cancelled run wrote one.
  QFile::remove(csv);
  run(designer, 1, &grid);
  EXPECT_FALSE(QFile::exists(csv));
  EXPECT_FALSE(shown->opened.isEmpty());
  platform::setLauncher(std::move(previous));
}

TEST_F(ClientListPrint, TheDueListExampleIsPreviewedWithTheRepresentativeInItsFoot) {
  writeFile(QStringLiteral("VorlageJur/VorlageFaellig1.grd"), office::WriteListTemplate({{"Nom", "[NameSt]", true, 1000}}));
  clients::InitVertreterFelder();
  clients::gVertreterFelder().Item(QStringLiteral("VName")).Wert = QStringLiteral("Fiduciaire Demoval SA");
  clients::gVertreterFelder().Item(QStringLiteral("VTel")).Wert = QStringLiteral("022 555 10 10");
  office::ListDesigner designer(7);
  ASSERT_TRUE(designer.Load());
  designer.preview = false;  // the hidden output option: the example is always previewed
  int shown = 0;
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& w) {
    ++shown;
    w.reject();
  });
  designer.Druckvorschau(-1);
  EXPECT_EQ(shown, 1);
  const QString page = printing::berichtForm()->VSPrinter1().pageTexts(0).join('|');
  EXPECT_TRUE(page.contains(text("Fälligkeitsliste"))) << page.toStdString();
  EXPECT_TRUE(page.contains("Fiduciaire Demoval SA")) << page.toStdString();
  EXPECT_TRUE(page.contains("022 555 10 10"));
  // Without the representative option the foot keeps only the page number.
  designer.options.vertreter = false;
  shell_tests::WhenShown<printing::BerichtForm> again([](printing::BerichtForm& w) { w.reject(); });
  designer.Druckvorschau(-1);
  EXPECT_FALSE(printing::berichtForm()->VSPrinter1().pageTexts(0).join('|').contains("Fiduciaire"));
}

TEST_F(ClientListPrint, TemplatesWithoutWidthPrintNothingAndSaySo) {
  office::ListDesigner designer(6);
  ASSERT_TRUE(designer.Load());
  // The one column has width 0, so ListLayoutFor gives no layout and the run ends with the
  // message.
  designer.columns = {{"A", "[NameSt]", false, 0}};
  dialogs().msgBoxAnswers = {1};
  run(designer, -1);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, text("msgListeOhneBreite"));
}

}  // namespace
}  // namespace office_tests
