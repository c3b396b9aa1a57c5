/*
 * Runs the Geneva layer's page checks and its pre-print report on values placed in memory, and
 * compares the message texts they leave in the hidden VD values. A test names the current form and
 * sheet, fills the value arrays, stored schedules or cached records, calls a check and looks up
 * the result through the index that the shipped message file gives for that line. The report tests
 * instead hand whole forms to a layer whose reading routine is replaced. Further tests compare the
 * shipped message files, catalogue and schedule definitions with each other. Nearly all state is
 * global, so fixtures and helpers reset it between steps.
 */
#include "Recorders.h"

#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeChecks.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/HandOver.h"
#include "core/PageMessages.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "federal/FederalCatalogue.h"
#include "schedules/AssistentLesen.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "platform/QtDialogs.h"
#include "shell/MenuModel.h"
#include "tests/core/ValueStoreFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using canton_testing::install;

// kSep ends an item of a record, kBar divides the parts inside an item or a schedule's content,
// and kTick is the character a ticked box holds.
const QString kSep(QChar(0xFF));
const QString kBar(QChar(0xA6));
const QString kTick(QChar(252));

// The separator follows the last item too, and empty strings keep their place, so the position in
// the list decides which item a check reads. For example, four empty strings before "345" make it
// item 5.
QString rec(const QStringList& items) {
  QString text;
  for (const QString& item : items) text += item + kSep;
  return text;
}

// The Geneva layer with the forms the report reads held in memory.
class ReportGeneva final : public canton::ge::GeCantonLayer {
 public:
  std::map<QString, core::ValueArrays> forms;  // by form key ("SML SM")
  QStringList reads;
  // Stands in for reading a form from the database. GHS GH goes to the main form and any other key
  // to the pages. The target is cleared before the lookup, so a form that a test did not supply
  // reads as blank instead of showing the values of the form read before it.
  void KantonLesen(const QString& formKey, const QString&) override {
    reads << formKey;
    const bool main = formKey == QLatin1String("GHS GH");
    core::ValueArrays& target = main ? core::valueStore().mainForm : core::valueStore().pages;
    target.clear();
    const auto found = forms.find(formKey);
    if (found == forms.end()) return;
    // Copies up to the smaller of the two last indices, so arrays of different sizes stay in
    // bounds. VD and VA alone are carried over; figures put into VN of a supplied form do not
    // reach the report.
    const auto copy = [](core::ValueArray& to, const core::ValueArray& from) {
      for (int page = 0; page < 4; ++page)
        for (int i = 0; i <= std::min(to.lastIndex(), from.lastIndex()); ++i) to(page, i) = from(page, i);
    };
    copy(target.VD, found->second.VD);
    copy(target.VA, found->second.VA);
  }
};

