// The form-drawing print dialog's lists: the page rows in the canton's order with their
// states and captions, the warnings for a finished or uploaded return, the schedules for
// supplementary sheets and the tax-calculation row.
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/PrintRun.h"
#include "printing/PrintDialogModel.h"
#include "schedules/ScheduleState.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/printing/DruckMitFormFixture.h"

namespace printing_tests {
namespace {

using printing::DruckMitFormModel;
using testing_support::must;

// Fills global state (project, tax form catalogue, stored states, schedules), has a dialog model
// build its lists from it and compares the rows. RebuildPageList makes the page rows,
// AddScheduleRows and AddTaxCalculationRow the schedule rows. As the state is shared, a change of
// canton or of a value between two listings shows in the next one, even on the same model. Answers
// to warnings are queued in dialogs(), which also records what was shown.
class DruckMitFormListsTest : public DruckMitFormFixture {
 protected:
  QStringList keys(DruckMitFormModel& model) {
    QStringList list;
    for (int r = 0; r < model.table().RowCount; ++r) list << cell(model, r, printing::kFormKey);
    return list;
  }

  // The reference lets a test set Breite, LinkedTo or SpezialTitel afterwards, as long as that
  // happens before the listing. The fixed state "E 02.03.2015" comes out in the row as Erfasst
  // with the date 02.03.2015.
  schedules::Aufstellung& schedule(const QString& key, const QString& data, const QString& content, const QString& typ = QString()) {
    schedules::Aufstellung& s = schedules::scheduleState().gAufstellungen.Add(key);
    s.Titel = QStringLiteral("Liste ") + key;
    s.Data = data;
    s.Inhalt = content;
    s.Typ = typ;
    s.Zustand = QStringLiteral("E 02.03.2015");
    return s;
  }

  // May be called repeatedly on one model: AddScheduleRows starts the list afresh, otherwise a
  // schedule listed under one canton would still be there after the switch to another.
  QStringList listedSchedules(DruckMitFormModel& model) {
    model.AddScheduleRows();
    QStringList list;
    for (const auto& row : model.schedules().rows()) list << row.key;
    return list;
  }
};

TEST_F(DruckMitFormListsTest, GenevaPutsTheBarcodeRowFirstWithItsStateAndDate) {
  // A stored state puts a group on the list: WJV and EAL get none here and are missing from the
  // rows expected below.
  putState(QStringLiteral("A1234"), QStringLiteral("GHS"), QStringLiteral("E 02.03.2015"));
  putState(QStringLiteral("A1234"), QStringLiteral("TRL"), QStringLiteral("G 03.03.2015"));
  putState(QStringLiteral("A1234"), QStringLiteral("VSA"), QStringLiteral("U 04.03.2015"));
  putState(QStringLiteral("A1234"), QStringLiteral("QEA"), QStringLiteral("X 04.03.2015"));
  core::gTaxForms().Item(QStringLiteral("GHS GHA"))->Caption = QStringLiteral("Feuille A (Revenus)");
  core::gTaxForms().Item(QStringLiteral("GHS GHA"))->Caption2 = QStringLiteral("(S. 1)");
  core::gTaxForms().Item(QStringLiteral("TRL TRA"))->Caption2 = QStringLiteral("Seite 1");
  core::gTaxForms().Item(QStringLiteral("VSA VSA"))->Caption2 = QStringLiteral("(P. 2)");

  DruckMitFormModel model;
  model.RebuildPageList();
  EXPECT_EQ(keys(model), (QStringList{"BCA BCA", "GHS GHA", "TRL TRA", "VSA VSA", "QEA QEA"}));
  // A state of another first letter shows none.
  EXPECT_EQ(cell(model, 4, printing::kStateText), QString());
  EXPECT_EQ(cell(model, 4, printing::kStateDate), QString());
  EXPECT_EQ(model.barcodeRow(), 0);
  // The barcode row has no stored state. It counts as entered at the present time of the fixture's
  // clock, and that state is also written to the catalogue entry, with E in front.
  EXPECT_EQ(cell(model, 0, printing::kStateText), QStringLiteral("Erfasst"));
  EXPECT_EQ(cell(model, 0, printing::kStateDate), QStringLiteral("14.03.2016 09:26:53"));
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("BCA BCA"))->Zustand, QStringLiteral("E 14.03.2016 09:26:53"));
  // Geneva widens "A" in the main return's caption to "A, B + 2 suppl. B" and keeps the part in
  // brackets. Of the three second captions "(P. 2)" survives, while "(S. 1)" and "Seite 1" come
  // out empty.
  EXPECT_EQ(cell(model, 1, printing::kFormCaption), QStringLiteral("Feuille A, B + 2 suppl. B (Revenus)"));
  EXPECT_EQ(cell(model, 1, printing::kPageCaption), QString());
  EXPECT_EQ(cell(model, 2, printing::kPageCaption), QString());
  EXPECT_EQ(cell(model, 3, printing::kPageCaption), QStringLiteral("(P. 2)"));
  EXPECT_EQ(cell(model, 1, printing::kStateDate), QStringLiteral("02.03.2015"));
  EXPECT_EQ(cell(model, 2, printing::kStateText), QStringLiteral("Gedruckt"));
  EXPECT_EQ(cell(model, 3, printing::kStateText), QStringLiteral("Upload"));
  EXPECT_EQ(cell(model, 2, printing::kPageLetters), QStringLiteral("ABC-"));
  EXPECT_EQ(cell(model, 2, printing::kGroup), QStringLiteral("TRL"));
  EXPECT_EQ(model.clientLine(), QStringLiteral("Kunde: Lumen SA, 1299 Valmont"));
}

