// The Basel-Landschaft demo company's supplementary sheets as the demo tool computed and saved
// them, against figures worked out by hand from the sheets' rules:
// - EB 01: one line of 10'000 at 20 % with 3'000 booked: 1'000 too much written off;
// - EB 04: taxes of 15'000 less 12'000 paid leave 3'000;
// - EB SR: the segments 120'000 and 45'280 give the company's result of 165'280;
// - EB 06, case 1: debts of 2'400'000 less what the assets carry (800'000 at 100 % and 400'000 at
//   85 %) exceed the equity of 1'006'007 by 253'993; the interest on it is 15'000 less 3.75 % of
//   the 46'007 not hidden equity;
// - EB 07: capital 1'260'000 and profit 165'280 over Birsmatt (BL, main column), Liestal (BL) and
//   Dornach (SO) by assets 70/15/15 and, after 20 % to the main column, by wages 75/12.5/12.5;
//   Liestal's 189'000 capital and 16'528 profit are below the thresholds and move to Birsmatt;
// - EB 08: a participation of 30 % with a dividend of 40'000 less 5 % costs and 15 % of the
//   interest of 10'000 yields 36'500, 22.084 % of 165'280 and 21.690 % of 168'280.
// The main return takes the sheets' results. Pictures of the allocation, participation and
// segment sheets and of the printed demo return for the developer.
#include "core/HandOver.h"
#include "core/ValueStore.h"
#include "forms/PrintRun.h"
#include "printing/DruckMitForm.h"
#include "printing/PrintEntryPoints.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tools/demodata/DemoBaselLandReturn.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class BlDemoSheets : public canton_tests::DemoBuildFixture {
 protected:
  BlDemoSheets() : DemoBuildFixture("BL") {}

  // The stored value of a field ("B R054") of the form, read as the program reads it.
  static QString stored(const char* form, const char* pages, const char* field) {
    core::cantonLayer().KantonLesen(QLatin1String(form), QLatin1String(pages));
    const QString key = QLatin1String(field);
    const int page = key.at(0).toLatin1() - 'A';
    const QChar kind = key.at(2);
    const int index = key.mid(3).toInt();
    const bool main = QLatin1String(form).startsWith(QLatin1String("GHS"));
    const core::ValueArrays& arrays = main ? core::valueStore().mainForm : core::valueStore().pages;
    if (kind == QLatin1Char('N')) return arrays.VN(page, index);
    if (kind == QLatin1Char('R')) return arrays.VR(page, index);
    if (kind == QLatin1Char('D')) return arrays.VD(page, index);
    return arrays.VA(page, index);
  }
};