// Fixture for a capital company's return whose business year is the calendar year 2014. The
// expected date messages rest on that period.
class GeChecks : public testing_support::ValueStoreFixture {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    // The reference stays usable for the whole test because the layer is installed here and then
    // reached through the pointer.
    layer = &install<ReportGeneva>(core::setCantonLayer);
    install<canton_testing::RecordingFederalForms>(core::setFederalForms);
    core::Projekt& p = core::gProjekt();
    p.Kapital = true;
    p.setMMFPfad(QStringLiteral(FISKARO_SOURCE_DIR "/data/GE/BMP15_jur/"));
    core::resetPageMessageReports();
    ASSERT_TRUE(core::OpenReturnRecordsets(db(), 1234).ok());
    // Adds a field when the opened return does not already have it, because the two lines below
    // assign to their fields by name.
    for (const char* column : {"BeginnGJahr", "EndeGJahr", "NameSt", "Strasse", "PLZ", "Ort"})
      if (!core::gFelder().Contains(QLatin1String(column))) core::gFelder().Add(QLatin1String(column), QString());
    core::gFelder().Item("BeginnGJahr").Wert = QStringLiteral("01.01.2014");
    core::gFelder().Item("EndeGJahr").Wert = QStringLiteral("31.12.2014");
  }
  void TearDown() override {
    // Schedules live in global state, so they are dropped here to keep one test's lists out of the
    // next.
    schedules::resetScheduleState();
    ValueStoreFixture::TearDown();
  }

  // Sets both the current name and sheet and their plain counterparts, so that code reading either
  // pair sees the same form.
  static void current(const char* code, const char* sheet) {
    core::TaxForm& form = core::gTaxForm();
    form.curName = form.Name = QLatin1String(code);
    form.curDBField = form.DBField = QLatin1String(sheet);
  }
  // A schedule of the open return, stored with its rows of `width` cells.
  static void schedule(const char* key, int width, const QList<QStringList>& rows) {
    // Reuses a definition that already exists, which lets a test call this twice with the same key
    // to replace the rows.
    schedules::Aufstellungen& all = schedules::scheduleState().gAufstellungen;
    schedules::Aufstellung& definition = all.Contains(QLatin1String(key)) ? *all.Item(QLatin1String(key)) : all.Add(QLatin1String(key));
    // Row count and width come first: three rows of eight cells give 3¦8¦¦.
    definition.Data = QStringLiteral("%1¦%2¦¦").arg(rows.size()).arg(width);
    QString content = QString::number(rows.size()) + kBar + kBar;
    // Rows are taken by value because short ones are padded with empty cells. {"Titre"} at width 8
    // becomes the title, seven tabs and a closing bar.
    for (QStringList row : rows) {
      while (row.size() < width) row << QString();
      content += row.join(QLatin1Char('\t')) + kBar;
    }
    // A list without rows is stored as empty content, not as a count of zero followed by bars.
    definition.Inhalt = rows.isEmpty() ? QString() : content;
    bool unchanged = false;
    schedules::AufstellungSpeichern(definition, 0, unchanged, false);
  }
  // Stores a state record for the sheet so that the checks find it as saved. The assertion ends
  // this helper alone, and the calling test goes on after a failure.
  static void state(const char* group) {
    std::int32_t id = 0;
    ASSERT_FALSE(core::SaveRecForm(QStringLiteral("A"), QStringLiteral("ZUSTAND"), QStringLiteral("E 05.01.2015"),
                                   QLatin1String(group), id));
  }
  // The hidden value of the form's message line (its first three characters).
  static int indexOf(const char* file, int line) {
    // Lines count from zero. A line beyond the end of the file yields an empty string and
    // therefore index 0. EXPECT is used because ASSERT cannot return from a function with a
    // result.
    QFile f(QStringLiteral(FISKARO_SOURCE_DIR "/data/GE/BMP15_jur/") + QLatin1String(file) + "err.txt");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromLatin1(f.readAll()).split("\r\n").value(line).left(3).toInt();
  }
  static QString message(const char* file, int line, bool main = false) {
    // The third letter of the file name gives the page, so "BLA" reads page 0 and "GHD" page 3.
    // With main set, the text is taken from the main form instead of the pages.
    const int page = file[2] - 'A';
    return core::valueArrays(main).VD(page, indexOf(file, line));
  }

  // The shipped forms menu and catalogue of a capital company or an association.
  void buildCatalogue(bool capital) {
    // Path, language and kind of return are set before the menu is built from them. Menus, forms
    // and menu state are emptied first, so that building for the second kind does not add to the
    // entries of the first.
    core::Projekt& p = core::gProjekt();
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    p.Sprachwahl = 2;
    p.Kapital = capital;
    p.Verein = !capital;
    p.menus().Clear();
    core::resetTaxForms();
    shell::resetMenuState();
    layer->MakeMenuFormulare();
  }

  ReportGeneva* layer = nullptr;
};

TEST_F(GeChecks, RegisterNumbersAndTheNoEntriesTick) {
  current("BL", "BLL");
  struct Case {
    const char* number;
    bool wrong;
  };
  // Accepted are the dotted thirteen-digit number and eleven plain digits. Five digits are too
  // few, and the last case has thirteen characters but one is a letter.
  const std::vector<Case> cases = {
      {"756.1234.5678.97", false}, {"12345678901", false}, {"12345", true}, {"7561234567A97", true}};
  for (const Case& c : cases) {
    schedules::resetScheduleState();
    schedule("BLLBLAVX000", 10, {{c.number, "AC", "Nom", "SA", "01.01.2014", "", "", "", "", "100"}});
    core::VA()(0, 202) = kTick;
    layer->CheckFormBL();
    EXPECT_EQ(!message("BLA", 1).isEmpty(), c.wrong) << c.number;
    EXPECT_EQ(message("BLA", 6), QString());
    EXPECT_EQ(core::VA()(0, 202), QString()) << "a list with rows empties the tick";
  }
  schedules::resetScheduleState();
  schedule("BLLBLAVX000", 10, {});
  layer->CheckFormBL();
  EXPECT_FALSE(message("BLA", 6).isEmpty());
}

