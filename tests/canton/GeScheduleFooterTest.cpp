/*
 * Compares the schedule print's footer and header with exact texts, using fixed client data,
 * program version, page numbers and clock. The fixture fills shared state in the core, print-run
 * and schedule modules; `footer()` then hands a new report to the canton layer, which reads that
 * state. A test changes one value and builds the footer again, so what an earlier call left in the
 * print run carries over into the next. `head()` gives the expected text up to the version for the
 * numbered and unnumbered cases.
 */
#include "GenevaFixture.h"

#include "canton/common/ScheduleHeader.h"
#include "core/Felder.h"
#include "core/HasSpouse.h"
#include "core/LetterAddress.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "schedules/ScheduleState.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

const QString kPar = QStringLiteral("{\\par }");

class GeScheduleFooter : public canton_testing::GenevaFixture {
 protected:
  void SetUp() override {
    GenevaFixture::SetUp();
    // The expected "15.03.2015" and "15.03.2015 09:30:05" both come from this moment.
    platform::clock::fix(QDateTime(QDate(2015, 3, 15), QTime(9, 30, 5)));
    core::setHasSpouse([] { return false; });
    client({{"NameSt", "Atelier Lumen SA"}, {"VornameSt", ""}, {"RegisterNr", "CH-660.1.234.567-8"}, {"Adr1", "Société"},
            {"Adr2", "Atelier Lumen SA"}, {"Adr3", ""}, {"Strasse", ""}, {"Postfach", ""}, {"PLZ", "1204"},
            {"Ort", "Genève"}});
    core::gProjekt().BarcodeVer = QStringLiteral("1.1");
    core::gProjekt().Version = QStringLiteral("21.0.1");
    forms::resetPrintRun();
    forms::printRun().gSheetNo = 2;
    forms::printRun().gSheetCount = 5;
    schedules::scheduleState().gAufstellung = QStringLiteral("WJVWJAVN065");
  }
  // The print run, schedule state, spouse hook and clock are global, so they are put back here
  // before the base fixture ends.
  void TearDown() override {
    forms::resetPrintRun();
    schedules::resetScheduleState();
    core::setHasSpouse(nullptr);
    platform::clock::release();
    GenevaFixture::TearDown();
  }
  static void client(std::initializer_list<std::pair<const char*, const char*>> values) {
    core::Felder& f = core::gFelder();
    for (const auto& [name, text] : values) {
      const QString column = QString::fromLatin1(name);
      // Adding a column only when it is absent lets a test call `client` again to change one
      // value, as with the emptied `RegisterNr`.
      if (!f.Contains(column)) f.Add(column, QString());
      f.Item(column).Wert = QString::fromUtf8(text);
    }
  }
  // The footer as the schedule print builds it in the Geneva build.
  static core::ReportTexts footer() {
    core::ReportTexts report;
    // The non-empty start shows whether the layer appends to the footer or leaves it alone.
    report.footer = QStringLiteral("{}");
    core::cantonLayer().AufstellungFusszeile(report);
    return report;
  }
  // The program's version, not the barcode content's.
  static QString head() {
    return QStringLiteral("{}") + kPar + QStringLiteral("Atelier Lumen SA, CTB CH-660.1.234.567-8") + kPar +
           QStringLiteral("Fiskaro version 21.0.1.") + core::gProjekt().VersionForms() + QStringLiteral("||");
  }
};

TEST_F(GeScheduleFooter, TheFooterNamesClientVersionPageAndDate) {
  const core::ReportTexts report = footer();
  EXPECT_EQ(report.footer, head() + kPar + QStringLiteral("Page 2/5") + kPar + QStringLiteral(" Imprimé le 15.03.2015"));
  EXPECT_EQ(report.headerFooterFontSize, 8);
  EXPECT_FALSE(report.headerFooterBold);
  EXPECT_EQ(report.bodyFontSize, 8);
  EXPECT_FALSE(report.bodyBold);
  // The first footer stores this stamp, and later footers take their date from it: with the clock
  // moved to 16 March the text still ends in 15.03.2015.
  EXPECT_EQ(forms::printRun().gPrintTimestamp, "15.03.2015 09:30:05");

  // Later pages of the run keep the run's date.
  platform::clock::fix(QDateTime(QDate(2015, 3, 16), QTime(0, 0, 1)));
  EXPECT_TRUE(footer().footer.endsWith(QStringLiteral("15.03.2015")));
}

TEST_F(GeScheduleFooter, WithoutPageNumbersTheFooterHasTwoLineStartsBeforeTheDate) {
  const QString unnumbered = head() + kPar + kPar + QStringLiteral("Imprimé le 15.03.2015");
  forms::printRun().gSheetNo = 0;
  EXPECT_EQ(footer().footer, unnumbered);
  // The sheet number goes back to 2, so the zero count alone must drop the page line.
  forms::printRun().gSheetNo = 2;
  forms::printRun().gSheetCount = 0;
  EXPECT_EQ(footer().footer, unnumbered);
  // The association's further real-estate sheets stand outside the page numbering.
  forms::printRun().gSheetCount = 5;
  schedules::scheduleState().gAufstellung = QStringLiteral("V02VHAVX001");
  EXPECT_EQ(footer().footer, unnumbered);
}

TEST_F(GeScheduleFooter, OriginalFormsAndMissingRegisterNumber) {
  // Printing on original forms adds no footer text and leaves the print run without a timestamp.
  forms::printRun().gDruckAufOriginal = true;
  const core::ReportTexts report = footer();
  EXPECT_EQ(report.footer, "{}");
  EXPECT_EQ(report.bodyFontSize, 10);
  EXPECT_TRUE(forms::printRun().gPrintTimestamp.isEmpty());

  forms::printRun().gDruckAufOriginal = false;
  client({{"RegisterNr", ""}});
  // An empty register number leaves "CTB " with its trailing space in place.
  EXPECT_TRUE(footer().footer.startsWith(QStringLiteral("{}") + kPar + QStringLiteral("Atelier Lumen SA, CTB ") + kPar));
}

TEST_F(GeScheduleFooter, TheHeaderOfTheOtherBuildsJoinsTheAddressLines) {
  core::ReportTexts report;
  report.header = QStringLiteral("{}");
  canton::AufstellungKopfzeile(report);
  // Street and post box are empty here, so no stray comma stands between name and town.
  EXPECT_EQ(report.header, QStringLiteral("{}") + kPar + QStringLiteral("Reg.-Nr.: CH-660.1.234.567-8") + kPar +
                               QStringLiteral("Atelier Lumen SA, 1204 Genève"));
  client({{"Strasse", "Rue du Rhône 12"}, {"Postfach", "44"}});
  report.header.clear();
  canton::AufstellungKopfzeile(report);
  EXPECT_TRUE(report.header.endsWith(QStringLiteral("Atelier Lumen SA, Rue du Rhône 12, ") + core::Adr3() +
                                     QStringLiteral(", 1204 Genève")))
      << report.header.toStdString();
}

}  // namespace