TEST_F(DruckMitFormListsTest, OrderCaptionAndBarcodeKeyFollowTheBuildAndTheCompany) {
  // Appended at the end of the catalogue, so this key can stand first in the list only if the
  // model moved it there, as Geneva does without Kapital.
  addPage(QStringLiteral("BCA BVA"), QStringLiteral("A---"));
  putState(QStringLiteral("A1234"), QStringLiteral("GHS"), QStringLiteral("E 02.03.2015"));
  core::gTaxForms().Item(QStringLiteral("GHS GHA"))->Caption = QStringLiteral("Feuille A (Revenus)");
  struct Case {
    const char* canton;
    bool kapital;
    QStringList rows;
    const char* caption;
  };
  const Case cases[] = {
      {"GE", false, {"BCA BVA", "BCA BCA", "GHS GHA"}, "Feuille A, B + 2 suppl. B (Revenus)"},
      {"ZH", true, {"BCA BCA", "GHS GHA", "BCA BVA"}, "Feuille A (Revenus)"},
      // Without the barcode row first: catalogue order.
      {"AG", false, {"BCA BCA", "GHS GHA", "BCA BVA"}, "Feuille A (Revenus)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.canton);
    core::gProjekt().setKanton(QLatin1String(c.canton));
    core::gProjekt().Kapital = c.kapital;
    DruckMitFormModel model;
    model.RebuildPageList();
    EXPECT_EQ(keys(model), c.rows);
    EXPECT_EQ(cell(model, rowOf(model, QStringLiteral("GHS")), printing::kFormCaption), QLatin1String(c.caption));
  }
}

TEST_F(DruckMitFormListsTest, AnUploadedReturnWarnsBeforeADoneOne) {
  // Erledigt alone brings the message from Ausdrk1.rtf, its date passed on with points: 01022016
  // becomes 01.02.2016.
  core::gFelder().Item(QStringLiteral("Erledigt")).Wert = QStringLiteral("01022016");
  dialogs().rtfAnswers = {1};
  dialogs().msgBoxAnswers = {1};
  {
    DruckMitFormModel model;
    model.RebuildPageList();
    ASSERT_EQ(dialogs().rtfMessages.size(), 1u);
    EXPECT_EQ(dialogs().rtfMessages.front().fileName, QStringLiteral("Ausdrk1.rtf"));
    EXPECT_EQ(dialogs().rtfMessages.front().placeholder, QStringLiteral("01.02.2016"));
    EXPECT_EQ(dialogs().beeps, 1);
  }
  core::gFelder().Item(QStringLiteral("UploadDatum")).Wert = QStringLiteral("15032015");
  DruckMitFormModel model;
  model.RebuildPageList();
  // Erledigt is still filled, but the upload date takes precedence: the RTF count stays at the 1
  // of the first model and a message box appears instead. The records run on over both models,
  // hence 2 beeps.
  EXPECT_EQ(dialogs().rtfMessages.size(), 1u);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(QStringLiteral("15.03.2015")));
  EXPECT_FALSE(dialogs().msgBoxes.front().text.contains(QLatin1Char('$')));
  EXPECT_EQ(dialogs().beeps, 2);
}