TEST_F(GeChecks, RowMessagesNameTheFailingRowsAndClearWhenCorrected) {
  current("WJ", "WJV");
  // The check scans these lists as well. They are defined without rows so that they exist but add
  // no messages.
  for (const char* key : {"WJVWJAVA017", "WJVWJAVA026", "WJVWJAVN065", "WJVWJAVN105", "WJVWJAVN145"}) schedule(key, 9, {});
  // Rows 1 and 3 have an amount but no title, while row 2 has its title. The message counts rows
  // from one and joins the failing ones: 1, 3.
  schedule("WJVWJAVA002", 8, {{"", "", "", "10"}, {"Titre"}, {"", "", "", "5"}});
  layer->CheckFormWJ();
  EXPECT_EQ(message("WJA", 0), "Liste des titres: la désignation manque en ligne: 1, 3.");
  // Storing the corrected list under the same key and checking again must empty the old text,
  // since the message slot is written on each run and not just on failure.
  schedule("WJVWJAVA002", 8, {{"Titre"}});
  layer->CheckFormWJ();
  EXPECT_EQ(message("WJA", 0), QString());
}

TEST_F(GeChecks, SheetHHScansItsOwnKeysAndSkipsTheSecondListOfTheTenants) {
  current("HH", "H02");
  schedule("H02HHAVX000", 12, {{"", "", "", "", "", "100"}});
  for (const char* key : {"H02HHAVX001", "H02HHAVX002", "H02HHAVX004"}) schedule(key, 12, {});
  schedule("H02HHAVX003", 12, {{"Nom", "", "ab", "", "", "", "Loyer"}});
  layer->CheckFormHH();
  EXPECT_EQ(message("HHA", 0), "Immeubles 1: la commune manque en ligne: 1.");
  for (int line = 18; line <= 21; ++line) EXPECT_EQ(message("HHA", line), QString()) << line;
}

TEST_F(GeChecks, ParticipationsAndFiguresCarryTheirPrefixAndNames) {
  current("B3", "B3L");
  // Five values belong to a row, so rows 0 and 2 put their names at indices 3 and 13. The message
  // numbers them from one, as 1.1 and 1.3.
  for (int r : {0, 2}) core::VA()(0, 5 * r + 3) = "Société";
  layer->CheckFormB3();
  EXPECT_EQ(message("B3A", 0), "Chiffre 1.1, 1.3: La valeur doit être positive.");
  current("B2", "B00");
  // Both forms use page 0 of the same arrays, so the B3 names and messages have to go before B2 is
  // filled.
  core::resetValueStore();
  // A name and its date lie five indices apart. Alpha at 2 has nothing at 7 and lacks a date;
  // Gamma at 4 has its date at 9, the first day after 2014.
  core::VA()(0, 2) = "Alpha";
  core::VA()(0, 4) = "Gamma";
  core::VA()(0, 9) = "01.01.2015";
  layer->CheckFormB2();
  EXPECT_EQ(message("B2A", 0), "La date d'acquisition manque pour Participation: Alpha.");
  EXPECT_EQ(message("B2A", 1), "L'acquisition est postérieure à 2014 pour Participation: Gamma.");
}

