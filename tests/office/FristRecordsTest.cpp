// The extension requests, the check of social-security numbers, the templates' canton and
// list layout, and the placeholders of deadline letters and due lists.
#include "clients/Vertreter.h"
#include "office/FristAntrag.h"
#include "office/FristPlatzhalter.h"
#include "office/FristVorlagen.h"
#include "tests/office/ListTemplateFiles.h"
#include "office/FristenSpalten.h"
#include "platform/Clock.h"
#include "shell/CommandTargets.h"
#include "tests/office/FristenFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>

namespace office_tests {
namespace {

using office::FristAntragFelder;

// Tests here share the fixture's client database, message-box script and registry settings. Some
// also change process-wide state, such as the list template and the template canton, so a test
// that swaps one of these has to expect later calls to see the change.
class FristRecords : public FristenFixture {};

TEST_F(FristRecords, ARequestIsAddedOrOverwritesTheFirstAndMovesTheDueDate) {
  // Cleared first, so the stamp checked further down can only come from the saves in this test.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET MutationFrist = NULL WHERE SteuerPfVlID = 13")));
  QStringList row;
  // The flag in the third place decides between adding (false) and overwriting (true). Two calls
  // with false leave two rows, listed as submitted/until/approved. The last part stays empty
  // because this writer is given no approval date.
  ASSERT_TRUE(office::FristAntragSpeichern(13, row, {QStringLiteral("15.03.2015"), QStringLiteral("30.11.2015"), false}));
  ASSERT_TRUE(office::FristAntragSpeichern(13, row, {QStringLiteral("16.03.2015"), QStringLiteral("31.12.2015"), false}));
  EXPECT_EQ(requests(13), (QStringList{"15.03.2015/30.11.2015/", "16.03.2015/31.12.2015/"}));
  // Overwriting replaces both dates of the return's first request and leaves the second alone:
  // 15.03./30.11. becomes 17.03./31.01., while 16.03./31.12. stays. The new until date also
  // becomes the return's due date.
  ASSERT_TRUE(office::FristAntragSpeichern(13, row, {QStringLiteral("17.03.2015"), QStringLiteral("31.01.2016"), true}));
  EXPECT_EQ(requests(13), (QStringList{"17.03.2015/31.01.2016/", "16.03.2015/31.12.2015/"}));
  EXPECT_EQ(fristdatum(13), "31.01.2016");
  // The stamp's date is 15.03.2015 although the last request was submitted on 17.03.2015, so it
  // does not come from the request's own dates.
  EXPECT_EQ(plainText(QStringLiteral("SELECT MutationFrist FROM A_SteuerPflV WHERE SteuerPfVlID = 13")),
            "anna 15.03.2015");
  // The row list was empty before the first call, so the writer must have lengthened it to reach
  // these columns. Reading through value() yields an empty string for an index out of range
  // instead of failing.
  EXPECT_EQ(row.value(office::spalte::Eingereicht), "17.03.2015");
  EXPECT_EQ(row.value(office::spalte::AntragBis), "31.01.2016");
  EXPECT_EQ(row.value(office::spalte::Fristdatum), "31.01.2016");

  // Overwriting a return without a request adds one; a return that does not exist gets the
  // request row only.
  ASSERT_TRUE(office::FristAntragSpeichern(14, row, {QStringLiteral("01.04.2015"), QStringLiteral("30.10.2015"), true}));
  EXPECT_EQ(requests(14), QStringList{"01.04.2015/30.10.2015/"});
  ASSERT_TRUE(office::FristAntragSpeichern(999, row, {QStringLiteral("01.04.2015"), QStringLiteral("30.10.2015"), false}));
  // Success is also reported for a return that does not exist, so a caller cannot use the result
  // to find out whether the return is there.
  EXPECT_EQ(requests(999).size(), 1);
}

// The trigger blocks the update of the return, not the insert of the request. That the request is
// missing afterwards shows that the two writes stand or fall together.
TEST_F(FristRecords, AFailedRequestWritesNothingAndLeavesTheRow) {
  must(kundeDb().execute(QStringLiteral("CREATE TRIGGER Nein BEFORE UPDATE ON A_SteuerPflV "
                                        "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
  // Two cells are too few for the date columns, so a row filled in spite of the failure would show
  // up as a larger size.
  QStringList row = {QString(), QString()};
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(office::FristAntragSpeichern(13, row, {QStringLiteral("15.03.2015"), QStringLiteral("30.11.2015"), false}));
  EXPECT_TRUE(requests(13).isEmpty());
  EXPECT_EQ(row.size(), 2);
  // An ASSERT, since the next line reads the first message and must not run on an empty list.
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(text("FristAntragSpeichern")));
}

// The master data's writer of an approved extension from a deadline dialog: the dialog's date
// as submitted, the date text as approved and the GFN, into a new row or, with the box ticked,
// the return's first; the grid row shows both dates.
TEST_F(FristRecords, AnApprovedExtensionIsWrittenFromTheDeadlineDialog) {
  QWidget dialog;
  // The writer receives just the dialog and finds its inputs by object name, so the names of these
  // three children are part of its contract. The dialog owns them as their Qt parent and deletes
  // them.
  auto* speichern = new QCheckBox(&dialog);
  speichern->setObjectName(QStringLiteral("chkSpeichern"));
  auto* expedition = new QLineEdit(&dialog);
  expedition->setObjectName(QStringLiteral("txtExpeditionDate"));
  // Nineteen columns make index 18 the last one. The checks below read columns 16 (submitted) and
  // 18 (approved).
  auto* grid = new QTableWidget(2, 19, &dialog);
  grid->setObjectName(QStringLiteral("Grid1"));
  // A new table has no items, so a cell that was never written gives a null pointer. It is read as
  // empty text here.
  const auto cell = [&](int row, int column) { return grid->item(row, column) ? grid->item(row, column)->text() : QString(); };
  // Ordered by id, so the values line up with the order in which the requests were added.
  const auto gfns = [&](int returnId) {
    QStringList values;
    for (const auto& row : must(kundeDb().select(
             QStringLiteral("SELECT GFN FROM A_Frist WHERE SteuerPflVID = ? ORDER BY FristID"), {returnId})).rows)
      values << row.at(0).toString();
    return values;
  };

  expedition->setText(QStringLiteral("15.03.2015"));
  // The second argument is the zero-based grid row to update. The approval date lands in the third
  // part of the request and the until date stays empty, giving 15.03.2015//30.11.2015.
  ASSERT_TRUE(office::FristantragSchreiben(13, 1, dialog, QStringLiteral("30.11.2015"), QStringLiteral("G-1")));
  expedition->setText(QStringLiteral("16.03.2015"));
  ASSERT_TRUE(office::FristantragSchreiben(13, 1, dialog, QStringLiteral("31.12.2015"), QStringLiteral("G-2")));
  EXPECT_EQ(requests(13), (QStringList{"15.03.2015//30.11.2015", "16.03.2015//31.12.2015"}));
  EXPECT_EQ(gfns(13), (QStringList{"G-1", "G-2"}));
  EXPECT_EQ(cell(1, 16), "16.03.2015");
  EXPECT_EQ(cell(1, 18), "31.12.2015");
  // Both calls named grid row 1, so row 0 must still be blank.
  EXPECT_TRUE(cell(0, 16).isEmpty());

  speichern->setChecked(true);
  expedition->setText(QStringLiteral("17.03.2015"));
  // With the box ticked the first request takes the new dates and the new GFN, while the second
  // keeps G-2. The approved date becomes the return's due date.
  ASSERT_TRUE(office::FristantragSchreiben(13, 0, dialog, QStringLiteral("31.01.2016"), QStringLiteral("G-3")));
  EXPECT_EQ(requests(13), (QStringList{"17.03.2015//31.01.2016", "16.03.2015//31.12.2015"}));
  EXPECT_EQ(gfns(13), (QStringList{"G-3", "G-2"}));
  EXPECT_EQ(fristdatum(13), "31.01.2016");
  EXPECT_EQ(plainText(QStringLiteral("SELECT MutationFrist FROM A_SteuerPflV WHERE SteuerPfVlID = 13")),
            "anna 15.03.2015");
  EXPECT_EQ(cell(0, 16), "17.03.2015");

  // A ticked box on a return without a request adds one.
  ASSERT_TRUE(office::FristantragSchreiben(14, 0, dialog, QStringLiteral("30.10.2015"), QString()));
  // The submission date is still 17.03.2015 because the dialog's field was not changed since the
  // previous call.
  EXPECT_EQ(requests(14), QStringList{"17.03.2015//30.10.2015"});

  // A failure writes nothing and leaves the grid; a dialog without its children writes nothing.
  must(kundeDb().execute(QStringLiteral("CREATE TRIGGER Nein BEFORE UPDATE ON A_SteuerPflV "
                                        "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
  dialogs().msgBoxAnswers = {1};
  expedition->setText(QStringLiteral("18.03.2015"));
  // Return 15 has no request, so the ticked box leads to an insert, and the trigger then stops the
  // update of the return. The insert must not survive that.
  EXPECT_FALSE(office::FristantragSchreiben(15, 1, dialog, QStringLiteral("28.02.2016"), QStringLiteral("G-4")));
  EXPECT_TRUE(requests(15).isEmpty());
  // This is the value the second call put there. 28.02.2016 here would mean that the grid was
  // changed before the database had accepted the write.
  EXPECT_EQ(cell(1, 18), "31.12.2015");
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  QWidget bare;
  // None of the named children can be found in this widget, and the call answers false.
  EXPECT_FALSE(office::FristantragSchreiben(13, 0, bare, QStringLiteral("28.02.2016"), QString()));
}

// The three texts are the submitted, until and approved dates. A request counts as empty when none
// of them holds a date, and texts made of dots and blanks count as no date. One real date in the
// first or third place is enough to keep the row.
TEST_F(FristRecords, EmptyRequestsAreDeletedAndOneWithAnApprovalStays) {
  const struct {
    const char* e;
    const char* a;
    const char* b;
    bool kept;
  } cases[] = {{"", "", "", false}, {"..", ".", "  ", false}, {"", "", "30.09.2015", true}, {"01.02.2015", "", "", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.e) + "|" + c.a + "|" + c.b);
    // Starting from an empty table lets the id query below find exactly the row just added, and
    // makes the final count 0 or 1.
    must(kundeDb().execute(QStringLiteral("DELETE FROM A_Frist")));
    addRequest(13, QLatin1String(c.e), QLatin1String(c.a), QLatin1String(c.b));
    const qint64 id = cell(kundeDb(), QStringLiteral("SELECT FristID FROM A_Frist")).toLongLong();
    office::LeereFristenLoeschen(kundeDb(), id);
    EXPECT_EQ(requests(13).size(), c.kept ? 1 : 0);
  }
}

// The first twelve digits are weighted 1, 3, 1, 3 and so on, and the last digit fills the sum up
// to a multiple of ten. For 756.1234.5678.97 the sum is 7+15+6+3+2+9+4+15+6+21+8+27 = 123, so the
// check digit is 7. For 756.9999.0000.00 it is 100, so the digit is 0 and 1 is wrong.
TEST_F(FristRecords, SocialSecurityNumbersFollowTheEanRule) {
  const struct {
    const char* number;
    bool valid;
  } cases[] = {{"756.9999.0000.00", true}, {"756.9999.0000.01", false}, {"7569999000000", true},
               {"756999900000", false},    {"75699990000000", false},   {"756.1234.5678.97", true},
               {"", false},                {"756.9999.0000.0x", false}};
  // The dots are optional, but exactly thirteen digits are needed: the cases with twelve and
  // fourteen fail, as do the empty text and a letter in the last place.
  for (const auto& c : cases) EXPECT_EQ(office::CheckNeueAHVNr(QLatin1String(c.number)), c.valid) << c.number;
}

// Supplies two fixed columns without touching a file and ignores its argument. The widths 1000 and
// 3000 add up to 4000, a ratio of one to three that is easy to follow through the scaling.
class TwoColumnTemplate final : public office::ListenVorlagen {
 public:
  std::vector<office::ListenSpalte> Spalten(std::int16_t) override {
    return {{QStringLiteral("h1"), QStringLiteral("[a]"), false, 1000}, {QStringLiteral("h2"), QStringLiteral("[b]"), true, 3000}};
  }
};

// Each width is multiplied by the wanted total and divided by the template's sum. For 15000 that
// gives 1000*15000/4000 = 3750 and 3000*15000/4000 = 11250. A total of 0 gives the same result as
// 10000.
TEST_F(FristRecords, TheListLayoutScalesTheTemplateWidths) {
  office::setListenVorlagen(std::make_unique<TwoColumnTemplate>());
  const struct {
    int total;
    const char* formats;
  } cases[] = {{0, "<2500|<7500;"}, {10000, "<2500|<7500;"}, {15000, "<3750|<11250;"}};
  for (const auto& c : cases) {
    const office::FristListe liste = office::FristListenLayout(QStringLiteral("GE"), c.total, 7);
    EXPECT_EQ(liste.formats, QLatin1String(c.formats)) << c.total;
    EXPECT_EQ(liste.headers, "h1|h2;");
    // The fields have a tab before each entry, whereas headers and formats put a bar between
    // entries and end with a semicolon.
    EXPECT_EQ(liste.fields, "\t[a]\t[b]");
  }
  // Drops the stub, so the calls below go to the template file. It has to happen before them, or
  // they would still get h1 and h2.
  office::setListenVorlagen(nullptr);
  // The due list's template file; none: no layout.
  EXPECT_TRUE(office::FristListenLayout(QStringLiteral("GE"), 10000, 7).formats.isEmpty());
  // The setting holds the full path of the template. It is written after the check for an empty
  // layout, which relies on there being none yet.
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("FileNameFaelligListe"),
                      writeFile(QStringLiteral("Faellig.grd"), deadlineListTemplate()));
  // A column may hold several placeholders: name and first name share one entry, separated by a
  // blank and not by a tab.
  EXPECT_EQ(office::FristListenLayout(QStringLiteral("GE"), 10000, 7).fields,
            "\t[STPflNummer]\t[NameSt] [VornameSt]\t[AntragBis]\t[Fristdatum]");
  // The same file and setting are still in place, so it is the last argument alone that leaves
  // this call without a layout.
  EXPECT_TRUE(office::FristListenLayout(QStringLiteral("GE"), 10000, 2).formats.isEmpty());
}

TEST_F(FristRecords, TheTemplateCantonNeedsItsSubfolderTemplate) {
  const QString folder = dir() + QStringLiteral("Vorlagen/");
  EXPECT_EQ(office::FristVorlageKanton(12, folder), "");
  writeFile(QStringLiteral("Vorlagen/GE/VorlageFristen1.grd"), "grid");
  // Creating the file is enough to change the answer from empty to GE, so a template that was not
  // found once is looked for again on the next call.
  EXPECT_EQ(office::FristVorlageKanton(12, folder), "GE");
  EXPECT_EQ(shell::commandState().gVorlageKanton, "GE");
  // A return without a canton template also resets the shared canton. Otherwise GE from the
  // previous call would stay behind for whoever reads it next.
  EXPECT_EQ(office::FristVorlageKanton(16, folder), "");
  EXPECT_EQ(shell::commandState().gVorlageKanton, "");
}

TEST_F(FristRecords, LetterPlaceholdersTakeTheirRowsInOrder) {
  // Umlaut, braces and backslash are characters that RTF cannot take as they are. The name is
  // stored encoded, so the direct update has to encode it as well.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPfl SET NameSt = ? WHERE SteuerPflID = 1"),
                         {core::fnEnDeCr(QStringLiteral("Müller {&} Co\\"))}));
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET MandatID = 2 WHERE SteuerPfVlID = 12")));
  clients::InitVertreterFelder();
  // These two values are shared state and are not handed to the placeholder calls below. [MWSTNr]
  // and [MandNr] are filled from here.
  clients::gVertreterFelder().Item(QStringLiteral("MWSTNr")).Wert = QStringLiteral("CHE-1 MWST");
  clients::gVertreterFelder().Item(QStringLiteral("MandNr")).Wert = QStringLiteral("M-7");
  // 2099 is not the tax period of return 12, so the output shows that the year passed in wins over
  // the stored one for both [Steuerjahr] and [Steuerperiode].
  const office::FristBriefFelder felder{QStringLiteral("2099"), QStringLiteral("15.03.2015"), QStringLiteral("30.11.2015")};
  const QString letter = QStringLiteral(
      "[Steuerjahr] [Steuerperiode] [SachbName] [MandatName] [namest] [FristName] [Eingereicht] [AntragBis] "
      "[MWSTNr] [MandNr] [SteTypName]");
  // The text is examined first because it decides which columns are read. The 0 stands for no
  // request row; the dates of the letter come from the fields above.
  const office::FristBriefZeilen zeilen = office::LeseFristBriefZeilen(12, 0, office::FristBriefSpaltenFuer({letter}));

  QString list = letter;
  office::FristBriefPlatzhalter(list, office::PlatzhalterZiel::Liste, zeilen, felder);
  EXPECT_EQ(list, QStringLiteral("2099 2099 Marc Verrier Claire Ravanel Müller {&} Co\\ Genève 15.03.2015 30.11.2015 "
                                 "CHE-1 MWST M-7 Sociétés 2014"));
  QString rtf = QStringLiteral("[NameSt]");
  office::FristBriefPlatzhalter(rtf, office::PlatzhalterZiel::Rtf, zeilen, felder);
  // In RTF the umlaut becomes the hex escape \'fc, and braces and backslash each get a backslash
  // in front. The C++ literal doubles every backslash once more. The list target above inserts the
  // same name unchanged.
  EXPECT_EQ(rtf, QStringLiteral("M\\'fcller \\{&\\} Co\\\\"));

  // The due list reads the request row; without one its placeholders become empty, and the
  // tax period comes from the return type.
  const QString entry = QStringLiteral("[Steuerperiode]|[Eingereicht]|[AntragBis]|[Bewilligt]|[Fristdatum]");
  QString withRequest = entry;
  const office::FristBriefSpalten spalten = office::FristBriefSpaltenFuer({entry});
  // The second argument picks request 2, whose dates are 15.02.2015 and 30.09.2015. It has no
  // approval, so that place stays empty.
  office::FaelligListePlatzhalter(withRequest, office::PlatzhalterZiel::Liste, office::LeseFristBriefZeilen(12, 2, spalten));
  EXPECT_EQ(withRequest, "2014|15.02.2015|30.09.2015||30.09.2015");
  QString without = entry;
  // The due date belongs to the return and not to the request, so it is still filled when no
  // request row is read.
  office::FaelligListePlatzhalter(without, office::PlatzhalterZiel::Liste, office::LeseFristBriefZeilen(12, 0, spalten));
  EXPECT_EQ(without, "2014||||30.09.2015");
}

TEST_F(FristRecords, TheRowsReadOnlyTheColumnsTheTextsName) {
  // Every text of the run counts, in any letter case; an unknown name, a bracket inside a
  // name and an unclosed one choose nothing. The ids and the client's name are always read.
  const struct {
    QStringList texte;
    // The expected columns are kept apart by table: this list for the client, the next one for the
    // return.
    QStringList steuerPfl;
    QStringList steuerPflV;
  } cases[] = {
      {{}, {"NameSt", "VornameSt"}, {"SteuerPflID", "SachbeID", "MandatID"}},
      {{QStringLiteral("[stpflnummer] [STPflNummer] [Unbekannt]"), QStringLiteral("\t[fristdatum]")},
       {"STPflNummer", "NameSt", "VornameSt"},
       {"SteuerPflID", "SachbeID", "MandatID", "Fristdatum"}},
      {{QStringLiteral("[[Fristdatum]] [Name[St] [STPflNummer")}, {"NameSt", "VornameSt"},
       {"SteuerPflID", "SachbeID", "MandatID", "Fristdatum"}},
  };
  for (const auto& c : cases) {
    // In the last case the doubled brackets still choose Fristdatum, while [Name[St] and the
    // unclosed [STPflNummer add nothing to the columns that are read anyway.
    const office::FristBriefSpalten spalten = office::FristBriefSpaltenFuer(c.texte);
    // Copies are sorted before comparing, so this loop does not depend on the order in which the
    // columns were chosen.
    QStringList pfl = spalten.steuerPfl;
    QStringList pflV = spalten.steuerPflV;
    std::sort(pfl.begin(), pfl.end());
    std::sort(pflV.begin(), pflV.end());
    QStringList wantPfl = c.steuerPfl;
    QStringList wantPflV = c.steuerPflV;
    std::sort(wantPfl.begin(), wantPfl.end());
    std::sort(wantPflV.begin(), wantPflV.end());
    EXPECT_EQ(pfl, wantPfl) << c.texte.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(pflV, wantPflV) << c.texte.join(QLatin1Char('|')).toStdString();
  }
  // The row holds the chosen columns, client before return, and fills what the text names.
  const QString text = QStringLiteral("[namest]/[Fristdatum]");
  const office::FristBriefZeilen zeilen = office::LeseFristBriefZeilen(12, 0, office::FristBriefSpaltenFuer({text}));
  ASSERT_TRUE(zeilen.kunde);
  QStringList names;
  for (const auto& field : *zeilen.kunde) names << field.first;
  EXPECT_EQ(names.mid(0, 2), (QStringList{"NameSt", "VornameSt"}));
  // Two client columns, the three ids of the return and Fristdatum make six. [namest] adds nothing
  // because the name is read anyway.
  EXPECT_EQ(names.size(), 6) << names.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(names.contains(QLatin1String("Fristdatum")));
  QString filled = text;
  // The letter's own fields may be empty here since the text names none of them.
  office::FristBriefPlatzhalter(filled, office::PlatzhalterZiel::Liste, zeilen, {});
  // The expected name is read from the database, so the check does not depend on which name the
  // fixture stores.
  EXPECT_EQ(filled, plainText(QStringLiteral("SELECT NameSt FROM A_SteuerPfl WHERE SteuerPflID = 1")) +
                        QStringLiteral("/30.09.2015"));
}

}  // namespace
}  // namespace office_tests