TEST_F(DruckMitFormListsTest, DatesWithoutPointsAreDottedOnlyWithEightDigits) {
  EXPECT_EQ(printing::DottedDate(QStringLiteral("15032015")), QStringLiteral("15.03.2015"));
  EXPECT_EQ(printing::DottedDate(QStringLiteral("15.03.2015")), QStringLiteral("15.03.2015"));
  EXPECT_EQ(printing::DottedDate(QStringLiteral("1503201")), QStringLiteral("1503201"));
  EXPECT_EQ(printing::DottedDate(QStringLiteral("15-03-2015")), QStringLiteral("15-03-2015"));
}

TEST_F(DruckMitFormListsTest, SchedulesAreListedWhenTheirLinesDoNotFitOnTheForm) {
  // Four rows on the form, two columns, the second with a target field.
  const QString data = QStringLiteral("4¦2¦X¦¦N002¦");
  // Content is the line count, then the lines, each after "¦¦", with tabs between columns:
  // lines(2, "\tb") gives "2¦¦\tb¦¦a\tb". The count n must be at least 1, since the first line is
  // written in any case.
  auto lines = [](int n, const QString& first) {
    QString content = QString::number(n) + QStringLiteral("¦¦") + first;
    for (int i = 1; i < n; ++i) content += QStringLiteral("¦¦a\tb");
    return content;
  };
  schedule(QStringLiteral("WJVWJAVN050"), data, lines(5, QStringLiteral("a\tb")));
  schedule(QStringLiteral("WJVWJAVN051"), data, lines(4, QStringLiteral("\tb")));
  // 052 and 053 have the same four lines, which fit the four rows by number. They differ in
  // Breite: with width 100 for the first column, which has no target field, the schedule is
  // listed, with width 0 it is not.
  schedule(QStringLiteral("WJVWJAVN052"), data, lines(4, QStringLiteral("a\tb"))).Breite = QStringLiteral("100¦100");
  schedule(QStringLiteral("WJVWJAVN053"), data, lines(4, QStringLiteral("a\tb"))).Breite = QStringLiteral("0¦100");
  // With these Typ texts the plain row count no longer decides: against five rows, five lines are
  // listed and four are not. In 056, where the 1 stands further along, a single line against nine
  // rows is enough.
  schedule(QStringLiteral("WJVWJAVN054"), QStringLiteral("5¦2¦"), lines(5, QStringLiteral("a")), QStringLiteral("W¦¦1¦"));
  schedule(QStringLiteral("WJVWJAVN055"), QStringLiteral("5¦2¦"), lines(4, QStringLiteral("a")), QStringLiteral("W¦¦1¦"));
  schedule(QStringLiteral("WJVWJAVN056"), QStringLiteral("9¦2¦"), lines(1, QStringLiteral("a")), QStringLiteral("W¦¦¦¦¦¦¦¦¦1¦"));
  // Five lines are too many for four rows here as well, yet this TDM schedule stays off the list.
  schedule(QStringLiteral("TDMWJAVN057"), data, lines(5, QStringLiteral("a")));
  schedule(QStringLiteral("SJVSJAVN058"), data, lines(6, QStringLiteral("a")), QStringLiteral("L¦"));
  DruckMitFormModel model;
  EXPECT_EQ(listedSchedules(model), (QStringList{"WJVWJAVN050", "WJVWJAVN052", "WJVWJAVN054", "WJVWJAVN056", "SJVSJAVN058"}));
  EXPECT_EQ(model.schedules().rows().front().stateText, QStringLiteral("Erfasst"));
  EXPECT_EQ(model.schedules().rows().front().date, QStringLiteral("02.03.2015"));

  // A property schedule that does not fit is listed in GE and GR only.
  core::gProjekt().setKanton(QStringLiteral("AG"));
  EXPECT_FALSE(listedSchedules(model).contains(QStringLiteral("SJVSJAVN058")));
  core::gProjekt().setKanton(QStringLiteral("GR"));
  EXPECT_TRUE(listedSchedules(model).contains(QStringLiteral("SJVSJAVN058")));
}