TEST_F(GeChecks, AllocationCantonsAndPeriods) {
  current("EA", "EAL");
  // Writes a list column by column, five slots to a column: canton from index 2, then 7, and the
  // start and end dates from 12 and 17. Row 0 with its end date therefore uses index 17, and more
  // than five rows would run into the next column. The reset also removes the messages of the
  // previous call.
  const auto rows = [](const QList<QStringList>& list) {
    core::resetValueStore();
    for (int r = 0; r < list.size(); ++r)
      for (int g = 0; g < list[r].size(); ++g) core::VA()(0, 5 * g + 2 + r) = list[r][g];
  };
  rows({{"GE", "x", "01.01.2014", "31.12.2014"}});
  layer->CheckFormEA();
  EXPECT_FALSE(message("EAA", 0).isEmpty());
  EXPECT_TRUE(message("EAA", 1).isEmpty());
  rows({{"GE", "x", "01.01.2014", "30.06.2014"}, {"ge", "x", "01.07.2014", "31.12.2014"}});
  layer->CheckFormEA();
  EXPECT_TRUE(message("EAA", 1).isEmpty());
  EXPECT_TRUE(message("EAA", 2).isEmpty());

  // One variation of the second period, with the messages expected for it.
  struct Case {
    const char* secondStart;
    bool reversed;
    bool gap, overlap;
  };
  // The first period ends on 30.06. A start on 01.07 continues it, 02.07 leaves one day uncovered
  // and 30.06 counts one day twice. The reversed cases expect the same result, so the check may
  // not depend on the order of the rows.
  for (const Case& c : std::vector<Case>{{"01.07.2014", false, false, false}, {"02.07.2014", false, true, false},
                                         {"30.06.2014", false, false, true}, {"02.07.2014", true, true, false},
                                         {"30.06.2014", true, false, true}}) {
    QList<QStringList> list{{"GE", "x", "01.01.2014", "30.06.2014"}, {"VD", "x", c.secondStart, "31.12.2014"}};
    if (c.reversed) std::swap(list[0], list[1]);
    rows(list);
    layer->CheckFormEA();
    EXPECT_EQ(!message("EAA", 8).isEmpty(), c.gap) << c.secondStart << c.reversed;
    EXPECT_EQ(!message("EAA", 6).isEmpty(), c.overlap) << c.secondStart << c.reversed;
    EXPECT_TRUE(message("EAA", 5).isEmpty());
  }
  rows({{"GE", "x"}, {"VD", "x", "01.01.2014", "31.12.2014"}});
  layer->CheckFormEA();
  EXPECT_FALSE(message("EAA", 5).isEmpty()) << "a first kind without dates lies outside";
}

TEST_F(GeChecks, ASavedSheetMovesTheAllocationCheckToTheCombinedColumns) {
  current("EA", "EAL");
  state("EA2");
  // One canton followed by five bars fills the first of five slots, the same number of rows as a
  // column on the form.
  const QString group0 = QStringLiteral("VD") + kBar + kBar + kBar + kBar + kBar;
  // The cantons are item 3 of the record, index 2 here.
  QStringList items(13);
  items[2] = group0;
  core::setCachedUebergabe("EA1", "A", rec(items));
  items[2] = QStringLiteral("GE") + kBar + kBar + kBar + kBar + kBar;
  core::setCachedUebergabe("EA3", "A", rec(items));
  // The list sheet itself adds a further VD to the VD of EA1 and the GE of EA3. The check has to
  // count all three together, which also makes VD a duplicate.
  core::VA()(0, 2) = "VD";
  layer->CheckFormEA();
  EXPECT_TRUE(message("EAA", 0).isEmpty()) << "three cantons";
  EXPECT_TRUE(message("EAA", 1).isEmpty()) << "Geneva on sheet 3";
  EXPECT_FALSE(message("EAA", 2).isEmpty()) << "VD twice";
  current("EA", "EA1");
  core::resetValueStore();
  layer->CheckFormEA();
  EXPECT_EQ(core::gPageErrTexts()[0].size(), 15);
  EXPECT_TRUE(message("EAA", 0).isEmpty());
}

TEST_F(GeChecks, IntercommunalFlagsOfTheSheetsReachTheListSheet) {
  current("EB", "EBL");
  // The list sheet's own flags are all zero, so a message can come just from the record of EB2,
  // where item 46 is set.
  core::valueStore().gUebergabePages[0] = rec(QStringList(49, "0"));
  QStringList items(49, "0");
  items[45] = "1";
  core::setCachedUebergabe("EB2", "A", rec(items));
  layer->CheckFormEB();
  EXPECT_FALSE(message("EBA", 14).isEmpty());
  EXPECT_TRUE(message("EBA", 13).isEmpty());
}

