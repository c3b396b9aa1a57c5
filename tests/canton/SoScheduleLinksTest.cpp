// The Solothurn build's schedule entries: the federal layouts and formatting unchanged, no
// schedules of its own, and the person number with the one-line address under a printed schedule's
// title (the heading itself: EveryBuildScheduleHeadingTest.cpp).
#include "tests/canton/SolothurnFixture.h"

#include "core/FederalForms.h"
#include "core/Felder.h"
#include "core/HasSpouse.h"
#include "core/ReadFromRegistry.h"
#include "federal/FederalCatalogue.h"
#include "forms/PrintRun.h"
#include "printing/BerichtForm.h"
#include "printing/PdfOutput.h"
#include "printing/Printers.h"
#include "printing/SchedulePrint.h"
#include "schedules/ScheduleGridBuilder.h"
#include "schedules/ScheduleState.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QChar kBar(0x00A6);

// Lets the literals write "!" for the broken bar that separates the parts of a schedule's texts.
// Every "!" is replaced, so it cannot be used as ordinary text here.
QString bars(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('!'), kBar); }

class SoScheduleLinks : public canton_testing::SolothurnFixture {
 protected:
  // Installs the real federal catalogue, since the layouts and the print are to be compared with
  // true federal data, and a fixed answer of no spouse.
  void SetUp() override {
    SolothurnFixture::SetUp();
    schedules::resetScheduleState();
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    core::setHasSpouse([] { return false; });
  }
  // The report form, print run and global hooks are given up before the base fixture takes down
  // what lies under them.
  void TearDown() override {
    printing::UnloadBerichtForm();
    forms::resetPrintRun();
    core::setHasSpouse(nullptr);
    core::setFederalForms(nullptr);
    schedules::resetScheduleState();
    SolothurnFixture::TearDown();
  }

  // The client's master data: a company in Solothurn, the values given replacing the defaults.
  static void client(std::initializer_list<std::pair<const char*, const char*>> changes) {
    std::vector<std::pair<const char*, const char*>> values = {
        {"NameSt", "Weissenbühl Holding AG"}, {"VornameSt", ""}, {"PID", "SO-4711"}, {"Adr1", ""},
        {"Adr2", ""}, {"Adr3", ""}, {"Strasse", "Baselstrasse 12"}, {"Postfach", ""}, {"PLZ", "4500"},
        {"Ort", "Solothurn"}, {"Land", ""}, {"VornameEG", ""}, {"Anrede", ""}, {"GeschlechtID", ""},
        {"ZivilstandID", ""}, {"FrauAnrede", ""}};
    // Changes are appended, not merged. The loop below assigns in order, so for a name that occurs
    // twice the later value wins; a missing column is added first, because Item() is used on an
    // existing one.
    values.insert(values.end(), changes.begin(), changes.end());
    core::Felder& f = core::gFelder();
    for (const auto& [name, text] : values) {
      const QString column = QString::fromLatin1(name);
      if (!f.Contains(column)) f.Add(column, QString());
      f.Item(column).Wert = QString::fromUtf8(text);
    }
  }
};

TEST_F(SoScheduleLinks, LayoutsAreTheFederalOnesForEveryKey) {
  federal::FederalCatalogue federal;
  // Besides ordinary keys the list has one with extra characters, an empty one and one cut short,
  // so that the canton layer must agree with the catalogue on odd input too.
  for (const char* key : {"DA2D2AVN065", "DA2D2AVN065XYZ", "D3LD3AVN054", "RVARVAVA009", "ZIAZIAVN043", "PGAPGAVA015",
                          "VSAVSBVA000", "L00LAAVN000", "L00LAAVA018", "L00LAAVA026", "GHSGHBVX000", "", "DA2D2AVN06"}) {
    const QString k = QLatin1String(key);
    EXPECT_EQ(core::cantonLayer().AufstellungFeldZiel(k), federal.FederalScheduleData(k)) << key;
  }
  // Guards the loop above, which would also pass if both sides answered every key with nothing.
  EXPECT_FALSE(core::cantonLayer().AufstellungFeldZiel(QStringLiteral("DA2D2AVN065")).isEmpty());

  // Compared with the count before the call, so the check does not depend on how many schedules
  // exist already.
  const int before = schedules::scheduleState().gAufstellungen.Count();
  core::cantonLayer().AufstellungenAnlegen();
  EXPECT_EQ(schedules::scheduleState().gAufstellungen.Count(), before) << "no schedules of the canton's own";
}

// The schedule print of the build puts the two lines under the title of every page.
TEST_F(SoScheduleLinks, APrintedScheduleShowsThePersonNumberAndTheAddressUnderItsTitle) {
  client({});
  QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
  core::BuildRegKeys();
  forms::resetPrintRun();
  printing::resetPrinterState();
  printing::EnumeratePrinters();
  // Sends the print into PDF parts, which MergePdfParts() joins further down.
  forms::printRun().gPdfRun = true;
  core::gProjekt().DbPfad = dir();
  // Marks the return as printing for the time of the print; it is taken back before the parts are
  // merged.
  core::gProjekt().FD = true;

  // A schedule built by hand with a single row. Its texts hold one part per column, separated by
  // the bar, and they have to agree on the columns they describe.
  schedules::Aufstellung a;
  a.key = QStringLiteral("DA2D2AVN065");
  a.Typ = bars("W!!!!");
  a.Breite = bars("2!6!3!");
  a.Caption = bars("1!Bezeichnung!Wert!");
  a.Kalk = bars("!!T!");
  a.Datentyp = bars("5!8!6!");
  a.MaxLength = bars("!!n!");
  a.Data = bars("0!3!!A000!N000!");
  a.Inhalt = bars("1!!Obligation Kanton SO\t25000!");
  schedules::ScheduleGrids grids;
  schedules::BuildOptions options;
  // The row is already in a.Inhalt, so the builder is told that the content is loaded.
  options.inhaltGeladen = true;
  schedules::BuildScheduleGrid(a, grids, options);
  printing::ReportSchedulePrinting().PrintSchedule(a, grids, QStringLiteral("frmWertschriften"), false, true);
  core::gProjekt().FD = false;
  ASSERT_TRUE(printing::MergePdfParts());
  const QString pdf = printing::PdfJoinedFile();
  ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
  QProcess p;
  // Needs pdftotext on the search path; "-" makes it write to standard output. If it cannot be
  // started, waitForFinished returns false and the test stops here.
  p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(-1));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  // Optional picture for the developer, made only when the variable names a folder. It has to come
  // before the PDF is removed.
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty())
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   QStringLiteral("-singlefile"), pdf, folder + QStringLiteral("/so-schedule-header")});
  QFile::remove(pdf);
  // The gap between number and address is matched as any run of white space, because extracted
  // text does not keep the exact spacing. Street and town must stand together in one line, joined
  // by a comma.
  const QRegularExpression lines(QStringLiteral(
      "Personen-Nr\\.: SO-4711\\s+Baselstrasse 12, 4500 Solothurn\\s"));
  EXPECT_TRUE(text.contains(lines)) << text.toStdString();
}

}  // namespace