TEST_F(BlDemoSheets, TheSheetsAndTheMainReturnHoldTheirWorkedFigures) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  const struct {
    const char* form;
    const char* pages;
    const char* field;
    const char* value;
  } cases[] = {
      // EB 01
      {"E10 E1", "A---", "A R000", "10000"},
      {"E10 E1", "A---", "A N006", "2000"},
      {"E10 E1", "A---", "A N007", "1000"},
      {"E10 E1", "A---", "A N008", "7000"},
      {"E10 E1", "A---", "A N009", "8000"},
      {"E10 E1", "A---", "A R002", "1000"},
      {"E10 E1", "A---", "A R024", "1000"},
      {"E10 E1", "A---", "A A000", "Birsmatt Laborbedarf AG"},
      // EB 04
      {"E40 E4", "A---", "A R000", "4200"},
      {"E40 E4", "A---", "A R002", "3000"},
      {"E40 E4", "A---", "A R008", "3000"},
      // EB SR
      {"SRA SR", "A---", "A R003", "165280"},
      {"SRA SR", "A---", "A R022", "72.60"},
      {"SRA SR", "A---", "A N064", "120000"},
      {"SRA SR", "A---", "A N065", "45280"},
      {"SRA SR", "A---", "A R035", "165280"},
      // EB 06, case 1
      {"E6A E6", "AB--", "A N004", "1006007"},
      {"E6A E6", "AB--", "A N016", "340000"},
      {"E6A E6", "AB--", "A N047", "1140000"},
      {"E6A E6", "AB--", "A N003", "1260000"},
      {"E6A E6", "AB--", "A R001", "253993"},
      {"E6A E6", "AB--", "A N005", "253993"},
      {"E6A E6", "AB--", "B N020", "253993"},
      {"E6A E6", "AB--", "B R002", "46007"},
      {"E6A E6", "AB--", "B R003", "1725"},
      {"E6A E6", "AB--", "B R004", "13275"},
      // EB 07, page A: the capital and Liestal's transfer to the main column
      {"SA0 SA", "AB--", "A N070", "1260000"},
      {"SA0 SA", "AB--", "A R052", "70.000"},
      {"SA0 SA", "AB--", "A R072", "882000"},
      {"SA0 SA", "AB--", "A R073", "189000"},
      {"SA0 SA", "AB--", "A N066", "189000"},
      {"SA0 SA", "AB--", "A N067", "-189000"},
      {"SA0 SA", "AB--", "A N068", ""},
      {"SA0 SA", "AB--", "A R076", "1071000"},
      {"SA0 SA", "AB--", "A R077", ""},
      {"SA0 SA", "AB--", "A R078", "189000"},
      {"SA0 SA", "AB--", "A R047", "1071000"},
      // EB 07, page B: the profit
      {"SA0 SA", "AB--", "B N097", "165280"},
      {"SA0 SA", "AB--", "B R075", "33056"},
      {"SA0 SA", "AB--", "B R018", "132224"},
      {"SA0 SA", "AB--", "B N060", "99168"},
      {"SA0 SA", "AB--", "B N061", "16528"},
      {"SA0 SA", "AB--", "B N088", "16528"},
      {"SA0 SA", "AB--", "B N089", "-16528"},
      {"SA0 SA", "AB--", "B N090", ""},
      {"SA0 SA", "AB--", "B N092", "148752"},
      {"SA0 SA", "AB--", "B N094", "16528"},
      {"SA0 SA", "AB--", "B R054", "148752"},
      {"SA0 SA", "AB--", "B A043", "15.04.2015"},
      // EB 08
      {"BE0 BE", "AB--", "A N012", "30.000"},
      {"BE0 BE", "AB--", "A R001", "15.000"},
      {"BE0 BE", "AB--", "A N047", "2000"},
      {"BE0 BE", "AB--", "A N052", "1500"},
      {"BE0 BE", "AB--", "A R006", "36500"},
      {"BE0 BE", "AB--", "B N030", "165280"},
      {"BE0 BE", "AB--", "B R011", "22.084"},
      {"BE0 BE", "AB--", "B N031", "168280"},
      {"BE0 BE", "AB--", "B R013", "21.690"},
      // The main return
      {"GHS GH", "ABCD", "B N025", "1000"},
      {"GHS GH", "ABCD", "B N030", "13275"},
      {"GHS GH", "ABCD", "B N043", "3000"},
      {"GHS GH", "ABCD", "B N051", "165280"},
      {"GHS GH", "ABCD", "B N047", "148752"},
      {"GHS GH", "ABCD", "B N023", "165280"},
      {"GHS GH", "ABCD", "B N048", "22.084"},
      {"GHS GH", "ABCD", "C N028", "1000"},
      {"GHS GH", "ABCD", "C N040", "253993"},
      {"GHS GH", "ABCD", "C R005", "1260000"},
      {"GHS GH", "ABCD", "C N042", "1071000"},
      // EB 12 (the certificate's net wage, 88'000 less 8'200), the extension request and the
      // power of attorney
      {"BLA BL", "AB--", "B N000", "79800"},
      {"FRA FR", "A---", "A A031", "2014"},
      {"FRA FR", "A---", "A A028", "Birsmatt Laborbedarf AG"},
      {"VVA VV", "A---", "A A001", "CH-280.3.033.033-3"},
      {"VVA VV", "A---", "A A018", "15.04.2015"},
      {"VVA VV", "A---", "A A019", "Birsmatt"},
  };
  for (const auto& c : cases) EXPECT_EQ(stored(c.form, c.pages, c.field), QLatin1String(c.value)) << c.form << " " << c.field;
  EXPECT_TRUE(stored("BLA BL", "AB--", "B A000").startsWith(QStringLiteral("Andrea Tschudin, Talweg 12")))
      << stored("BLA BL", "AB--", "B A000").toStdString();

  // The window's figures: the profit and capital in the canton, the profit the rate follows and
  // the federal profit, the two deductions.
  const QStringList items = core::Ueb_Read(0, QStringLiteral("GHS")).split(QChar(0xFF));
  ASSERT_GE(items.size(), 16);
  EXPECT_EQ(items.mid(10, 6), (QStringList{"22.084", "21.690", "148752", "165280", "165280", "1071000"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

TEST_F(BlDemoSheets, Screenshots) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  for (const char* key : {"SA0 SAA", "SA0 SAB", "BE0 BEA", "SRA SRA"}) {
    SCOPED_TRACE(key);
    forms::Formular& page = openPage(key);
    page.resize(1000, 1400);
    QApplication::processEvents();
    EXPECT_TRUE(page.grab().save(folder + QStringLiteral("/bl-demo-") + QLatin1String(key).right(3) + QStringLiteral(".png")));
  }
}

// The demo return printed to PDF with the dialog's defaults, each page turned into a picture.
class BlDemoPrintout : public canton_tests::DemoPrintWiring<canton_tests::DemoBuildFixture> {
 protected:
  BlDemoPrintout() : DemoPrintWiring("BL") {}
};

TEST_F(BlDemoPrintout, Screenshots) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::printRun().gPdfRun = true;
  shell_tests::WhenShown<printing::DruckMitForm> look([](printing::DruckMitForm& dialog) {
    for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
    dialog.Command1(0).click();
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  ASSERT_EQ(look.shown(), 1);
  const QString filed = dataFolder() + QStringLiteral("FiskaroPDF/%1J.pdf").arg(demodata::kBirsmattReturn);
  ASSERT_TRUE(QFileInfo::exists(filed));
  EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), filed,
                                                           folder + QStringLiteral("/bl-demo-pdf")}),
            0);
}

}  // namespace