TEST_F(GeChecks, MainReturnIdentificationTotalsAndAccount) {
  current("GH", "GHS");
  core::ValueArrays& gh = core::valueStore().mainForm;
  struct Register {
    const char* text;
    bool wrong;
  };
  // Nine digits in three groups pass. Eight digits fail, and so does a letter among the digits.
  for (const Register& c : std::vector<Register>{{"123.456.789", false}, {"12.345.678", true}, {"123.45A.789", true}}) {
    gh.VA(0, 15) = c.text;
    layer->CheckFormGH();
    EXPECT_EQ(!message("GHA", 0, true).isEmpty(), c.wrong) << c.text;
  }
  // The last day of 2014 is still accepted as an end date, and the next day is not.
  for (const auto& [end, wrong] : std::vector<std::pair<const char*, bool>>{{"31.12.2014", false}, {"01.01.2015", true}}) {
    gh.VA(0, 32) = end;
    layer->CheckFormGH();
    EXPECT_EQ(!message("GHA", 6, true).isEmpty(), wrong) << end;
  }
  // Item 10 of WJV and item 5 of SML add up to 12345, the total the entered profit is compared
  // with.
  core::setCachedUebergabe("WJV", "A", rec({"", "", "", "", "", "", "", "", "", "12000"}));
  core::setCachedUebergabe("SML", "A", rec({"", "", "", "", "345"}));
  gh.VN(0, 1) = "1";
  // The profit may differ by 5: 12350 passes and 12351, off by 6, is reported. The message shows
  // the total of the annexes, not the amount entered.
  gh.VN(0, 0) = "12350";
  layer->CheckFormGH();
  EXPECT_TRUE(message("GHA", 10, true).isEmpty());
  gh.VN(0, 0) = "12351";
  layer->CheckFormGH();
  EXPECT_EQ(message("GHA", 10, true), "Le bénéfice net diffère du total des annexes: 12'345.");

  gh.VD(3, 10) = "CH9300762011623852956";  // 19 characters after CH, wrong check sum
  gh.VD(3, 11) = gh.VD(3, 12) = gh.VD(3, 13) = "x";
  gh.VA(3, 10) = kTick;
  layer->CheckFormGH();
  EXPECT_TRUE(message("GHD", 0, true).isEmpty());
  EXPECT_FALSE(message("GHD", 1, true).isEmpty());
  for (int line = 2; line <= 5; ++line) EXPECT_TRUE(message("GHD", line, true).isEmpty()) << line;
  EXPECT_FALSE(message("GHD", 6, true).isEmpty()) << "ticked without a saved HJ";
}

// Each bank-account check shows the text of what it misses: the holder (D.VD11, from D.VA29),
// the bank's name (D.VD12) and its locality (D.VD13), on both main returns.
TEST_F(GeChecks, EachAccountCheckNamesTheEntryItMisses) {
  struct Case {
    int field;
    const char* text;
  };
  for (const char* form : {"GH", "VE"}) {
    const bool main = form[0] == 'G';
    current(form, main ? "GHS" : "VES");
    // The two returns keep their entries in different arrays, but the messages of both are read
    // from the main form below.
    core::ValueArrays& checked = main ? core::valueStore().mainForm : core::valueStore().pages;
    for (const Case& c : {Case{11, "Le titulaire du compte n'est pas indiqué."}, Case{12, "Le nom de la banque n'est pas indiqué."},
                          Case{13, "La localité de la banque n'est pas indiquée."}}) {
      SCOPED_TRACE(std::string(form) + ' ' + std::to_string(c.field));
      // A number whose check sum holds, so the account number itself raises no message and the
      // empty entry alone is tested.
      checked.VD(3, 10) = "CH9300762011623852957";
      for (int i = 11; i <= 13; ++i) checked.VD(3, i) = i == c.field ? QString() : QStringLiteral("x");
      if (main) layer->CheckFormGH();
      else layer->CheckFormVE();
      const char* file = main ? "GHD" : "VED";
      for (int line = 2; line <= 4; ++line)
        EXPECT_EQ(message(file, line, true), line == c.field - 9 ? QString::fromUtf8(c.text) : QString()) << line;
    }
  }
}

TEST_F(GeChecks, VEWritesIntoTheMainFormOnly) {
  current("VE", "VES");
  // Too short a register number, chosen to force a message.
  core::VA()(0, 15) = "12";
  layer->CheckFormVE();
  EXPECT_FALSE(message("VEA", 0, true).isEmpty());
  // The inputs of this form are in the pages, so a message written there would land among the
  // form's own hidden values.
  for (int page = 0; page < 4; ++page)
    for (int i = 0; i <= core::VD().lastIndex(); ++i) ASSERT_TRUE(core::VD()(page, i).isEmpty()) << page << ' ' << i;
}

