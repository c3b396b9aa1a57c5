// Marking pages and schedules in the form-drawing print dialog, and the states written back
// when it closes.
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "forms/PrintRun.h"
#include "printing/PrintDialogModel.h"
#include "schedules/ScheduleState.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/printing/DruckMitFormFixture.h"

#include <QRegularExpression>

namespace printing_tests {
namespace {

using printing::DruckMitFormModel;
using testing_support::must;

// Marks are the texts "-1" and "0" in four cells of a page row. The tests change them through grid
// clicks, mark buttons, paper and watermark and read them back as letters. state() and
// listEverything() must run before the model lists its pages, since the list is built from the
// stored states; setMarks() and setState() need a listed row. On closing, unload() writes the
// states, and stored() reads them from the database.
class DruckMitFormMarkingTest : public DruckMitFormFixture {
 protected:
  // A state on the pages of a group ("ABCD": every page).
  void state(const char* group, const char* pages, const char* text) {
    // The page letter goes before the client number: "AB" writes states for A1234 and B1234.
    for (const char* p = pages; *p; ++p)
      putState(QLatin1Char(*p) + QStringLiteral("1234"), QLatin1String(group), QLatin1String(text));
  }
  // Gives the six form groups a state so that they are listed; the barcode page needs none. Page C
  // of TRL and page B of EAL stay without one, which tells marking by row from marking by page
  // state.
  void listEverything() {
    state("GHS", "ABCD", "E 02.03.2015");
    state("TRL", "AB", "E 02.03.2015");
    state("WJV", "A", "G 03.03.2015");
    state("EAL", "A", "U 04.03.2015");
    state("VSA", "A", "E 02.03.2015");
    state("QEA", "A", "E 02.03.2015");
  }
  // Cuts off the group, "GHS AB.." to "AB..". A group that is not listed gives an empty text, so
  // the comparison fails instead of row -1 being read.
  QString marksOf(DruckMitFormModel& model, const char* group) {
    const int row = rowOf(model, QLatin1String(group));
    return row < 0 ? QString() : marks(model).at(row).mid(4);
  }
  // Writes the cells directly, so the barcode page does not follow as it would on a click. The
  // group must be listed, since row -1 makes at() throw, and marks needs four characters.
  void setMarks(DruckMitFormModel& model, const char* group, const char* marks) {
    auto& row = model.table().Cells.at(static_cast<std::size_t>(rowOf(model, QLatin1String(group))));
    for (int j = 0; j < 4; ++j) row[static_cast<std::size_t>(printing::kMark1 + j)] = marks[j] == '1' ? QStringLiteral("-1") : QStringLiteral("0");
    model.grid().refresh();
  }
  void setState(DruckMitFormModel& model, const char* group, const QString& text) {
    model.table().Cells.at(static_cast<std::size_t>(rowOf(model, QLatin1String(group))))[printing::kStateText] = text;
    model.grid().refresh();
  }
  std::optional<QString> stored(const char* page, const char* group) {
    return storedState(QLatin1String(page) + QStringLiteral("1234"), QLatin1String(group));
  }
};

TEST_F(DruckMitFormMarkingTest, TheRowSelectorGivesEveryPageTheFirstPagesNewValue) {
  core::gProjekt().setKanton(QStringLiteral("AG"));
  listEverything();
  struct Case {
    const char* before;
    const char* after;
  };
  // The new value is the opposite of page A's mark and goes to both pages: "0100" becomes AB
  // because A was clear, "1000" clears both.
  const Case cases[] = {{"1000", "..--"}, {"0100", "AB--"}, {"0000", "AB--"}, {"1100", "..--"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    DruckMitFormModel model;
    model.RebuildPageList();
    setMarks(model, "EAL", c.before);
    model.gridClick(rowOf(model, QStringLiteral("EAL")), -1);
    EXPECT_EQ(marksOf(model, "EAL"), QLatin1String(c.after));
    // The other rows are untouched.
    EXPECT_EQ(marksOf(model, "GHS"), QStringLiteral("...."));
  }
}

TEST_F(DruckMitFormMarkingTest, TheBarcodePageFollowsTheMainReturnByCanton) {
  listEverything();
  struct Case {
    const char* canton;
    const char* barcodeOn;
    const char* barcodeOff;
  };
  const Case cases[] = {{"ZH", "A.--", "..--"}, {"BE", "..--", "..--"}, {"NE", "AB--", "..--"}};
  // With two pages the barcode form tells the cantons apart: ZH marks the first, NE both, BE none.
  // The pattern must be set before the list is built.
  core::gTaxForms().Item(QStringLiteral("BCA BCA"))->Pages = QStringLiteral("AB--");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.canton);
    core::gProjekt().setKanton(QLatin1String(c.canton));
    DruckMitFormModel model;
    model.RebuildPageList();
    ASSERT_GE(model.barcodeRow(), 0);
    const int ghs = rowOf(model, QStringLiteral("GHS"));
    model.gridClick(ghs, printing::kMark1 + 1);
    model.gridClick(ghs, printing::kMark1 + 2);
    EXPECT_EQ(marksOf(model, "GHS"), QStringLiteral(".BC."));
    EXPECT_EQ(marksOf(model, "BCA"), QLatin1String(c.barcodeOn));
    // C is still marked after this click, so the barcode page stays; it goes with the last mark of
    // the main return.
    model.gridClick(ghs, printing::kMark1 + 1);
    EXPECT_EQ(marksOf(model, "BCA"), QLatin1String(c.barcodeOn));
    model.gridClick(ghs, printing::kMark1 + 2);
    EXPECT_EQ(marksOf(model, "BCA"), QLatin1String(c.barcodeOff));
  }
}

// The Graubuenden clicks on the main return and a two-page form, from both states of the
// barcode page: the row selector, a page box, a box of a page the form does not have.
TEST_F(DruckMitFormMarkingTest, GraubuendenClicksSetTheBarcodePageFromTheMainReturn) {
  core::gProjekt().setKanton(QStringLiteral("GR"));
  listEverything();
  struct Case {
    const char* what;
    const char* group;
    const char* before;
    const char* barcodeBefore;
    int column;  // -1: the row selector
    const char* after;
    const char* barcodeAfter;
  };
  // The main return sets the barcode page rather than toggling it: clearing the last page gives
  // ".---" from either state, and a second marked page leaves it on. TRL is cut to two pages
  // below, so the click on D changes nothing.
  const Case cases[] = {
      {"row selector on the main return", "GHS", "0000", "0", -1, "ABCD", "A---"},
      {"row selector clears the main return", "GHS", "1111", "1", -1, "....", ".---"},
      {"first main page, barcode clear", "GHS", "0000", "0", 1, ".B..", "A---"},
      {"another main page, barcode set", "GHS", "0100", "1", 2, ".BC.", "A---"},
      {"last main page cleared, barcode set", "GHS", "0100", "1", 1, "....", ".---"},
      {"last main page cleared, barcode clear", "GHS", "0100", "0", 1, "....", ".---"},
      {"page D of an AB-- form", "TRL", "0000", "0", 3, "..--", ".---"},
      {"page B of an AB-- form leaves the barcode alone", "TRL", "0000", "0", 1, ".B--", ".---"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::gTaxForms().Item(QStringLiteral("TRL TRA"))->Pages = QStringLiteral("AB--");
    DruckMitFormModel model;
    model.RebuildPageList();
    ASSERT_GE(model.barcodeRow(), 0);
    setMarks(model, c.group, c.before);
    // Set directly, the barcode mark may contradict the main return, as in "0100" with "0".
    setMarks(model, "BCA", *c.barcodeBefore == '1' ? "1000" : "0000");
    model.gridClick(rowOf(model, QLatin1String(c.group)), c.column < 0 ? -1 : printing::kMark1 + c.column);
    EXPECT_EQ(marksOf(model, c.group), QLatin1String(c.after));
    EXPECT_EQ(marksOf(model, "BCA"), QLatin1String(c.barcodeAfter));
  }
}

TEST_F(DruckMitFormMarkingTest, OnA3AFourPageFormIsMarkedAsAWhole) {
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  listEverything();
  DruckMitFormModel model;
  model.RebuildPageList();
  model.setPaper(1);
  model.gridClick(rowOf(model, QStringLiteral("GHS")), printing::kMark1 + 2);
  EXPECT_EQ(marksOf(model, "GHS"), QStringLiteral("ABCD"));
  EXPECT_EQ(marksOf(model, "BCA"), QStringLiteral("A---"));
  // The three pages of TRL also go together, and a click on another of its boxes clears them all.
  model.gridClick(rowOf(model, QStringLiteral("TRL")), printing::kMark1);
  EXPECT_EQ(marksOf(model, "TRL"), QStringLiteral("ABC-"));
  model.gridClick(rowOf(model, QStringLiteral("TRL")), printing::kMark1 + 1);
  EXPECT_EQ(marksOf(model, "TRL"), QStringLiteral("...-"));
  // Choosing A3 marks the rest of a form that is partly marked.
  model.setPaper(0);
  // Back on A4, page B can stand marked alone; the change to A3 then adds A, C and D.
  setMarks(model, "GHS", "0100");
  model.setPaper(1);
  EXPECT_EQ(marksOf(model, "GHS"), QStringLiteral("ABCD"));
}

TEST_F(DruckMitFormMarkingTest, GenevaMarksItsMainFormsTogetherFromTheRowAndOnePageFromItsBox) {
  listEverything();
  DruckMitFormModel model;
  model.open();
  model.markButton(1);
  // Opening has marked pages, which button 1 clears. The pattern is searched behind the group
  // name, because the letters of BCA would match it too.
  for (const QString& row : marks(model)) EXPECT_FALSE(row.mid(4).contains(QRegularExpression(QStringLiteral("[A-D]")))) << row.toStdString();
  // One click on a page's box marks that page; the barcode page follows the main return.
  model.gridClick(rowOf(model, QStringLiteral("GHS")), printing::kMark1 + 1);
  EXPECT_EQ(marks(model), (QStringList{"BCA A---", "GHS .B..", "TRL ...-", "WJV .---", "EAL ..--", "VSA .---", "QEA .---"}));
  model.gridClick(rowOf(model, QStringLiteral("GHS")), printing::kMark1 + 1);
  EXPECT_EQ(marks(model), (QStringList{"BCA .---", "GHS ....", "TRL ...-", "WJV .---", "EAL ..--", "VSA .---", "QEA .---"}));
  // A click elsewhere on a main form's row marks the whole set, which the row selector
  // cannot clear while the watermark is off.
  model.gridClick(rowOf(model, QStringLiteral("WJV")), 0);
  // VSA is not part of the set. Page C of TRL and page B of EAL are marked although they have no
  // stored state.
  EXPECT_EQ(marks(model), (QStringList{"BCA A---", "GHS ABCD", "TRL ABC-", "WJV A---", "EAL AB--", "VSA .---", "QEA A---"}));
  model.gridClick(rowOf(model, QStringLiteral("GHS")), -1);
  EXPECT_EQ(marksOf(model, "GHS"), QStringLiteral("ABCD"));
  model.gridClick(rowOf(model, QStringLiteral("TRL")), printing::kMark1 + 2);
  EXPECT_EQ(marksOf(model, "TRL"), QStringLiteral("AB.-"));
  model.gridClick(rowOf(model, QStringLiteral("VSA")), printing::kMark1);
  EXPECT_EQ(marksOf(model, "VSA"), QStringLiteral("A---"));
}

TEST_F(DruckMitFormMarkingTest, GenevaOpensWithEveryEnteredPageMarkedAndTheCopyWithoutTheBarcode) {
  // Geneva marks by page here: B and D of the main return and B and C of TRL have no state and
  // stay clear.
  state("GHS", "AC", "E 02.03.2015");
  state("TRL", "A", "G 03.03.2015");
  {
    DruckMitFormModel model;
    model.open();
    EXPECT_EQ(marks(model), (QStringList{"BCA A---", "GHS A.C.", "TRL A..-"}));
    // "btnErfasste" marks like "btnErfGedr", only the pages with a state.
    model.markButton(1);
    model.markButton(0);
    EXPECT_EQ(marks(model), (QStringList{"BCA A---", "GHS A.C.", "TRL A..-"}));
  }
  // Stored before the model is made, the option opens the dialog with the copy watermark on, and
  // no page is marked.
  setOption(QStringLiteral("WasserzeichenKOPIE"), QStringLiteral("-1"));
  DruckMitFormModel model;
  model.open();
  EXPECT_EQ(marks(model), (QStringList{"BCA .---", "GHS ....", "TRL ..-"}.replaceInStrings("TRL ..-", "TRL ...-")));
  // Button 3 marks the barcode page under the watermark too; a click on its row then clears it.
  model.markButton(3);
  EXPECT_EQ(marks(model), (QStringList{"BCA A---", "GHS A.C.", "TRL A..-"}));
  model.gridClick(model.barcodeRow(), 1);
  EXPECT_EQ(marksOf(model, "BCA"), QStringLiteral(".---"));
  // Unticking the watermark marks every entered page again.
  model.markButton(1);
  model.setWatermark(false);
  EXPECT_EQ(marks(model), (QStringList{"BCA A---", "GHS A.C.", "TRL A..-"}));
}

TEST_F(DruckMitFormMarkingTest, StateButtonsMarkTheRowsWhoseStateIsInTheirList) {
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  listEverything();
  addPage(QStringLiteral("PGA PGA"), QStringLiteral("ABCD"));
  state("PGA", "A", "G 03.03.2015");
  DruckMitFormModel model;
  model.RebuildPageList();
  // The buttons go by the text in the row, and the French words count as well. VSA was stored as
  // entered but now reads Imprimé, so button 0 passes it over.
  setState(model, "QEA", QStringLiteral("Saisi"));
  setState(model, "VSA", QStringLiteral("Imprimé"));
  model.schedules().add({QStringLiteral("Titres"), QStringLiteral("WJVWJAVN050"), QStringLiteral("Erfasst"), QStringLiteral("02.03.2015"), false});
  model.schedules().add({QStringLiteral("Dettes"), QStringLiteral("SJVSJAVN050"), QStringLiteral("Gedruckt"), QStringLiteral("03.03.2015"), false});
  // Without a state this schedule is not reached by buttons 0 and 3; button 2 marks it regardless.
  model.schedules().add({QStringLiteral("Vide"), QStringLiteral("SJVSJAVN051"), QString(), QString(), false});
  auto scheduleMarks = [&] {
    QString text;
    for (const auto& row : model.schedules().rows()) text += row.mark ? QLatin1Char('x') : QLatin1Char('.');
    return text;
  };

  model.markButton(0);
  EXPECT_EQ(marks(model), (QStringList{"BCA A---", "GHS ABCD", "TRL ABC-", "WJV .---", "EAL ..--", "VSA .---", "QEA A---", "PGA ...."}));
  EXPECT_EQ(scheduleMarks(), QStringLiteral("x.."));
  model.markButton(3);
  // Button 3 takes entered, printed and uploaded rows, so WJV, EAL and VSA join those of button 0.
  // In ZH the state of the row counts, hence page C of TRL is marked. PGA is marked on A to C, not
  // on D.
  EXPECT_EQ(marks(model), (QStringList{"BCA A---", "GHS ABCD", "TRL ABC-", "WJV A---", "EAL AB--", "VSA A---", "QEA A---", "PGA ABC."}));
  EXPECT_EQ(scheduleMarks(), QStringLiteral("xx."));
  model.markButton(2);
  EXPECT_EQ(scheduleMarks(), QStringLiteral("xxx"));
  model.markButton(1);
  for (const QString& row : marks(model)) EXPECT_FALSE(row.mid(4).contains(QRegularExpression(QStringLiteral("[A-D]")))) << row.toStdString();
  EXPECT_EQ(scheduleMarks(), QStringLiteral("..."));
}

// Closing writes a row's state onto the pages the last run printed, in every build: marked
// pages that were not printed, and rows the run did not reach, keep what is stored.
TEST_F(DruckMitFormMarkingTest, ClosingWritesTheStateOfThePagesTheRunPrintedOnly) {
  for (const char* canton : {"GE", "ZH"}) {
    SCOPED_TRACE(canton);
    core::gProjekt().setKanton(QLatin1String(canton));
    // Closing writes to this table, so the state of page C from the GE pass would still be there
    // in the ZH pass.
    ASSERT_TRUE(must(db().execute(QStringLiteral("DELETE FROM ZUSTAND"), {})) >= 0);
    state("GHS", "A", "E 02.03.2015");
    state("GHS", "B", "G 01.03.2015");
    state("QEA", "A", "X 01.03.2015");
    state("TRL", "A", "U 05.03.2015");
    DruckMitFormModel model;
    model.open();
    model.markButton(2);
    const int ghs = rowOf(model, QStringLiteral("GHS"));
    const int trl = rowOf(model, QStringLiteral("TRL"));
    // The run printed GHS page C and TRL page A.
    model.table().Cells.at(static_cast<std::size_t>(ghs))[printing::kStateText] = model.strEintrag();
    model.table().Cells.at(static_cast<std::size_t>(ghs))[printing::kStateDate] = QStringLiteral("14.03.2016");
    model.table().Cells.at(static_cast<std::size_t>(trl))[printing::kStateDate] = QString();
    model.runState().printed = {{ghs, 2}, {trl, 0}};
    ASSERT_TRUE(model.queryUnload());
    model.unload();
    // The row now reads printed and its pages are marked, yet A and B keep their own states and D
    // gets no entry, as none of them is in printed.
    EXPECT_EQ(stored("A", "GHS"), QStringLiteral("E 02.03.2015"));
    EXPECT_EQ(stored("B", "GHS"), QStringLiteral("G 01.03.2015"));
    EXPECT_EQ(stored("C", "GHS"), QStringLiteral("G 14.03.2016"));
    EXPECT_EQ(stored("D", "GHS"), std::nullopt);
    EXPECT_EQ(stored("A", "QEA"), QStringLiteral("X 01.03.2015"));
    // Without a date the state takes today's.
    EXPECT_EQ(stored("A", "TRL"), QStringLiteral("U 14.03.2016"));
    EXPECT_EQ(stored("B", "TRL"), std::nullopt);
  }
}

TEST_F(DruckMitFormMarkingTest, ScheduleStatesGoToTheScheduleAndTheTaxCalculationToItsPage) {
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  schedules::Aufstellung& s = schedules::scheduleState().gAufstellungen.Add(QStringLiteral("WJVWJAVN050"));
  s.Data = QStringLiteral("1¦1¦");
  DruckMitFormModel model;
  model.open();
  // This row needs no entry in runState().printed: unload() writes schedule states from the
  // schedule list itself.
  model.schedules().add({QStringLiteral("Titres"), QStringLiteral("WJVWJAVN050"), QStringLiteral("Gedruckt"), QStringLiteral("05.03.2015"), false});
  model.unload();
  EXPECT_EQ(schedules::scheduleState().gAufstellungen.Item(QStringLiteral("WJVWJAVN050"))->Zustand, QStringLiteral("G 05.03.2015"));
  const auto rows = must(db().select(QStringLiteral("SELECT Zustand FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = ?"), {1234, QStringLiteral("WJVWJAVN050")}));
  ASSERT_EQ(rows.rows.size(), 1u);
  // The state is stored encoded, and fnEnDeCr works in both directions.
  EXPECT_EQ(core::fnEnDeCr(rows.rows.front().at(0)), QStringLiteral("G 05.03.2015"));
  // open() lists the tax calculation in ZH, here without a stored state, so it counts as entered
  // today. It goes to page A of STB with the date twice; reading it back takes the first.
  EXPECT_EQ(stored("A", "STB"), QStringLiteral("E 14.03.2016 14.03.2016"));
}

}  // namespace
}  // namespace printing_tests
