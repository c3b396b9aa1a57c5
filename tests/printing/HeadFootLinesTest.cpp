/*
 * Checks the lines Drucker writes at the head and foot of a page by reading the recorded texts and
 * their positions. SetUp fills the globals that Headline and Footline draw from, namely the
 * record's columns, the project and the current form, and each test then varies a few of them. The
 * wording and even the presence of a line depend on canton, form name and run flags. Recorded
 * texts pile up over the calls within a test, so many checks compare against the count taken
 * before a call.
 */
#include "tests/printing/PrintingFixture.h"

#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "printing/Drucker.h"

#include <gtest/gtest.h>

namespace printing_tests {
namespace {

class HeadFootLinesTest : public PrintingFixture {
 protected:
  void SetUp() override {
    PrintingFixture::SetUp();
    core::runState().gDrMultX = 1.28;
    core::runState().gDrMultY = 1.28;
    // setFeld only changes the value of an entry, so RegisterNr and PID are added here although
    // they start out empty.
    const char* columns[][2] = {{"NameSt", "Lumen SA"}, {"VornameSt", ""}, {"ZivilstandID", "1"}, {"PID", ""},
                                {"RegisterNr", ""},     {"PLZ", "1204"},   {"Ort", "Genève"},     {"NeueAHVNrST", ""},
                                {"AHVNrSt", ""}};
    for (const auto& c : columns) core::gFelder().Add(QString::fromUtf8(c[0]), QString::fromUtf8(c[1]));
    form("GH", "A", "GHS");
  }
  void TearDown() override {
    // The columns are global and would otherwise still be there for the next test.
    core::gFelder() = {};
    PrintingFixture::TearDown();
  }
  // The group goes into DBField. The width stays 210 whatever the height, so a form of height 210
  // differs from the default only in that one value.
  static void form(const char* name, const char* page, const char* group, std::int32_t height = 297) {
    core::TaxForm& f = core::gTaxForm();
    f.Name = QString::fromUtf8(name);
    f.page = QString::fromUtf8(page);
    f.DBField = QString::fromUtf8(group);
    f.Width = 210;
    f.Height = height;
  }
  static void setFeld(const char* column, const char* value) { core::gFelder().Item(QString::fromUtf8(column)).Wert = QString::fromUtf8(value); }
  std::vector<QString> texts() {
    std::vector<QString> result;
    for (const auto& d : recorder().texts()) result.push_back(d.text);
    return result;
  }
  // Returns the first text this call drew, found by counting the texts beforehand. An empty result
  // means that nothing was drawn, while a single blank is the empty line being printed. The canton
  // stays set for later calls.
  QString headline(const char* kanton) {
    core::gProjekt().setKanton(QString::fromUtf8(kanton));
    const std::size_t before = recorder().texts().size();
    drucker.Headline();
    const auto all = recorder().texts();
    return all.size() > before ? all[before].text : QString();
  }
  printing::Drucker drucker;
};

TEST_F(HeadFootLinesTest, GenevaHeadLineIsEmptyButFillsThePrintTime) {
  // The clock is fixed so that the time can be compared as text; day, month and hour are expected
  // with leading zeros.
  platform::clock::fix(QDateTime(QDate(2016, 3, 4), QTime(9, 5, 7)));
  drucker.Headline();
  EXPECT_EQ(forms::printRun().gPrintTimestamp, QStringLiteral("04.03.2016 09:05:07"));
  EXPECT_EQ(recorder().FontName(), QStringLiteral("Arial"));
  EXPECT_EQ(recorder().FontSize(), 8);
  // The empty line leaves no ink; both lines move the position down.
  EXPECT_EQ(texts(), (std::vector<QString>{QStringLiteral(" ")}));
  // The height is asked for after Headline, so it is measured in the 8 point Arial that the call
  // left selected.
  EXPECT_NEAR(recorder().CurrentY, 2 * recorder().TextHeight(QStringLiteral("W")), 1e-9);
}

TEST_F(HeadFootLinesTest, NoHeaderPrintsTheEmptyLinesWhereCurrentXStands) {
  // With the same register number ZG would print "Personen Nr. : 4711". NoHeader reduces that to
  // the blank line and also leaves the print time unfilled.
  core::gProjekt().NoHeader = true;
  setFeld("RegisterNr", "4711");
  recorder().CurrentX = 40;
  recorder().CurrentY = 50;
  core::gProjekt().setKanton(QStringLiteral("ZG"));
  drucker.Headline();
  EXPECT_EQ(texts(), (std::vector<QString>{QStringLiteral(" ")}));
  EXPECT_TRUE(forms::printRun().gPrintTimestamp.isEmpty());
}

TEST_F(HeadFootLinesTest, HeadLineTextByCanton) {
  core::gProjekt().BarcodeVer = QStringLiteral("3.1");
  // The first name is empty in SetUp and leaves no extra blank between the name and the comma.
  const QString place = QStringLiteral(", Lumen SA, 1204 Genève");
  setFeld("RegisterNr", "4711");
  EXPECT_EQ(headline("ZG"), QStringLiteral("Personen Nr. : 4711") + place);
  // Without a register number the line for SO starts directly with the comma of the place.
  setFeld("RegisterNr", "");
  EXPECT_EQ(headline("SO"), place);
  setFeld("RegisterNr", "4711");
  const QString fl = headline("FL");
  // Only the beginning and the end are compared for FL; what stands between them is left open.
  EXPECT_TRUE(fl.startsWith(QString(21, QLatin1Char(' ')) + QStringLiteral("Fiskaro ") + core::gProjekt().VersionComplete() + QStringLiteral(", , ")))
      << fl.toStdString();
  EXPECT_TRUE(fl.endsWith(place));
  EXPECT_EQ(headline("SZ"), QStringLiteral(" "));
  EXPECT_EQ(headline("LU"), QStringLiteral(" "));
  // The barcode version is appended once the form is BC; the SO line above, printed with form GH,
  // ends with the place.
  form("BC", "A", "BCA");
  EXPECT_TRUE(headline("SO").endsWith(QStringLiteral(", Barcode :3.1")));
  // A time that is already set is kept by Headline. GR prints it with a slash in place of the
  // blank between date and time.
  forms::printRun().gPrintTimestamp = QStringLiteral("01.02.2016 10:11:12");
  const QString gr = headline("GR");
  EXPECT_TRUE(gr.startsWith(QStringLiteral("Fiskaro "))) << gr.toStdString();
  EXPECT_TRUE(gr.contains(QStringLiteral(", Barcode Version:3.1 Fiskaro Version: ")));
  EXPECT_TRUE(gr.endsWith(QStringLiteral(", 01.02.2016/10:11:12")));
  form("EP", "A", "EPA");
  EXPECT_EQ(headline("ZH"), QStringLiteral(" "));
}

TEST_F(HeadFootLinesTest, HeadLineStartsAt215OnA3AndTurnsWithTheInnerSide) {
  recorder().setPaperSize(platform::PaperA3);
  headline("ZG");
  EXPECT_NEAR(recorder().texts().front().rect.x(), 215, 0.5);

  recorder().setPaperSize(platform::PaperA4);
  forms::PrintRun& run = forms::printRun();
  // Describes a page that is already turned, with a rotation case and escapement of its own.
  // Headline draws its text at 1800, a half turn in tenths of a degree, and has to put 6 and 900
  // back afterwards, because the rest of the page still relies on them.
  run.gTurn180 = true;
  run.gPageTurned180 = true;
  run.gRotationCase = 6;
  run.gEscapement = 900;
  setFeld("RegisterNr", "4711");
  headline("ZG");
  // The A3 head line is still recorded, so the turned one is taken from the end of the list.
  const platform::RecordedDraw turned = recorder().texts().back();
  EXPECT_EQ(turned.angle, 1800);
  EXPECT_TRUE(turned.text.startsWith(QStringLiteral("Personen Nr.")));
  // On the turned page the line lies at the far end of the printable height, between 5 mm inside
  // it and 2.5 mm beyond.
  EXPECT_LT(turned.rect.top(), drucker.PrintableHeight() + 2 + 0.5);
  EXPECT_GT(turned.rect.top(), drucker.PrintableHeight() - 5);
  EXPECT_EQ(run.gRotationCase, 6);
  EXPECT_EQ(run.gEscapement, 900);
}

TEST_F(HeadFootLinesTest, LucerneFootLine) {
  forms::PrintRun& run = forms::printRun();
  run.gPrintTimestamp = QStringLiteral("01.02.2016 10:11:12");
  setFeld("PID", "P-77");
  const struct {
    std::int32_t height;
    std::int16_t orientation;
    double rule;
  } cases[] = {{297, 1, 264}, {210, 2, 187}};
  // The rule's distance from the lower edge differs by format: 297 - 264 = 33 mm for the tall
  // form, 210 - 187 = 23 mm for the low one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    form("WH", "B", "WHB", c.height);
    recorder().setOrientation(c.orientation);
    core::gProjekt().setKanton(QStringLiteral("LU"));
    const std::size_t first = recorder().texts().size();
    run.gSheetNo = 3;
    run.gSheetCount = 12;
    drucker.Footline();
    recorder().NewPage();
    // Sheet number 0 marks a single sheet: the page count gives way to "unverbindlicher
    // Einzelblattdruck", although gSheetCount still holds 12.
    run.gSheetNo = 0;
    drucker.Footline();
    recorder().NewPage();
    // NewPage has run at least twice by now, so the index of the page before the last exists.
    const platform::RecordedPage& page = recorder().documents.back().pages.at(recorder().documents.back().pages.size() - 2);
    // Points into the recorded page, so it is used only before anything further is drawn. If a
    // page held several lines, the last would win.
    const platform::RecordedDraw* rule = nullptr;
    for (const auto& d : page.draws)
      if (d.kind == platform::RecordedDraw::Line) rule = &d;
    ASSERT_NE(rule, nullptr);
    EXPECT_NEAR(rule->rect.top(), c.rule, 0.01);
    EXPECT_NEAR(rule->rect.left(), 57, 0.01);
    EXPECT_NEAR(rule->rect.right(), 188, 0.01);
    const std::vector<platform::RecordedDraw> all = recorder().texts();
    // Two foot lines of three texts each: the PID, the sheet text and the time.
    ASSERT_EQ(all.size(), first + 6);
    const std::vector<QString> expected{QStringLiteral("P-77"), QStringLiteral("Seite 3 von 12"), QStringLiteral("01.02.2016/10:11:12"),
                                        QStringLiteral("P-77"), QStringLiteral("unverbindlicher Einzelblattdruck"),
                                        QStringLiteral("01.02.2016/10:11:12")};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(all[first + i].text, expected[i]);
    EXPECT_NEAR(all[first].rect.left(), 57, 0.5);
    EXPECT_NEAR(all[first + 1].rect.left(), 110, 0.5);
    EXPECT_NEAR(all[first + 2].rect.left(), 155, 0.5);
    // The text hangs below the rule, with its top 2 to 3.5 mm under it.
    EXPECT_GT(all[first].rect.top(), c.rule + 2 - 0.01);
    EXPECT_LT(all[first].rect.top(), c.rule + 2 + 1.5);
  }
  // Either condition alone silences the foot line: first NoHeader, then form EP with NoHeader
  // switched off again.
  const std::size_t before = recorder().texts().size();
  core::gProjekt().NoHeader = true;
  drucker.Footline();
  form("EP", "A", "EPA");
  core::gProjekt().NoHeader = false;
  drucker.Footline();
  EXPECT_EQ(recorder().texts().size(), before);
}

TEST_F(HeadFootLinesTest, GenevaFootLineOnlyInASingleSidedA4Run) {
  forms::PrintRun& run = forms::printRun();
  run.gPrintTimestamp = QStringLiteral("01.02.2016 10:11:12");
  // The foot line names the program's version, not the version of the barcode content.
  core::gProjekt().BarcodeVer = QStringLiteral("3.1");
  core::gProjekt().Version = QStringLiteral("21.0.1");
  setFeld("RegisterNr", "CHE-1");
  run.gSheetNo = 3;
  run.gSheetCount = 12;
  // Nothing is printed before gSimplexRun is set, nor afterwards while gA3Paper is on. Only the
  // third call, with simplex on and A3 off, leaves texts.
  drucker.Footline();
  run.gSimplexRun = true;
  run.gA3Paper = true;
  drucker.Footline();
  EXPECT_TRUE(texts().empty());

  run.gA3Paper = false;
  drucker.Footline();
  const auto draws = recorder().texts();
  // Two rows of two texts, each row with one text starting 13 mm from the left and one ending 13
  // mm before the right edge of the printable width.
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[0].text, QStringLiteral("Lumen SA, CHE-1"));
  EXPECT_NEAR(draws[0].rect.left(), 13, 0.5);
  EXPECT_EQ(draws[1].text, QStringLiteral("Page 3/12"));
  EXPECT_NEAR(draws[1].rect.right(), drucker.PrintableWidth() - 13, 0.5);
  EXPECT_EQ(draws[2].text, QStringLiteral("Fiskaro version ") + core::gProjekt().VersionComplete());
  EXPECT_EQ(draws[3].text, QStringLiteral("01.02.2016 10:11:12"));
  EXPECT_NEAR(draws[3].rect.right(), drucker.PrintableWidth() - 13, 0.5);
  EXPECT_LT(draws[0].rect.top(), draws[2].rect.top());

  form("CA", "A", "CAA");
  drucker.Footline();
  // Form CA adds three texts instead of four, 4 + 3 = 7. The version moves up from third to second
  // place of its foot line, which is index 5.
  EXPECT_EQ(texts().size(), 7u);
  EXPECT_EQ(texts()[5], QStringLiteral("Fiskaro version ") + core::gProjekt().VersionComplete());

  for (const char* kanton : {"ZH", "BE"}) {
    core::gProjekt().setKanton(QString::fromUtf8(kanton));
    drucker.Footline();
  }
  core::gProjekt().setKanton(QStringLiteral("GE"));
  // All of these share page and group, so it is the form name that suppresses the Geneva foot
  // line. The total of 7 covers the calls for ZH and BE as well.
  for (const char* name : {"RV", "ZI", "VT", "VS", "PG", "M8", "G2", "EP", "LA"}) {
    form(name, "A", "XXA");
    drucker.Footline();
  }
  EXPECT_EQ(recorder().texts().size(), 7u);
}

}  // namespace
}  // namespace printing_tests