TEST_F(GeChecks, ThePrePrintReportCollectsTheObservationsUnderTheirHeadings) {
  // With no form supplied, all of them read as blank. An empty report means that nothing stops the
  // printing.
  EXPECT_EQ(layer->CheckBarcodeData(), QString());

  // Copied from the store to obtain arrays of the right size, then cleared.
  core::ValueArrays sm = core::valueStore().pages;
  sm.clear();
  sm.VD(0, 12) = "Le taux dépasse 5 %.";
  // Neither "0" nor blanks count as an observation, so the report has one text under its heading
  // although three values in the range are filled.
  sm.VD(0, 13) = "0";
  sm.VD(0, 14) = "   ";
  layer->forms.insert_or_assign(QStringLiteral("SML SM"), sm);
  EXPECT_EQ(layer->CheckBarcodeData(), "Impossible d'imprimer la déclaration. Voir observations ci-après:\r\n\r\n\r\n\r\n"
                                       "Annexe D:\r\n\r\nLe taux dépasse 5 %.\r\n");

  core::ValueArrays h00 = sm;
  h00.clear();
  // Index 110 is where the texts of page HHA begin, and index 80 below is the same for page EAA.
  h00.VD(0, 110) = "Immeuble.";
  layer->forms.insert_or_assign(QStringLiteral("H00 HH"), h00);
  core::ValueArrays ea = sm;
  ea.clear();
  ea.VD(0, 80) = "Cantons.";
  layer->forms.insert_or_assign(QStringLiteral("EAL EA"), ea);
  QString report = layer->CheckBarcodeData();
  EXPECT_TRUE(report.contains("Annexe F, Feuille 1:\r\n\r\nImmeuble.\r\n"));
  // The annex has a text but is left out, because the main return does not yet have the tick that
  // brings it into the report.
  EXPECT_FALSE(report.contains("Cantons."));
  core::ValueArrays gh = sm;
  gh.clear();
  // The tick at index 13 of page D makes the same stored text appear under annex J.
  gh.VA(3, 13) = kTick;
  layer->forms.insert_or_assign(QStringLiteral("GHS GH"), gh);
  EXPECT_TRUE(layer->CheckBarcodeData().contains("Annexe J, page 1:\r\n\r\nCantons.\r\n"));
}

TEST_F(GeChecks, TheFormGWarningShowsAndTheReportIsStillMade) {
  // Item 11 of the WJV record brings up the warning. The profit comparison of the main return uses
  // item 10, one place before it.
  core::setCachedUebergabe("WJV", "A", rec({"", "", "", "", "", "", "", "", "", "", "500"}));
  // Queued answer for the one message box expected.
  dialogs().msgBoxAnswers = {1};
  core::ValueArrays sm = core::valueStore().pages;
  sm.clear();
  sm.VD(0, 12) = "Observation.";
  layer->forms.insert_or_assign(QStringLiteral("SML SM"), sm);
  EXPECT_FALSE(layer->CheckBarcodeData().isEmpty());
  // The warning does not replace the report, which was already found to be filled, and it must
  // come up just once.
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith("Selon les données introduites, vous devez saisir le formulaire G."));
  EXPECT_EQ(dialogs().msgBoxes[0].style, 0);
  EXPECT_EQ(dialogs().msgBoxes[0].title, QString());
}

// The form G warning in the program's own message box: the whole text wrapped inside, one OK.
TEST_F(GeChecks, TheFormGWarningScreenshot) {
  // Needs a display and a folder to write to, so it runs on request alone.
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS is not set";
  QDir().mkpath(folder);
  core::setCachedUebergabe("WJV", "A", rec({"", "", "", "", "", "", "", "", "", "", "500"}));
  auto previous = platform::setDialogs(std::make_unique<platform::QtDialogs>());
  int buttons = 0;
  // Must be armed before the report is started. The message box is modal and blocks in its own
  // event loop, where this timer then fires and finds it as the active window.
  QTimer::singleShot(200, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    buttons = static_cast<int>(box->buttons().size());
    box->grab().save(folder + QStringLiteral("/form-G-warning.png"));
    // Closes the box. Without this the call below would not return.
    box->accept();
  });
  layer->CheckBarcodeData();
  // The recording dialogs go back in before the result is compared, so a failed comparison cannot
  // leave the real ones installed.
  platform::setDialogs(std::move(previous));
  EXPECT_EQ(buttons, 1);
}