TEST_F(DruckMitFormListsTest, GenevaListsALinkedAllocationScheduleWhenItsPageHasAState) {
  // VA074 has no content of its own, and the two lines of VA001 fit its nine rows. By size neither
  // is listed, so what appears later comes from the link and the page's state.
  schedule(QStringLiteral("EALEAAVA001"), QStringLiteral("9¦2¦"), QStringLiteral("2¦¦a\tb¦¦c\td"));
  schedule(QStringLiteral("EALEAAVA074"), QStringLiteral("9¦2¦"), QString()).LinkedTo = QStringLiteral("EALEAAVA001");
  DruckMitFormModel model;
  EXPECT_TRUE(listedSchedules(model).isEmpty());
  // The first six letters of the key name the page: EALEAAVA074 belongs to EAL EAA. Its state is
  // looked up when listing, so the same model sees the change.
  core::gTaxForms().Item(QStringLiteral("EAL EAA"))->Zustand = QStringLiteral("E 02.03.2015");
  EXPECT_EQ(listedSchedules(model), QStringList{"EALEAAVA074"});
  // The other builds ask only the schedule's own rows.
  for (const char* canton : {"AG", "SO", "LU", "GR"}) {
    core::gProjekt().setKanton(QLatin1String(canton));
    EXPECT_TRUE(listedSchedules(model).isEmpty()) << canton;
  }
}

TEST_F(DruckMitFormListsTest, TheTaxCalculationRowIsReadWithItsStateOutsideGeneva) {
  struct Case {
    const char* canton;
    bool kollektiv;
    const char* stored;  // nullptr: no row
    const char* date;    // nullptr: no tax-calculation row
  };
  // Geneva shows no row even with a stored state. ZH without a stored state shows Erfasst with
  // today's date, and of the two dates in "G 05.03.2015 06.03.2015" it takes the first.
  const Case cases[] = {
      {"GE", false, "G 05.03.2015", nullptr},
      {"FL", false, nullptr, nullptr},
      {"ZH", true, nullptr, nullptr},
      {"ZH", false, nullptr, "14.03.2016"},
      {"ZH", false, "G 05.03.2015 06.03.2015", "05.03.2015"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.canton) + (c.stored ? c.stored : ""));
    // The cases share one database: the state stored for GE would otherwise be found by the ZH
    // cases that have none.
    must(db().execute(QStringLiteral("DELETE FROM ZUSTAND")));
    if (c.stored) putState(QStringLiteral("A1234"), QStringLiteral("STB"), QLatin1String(c.stored));
    core::gProjekt().setKanton(QLatin1String(c.canton));
    core::gProjekt().Kollektiv = c.kollektiv;
    DruckMitFormModel model;
    model.AddTaxCalculationRow();
    if (!c.date) {
      EXPECT_TRUE(model.schedules().rows().empty());
      continue;
    }
    ASSERT_EQ(model.schedules().rows().size(), 1u);
    const printing::PrintScheduleRow& row = model.schedules().rows().front();
    EXPECT_EQ(row.key, QStringLiteral("STB"));
    EXPECT_EQ(row.title, QStringLiteral("Steuerberechnung"));
    EXPECT_EQ(row.date, QLatin1String(c.date));
    EXPECT_EQ(row.stateText, QLatin1String(c.stored ? "Gedruckt" : "Erfasst"));
  }
}

TEST_F(DruckMitFormListsTest, ZurichListsItsMainReturnSchedulesWithTheirFollowers) {
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  const QString data = QStringLiteral("4¦2¦X¦¦N002¦");
  // 037 has two lines for four rows, so size is no reason to list it. 081 fits too and stays off.
  // 004 is empty, and its SpezialTitel later replaces the Titel "Liste GHSGHCVN004" in the row.
  schedule(QStringLiteral("GHSGHBVN037"), data, QStringLiteral("2¦¦a\tb¦¦c\td"));
  schedule(QStringLiteral("GHSGHAVA081"), data, QStringLiteral("1¦¦a\tb"));
  schedule(QStringLiteral("GHSGHCVN004"), data, QString()).SpezialTitel = QStringLiteral("Beteiligungen");
  DruckMitFormModel model;
  // The first field of its content lists the debt schedule whatever fits.
  EXPECT_EQ(listedSchedules(model), QStringList{"GHSGHBVN037"});
  EXPECT_FALSE(canton->reads.isEmpty());
  EXPECT_EQ(canton->reads.front(), QStringLiteral("GHS GH|ABCD"));
  EXPECT_TRUE(core::gProjekt().FD);
  // This value on the page brings the empty 004 onto the list, behind 037.
  core::valueStore().pages.VN(2, 4) = QStringLiteral("1200");
  EXPECT_EQ(listedSchedules(model), (QStringList{"GHSGHBVN037", "GHSGHCVN004"}));
  EXPECT_EQ(model.schedules().rows().back().title, QStringLiteral("Beteiligungen"));
  EXPECT_EQ(model.schedules().rows().back().stateText, QStringLiteral("Erfasst"));
}

}  // namespace
}  // namespace printing_tests