TEST_F(GeChecks, AnAssociationReportsItsCoverPageFromTheValuesRead) {
  // For an association the report reads VES VE as the cover form in place of GHS GH.
  core::gProjekt().Kapital = false;
  core::ValueArrays ve = core::valueStore().pages;
  ve.clear();
  // The form supplies a bad register number and no message text, so the text in the report has to
  // come from a check run on the values just read.
  ve.VA(0, 15) = "12";
  layer->forms.insert_or_assign(QStringLiteral("VES VE"), ve);
  EXPECT_TRUE(layer->CheckBarcodeData().contains("Page de garde 1:\r\n\r\nLe numéro du registre du commerce"));
}

// Every message line that a check can set names a hidden value that the pages of its form hold.
TEST_F(GeChecks, EveryMessageLineLiesWithinItsPagesHiddenValues) {
  std::map<QString, int> lastIndex;  // by page code ("WJA"), the smallest AnzVD of its sheets
  for (const bool capital : {true, false}) {
    buildCatalogue(capital);
    const core::TaxForms& forms = core::gTaxForms();
    // The catalogue counts from one.
    for (int i = 1; i <= forms.Count(); ++i) {
      const core::TaxForm& form = forms.Item(i);
      const QString code = form.Name + form.page;
      // A page can occur on several sheets and in both kinds of return. The smallest count is
      // kept, since a message index has to fit on all of them.
      const auto known = lastIndex.find(code);
      if (known == lastIndex.end()) lastIndex.emplace(code, form.AnzVD);
      else known->second = std::min<int>(known->second, form.AnzVD);
    }
  }
  const QDir folder(QStringLiteral(FISKARO_SOURCE_DIR "/data/GE/BMP15_jur/"));
  const QStringList files = folder.entryList({QStringLiteral("*err.txt")});
  // A wrong folder would give an empty list and let the loop below pass without testing anything.
  ASSERT_EQ(files.size(), 27);
  for (const QString& file : files) {
    const QString code = file.left(3);
    const auto page = lastIndex.find(code);
    ASSERT_NE(page, lastIndex.end()) << code.toStdString();
    QFile f(folder.filePath(file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts))
      if (line.mid(3) != QLatin1String("R\xe9serv\xe9")) {  // reserved lines are only ever cleared
        EXPECT_LE(line.left(3).toInt(), page->second) << code.toStdString() << ' ' << line.toStdString();
      }
  }
}

// The checks of every page of the Geneva catalogue find each schedule they scan among the
// shipped definitions of the return kind (a missing one would be reported and read as empty).
TEST_F(GeChecks, EveryScheduleTheChecksScanIsDefined) {
  using Check = void (canton::ge::GeCantonLayer::*)();
  // Checks by form code. Some are shared: EA and VA, EB and VB, and HH and VH each run the same
  // routine.
  const std::map<QString, Check> checks = {
      {"AA", &canton::ge::GeCantonLayer::CheckFormAA}, {"BL", &canton::ge::GeCantonLayer::CheckFormBL},
      {"EA", &canton::ge::GeCantonLayer::CheckFormEA}, {"VA", &canton::ge::GeCantonLayer::CheckFormEA},
      {"EB", &canton::ge::GeCantonLayer::CheckFormEB}, {"VB", &canton::ge::GeCantonLayer::CheckFormEB},
      {"QE", &canton::ge::GeCantonLayer::CheckFormQE}, {"TR", &canton::ge::GeCantonLayer::CheckFormTR},
      {"WJ", &canton::ge::GeCantonLayer::CheckFormWJ}, {"SJ", &canton::ge::GeCantonLayer::CheckFormSJ},
      {"HH", &canton::ge::GeCantonLayer::CheckFormHH}, {"VH", &canton::ge::GeCantonLayer::CheckFormHH},
      {"VP", &canton::ge::GeCantonLayer::CheckFormVP}, {"B2", &canton::ge::GeCantonLayer::CheckFormB2},
      {"B3", &canton::ge::GeCantonLayer::CheckFormB3}, {"SM", &canton::ge::GeCantonLayer::CheckFormSM},
      {"HJ", &canton::ge::GeCantonLayer::CheckFormHJ}};
  // The shipped definitions name federal sets, whose pages the federal catalogue adds.
  auto recording = core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  for (const bool capital : {true, false}) {
    SCOPED_TRACE(capital);
    buildCatalogue(capital);
    schedules::resetScheduleState();
    schedules::AssistentLesen();
    // Without definitions the scans would say nothing about the shipped data.
    ASSERT_GT(schedules::scheduleState().gAufstellungen.Count(), 0);
    // Report state and recorded boxes start empty for each kind of return, so a box found
    // afterwards belongs to this pass.
    canton::ge::checks::resetMissingScheduleReports();
    dialogs().msgBoxes.clear();
    std::set<QString> checked;
    const core::TaxForms& forms = core::gTaxForms();
    for (int i = 1; i <= forms.Count(); ++i) {
      const core::TaxForm form = forms.Item(i);
      const auto check = checks.find(form.Name);
      // A sheet with several pages comes up several times but is checked once. Because of the
      // short circuit, sheets without a check are not counted in the set.
      if (check == checks.end() || !checked.insert(form.DBField).second) continue;
      core::TaxForm& current = core::gTaxForm();
      current.curName = current.Name = form.Name;
      current.curDBField = current.DBField = form.DBField;
      (layer->*check->second)();
    }
    // Guards against a pass in which hardly any form code matched the table.
    EXPECT_GT(checked.size(), 10u);
    // Each box recorded in this pass becomes a failure that carries its text.
    for (const auto& box : dialogs().msgBoxes) ADD_FAILURE() << box.text.toStdString();
  }
  core::setFederalForms(std::move(recording));
}

}  // namespace

namespace {

// Every shipped message line names a distinct hidden value of its page inside the range the
// pre-print report collects (except the company's EAB lines 27-29 and SJ's unused line 15).
TEST(GeMessageFiles, EveryLineLiesInItsReportRange) {
  // Lowest and highest hidden index allowed for a file, both inclusive, and the number of lines it
  // must have.
  struct Range {
    const char* file;
    int first, last, lines;
  };
  // In each entry the line count equals last - first + 1, as 26 - 10 + 1 = 17 for GHA. Together
  // with distinct indices this means a file fills its range without holes, so adding a line means
  // widening the range as well.
  const std::vector<Range> ranges = {
      {"GHA", 10, 26, 17},  {"GHB", 40, 52, 13},  {"GHC", 40, 50, 11},  {"GHD", 20, 26, 7},  {"VEA", 10, 22, 13},
      {"VEB", 40, 48, 9},   {"VEC", 40, 47, 8},   {"VED", 20, 24, 5},   {"WJA", 30, 50, 21}, {"BLA", 10, 16, 7},
      {"VPA", 10, 16, 7},   {"SMA", 10, 21, 12},  {"AAA", 10, 21, 12},  {"HHA", 110, 131, 22}, {"VHA", 110, 131, 22},
      {"HJA", 110, 113, 4}, {"HJB", 50, 50, 1},   {"B2A", 30, 36, 7},   {"B3A", 100, 103, 4}, {"QEA", 20, 20, 1},
      {"EAA", 80, 94, 15},  {"EAB", 20, 29, 10},  {"EBA", 40, 58, 19},  {"EBB", 20, 33, 14}, {"TRA", 20, 26, 7},
      {"TRB", 20, 27, 8},   {"SJA", 10, 15, 6},
  };
  for (const Range& r : ranges) {
    QFile f(QStringLiteral(FISKARO_SOURCE_DIR "/data/GE/BMP15_jur/") + QLatin1String(r.file) + "err.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << r.file;
    QStringList lines = QString::fromLatin1(f.readAll()).split("\r\n");
    // A file has to end with a line break. The empty piece after it is removed here, as it would
    // otherwise count as a line.
    ASSERT_EQ(lines.takeLast(), QString()) << r.file;
    EXPECT_EQ(lines.size(), r.lines) << r.file;
    std::set<int> seen;
    for (const QString& line : lines) {
      bool numeric = false;
      const int index = line.left(3).toInt(&numeric);
      EXPECT_TRUE(numeric && index >= r.first && index <= r.last) << r.file << ' ' << line.toStdString();
      // insert reports false for an index seen before. Two lines sharing an index would overwrite
      // each other's text.
      EXPECT_TRUE(seen.insert(index).second) << r.file << ' ' << index;
    }
  }
}

}  // namespace
