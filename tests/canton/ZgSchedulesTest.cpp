// The Zug schedules on their forms: the layouts of the tables, the receivables tables moved
// into the form (fitting, overflowing, with a reserved note row, shrinking), a cell beyond its
// page's counts, a schedule of the main return, the computed columns of the balance items and
// the page numbers of printed schedule sheets.
#include "GridDouble.h"
#include "Recorders.h"

#include "canton/zg/ZgCantonLayer.h"
#include "tests/canton/ZugFixture.h"
#include "core/ReportControl.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "schedules/ScheduleTransfer.h"
#include "tests/schedules/ContentFixture.h"

#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

const QChar kItem(0xA6);

class ZgSchedules : public schedules_testing::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    core::gProjekt().setKanton(QStringLiteral("ZG"));
    core::gProjekt().Sprachwahl = 1;
    core::gProjekt().Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    layer = &install<canton::zg::ZgCantonLayer>(core::setCantonLayer);
    federal = &install<RecordingFederalForms>(core::setFederalForms);
    for (const char* key : {"WJV WJA", "GHS GHA"}) layer->MakeTaxForms(QLatin1String(key), QStringLiteral("F&orderungen"), 0);
  }

  // The first receivables table of page A with the note in `note` and a note row when `noteRow`.
  schedules::Aufstellung& receivables(const char* note = "AVA002", bool noteRow = false) {
    const QString key = QStringLiteral("WJVWJAVA002");
    schedules::Aufstellung& schedule =
        define(key, layer->AufstellungFeldZiel(key), QLatin1String(note) + QStringLiteral("¦¦¦¦¦"), QStringLiteral("60¦n¦n¦60¦n¦"),
               noteRow ? QStringLiteral("¦¦1¦") : QString(), 1);
    return schedule;
  }
  // Entry e (from 1) of the table: a first line of one text, a second of text, two amounts, a
  // text and an amount.
  static QStringList entries(int count) {
    QStringList lines;
    for (int e = 1; e <= count; ++e) {
      lines << QStringLiteral("Schuldner %1\t\t\t\t").arg(e);
      const QString n = QString::number(e);
      lines << QStringLiteral("Darlehen ") + n + QLatin1Char('\t') + n + QStringLiteral("1\t") + n + QStringLiteral("2\tBem ") + n +
                   QLatin1Char('\t') + n + QLatin1Char('3');
    }
    return lines;
  }
  static void transfer(schedules::Aufstellung& schedule, const QStringList& lines) {
    schedule.Inhalt = schedules_testing::content(lines);
    schedule.Gelesen = true;
    schedule.Changed = true;
    schedules::RecalcScheduleTotals(schedule.key, true, false);
  }
  static QString va(int i) { return core::VA()(0, i); }
  static QString vn(int i) { return core::VN()(0, i); }
  static QString flag() { return core::VD()(0, 1); }
  // Every field of the first table and its note field hold something, so that a clearing shows.
  static void fillTable() {
    for (int i = 2; i <= 19; ++i) core::VA()(0, i) = QStringLiteral("old");
    for (int i = 0; i <= 17; ++i) core::VN()(0, i) = QStringLiteral("9");
  }

  canton::zg::ZgCantonLayer* layer = nullptr;
  RecordingFederalForms* federal = nullptr;
};

TEST_F(ZgSchedules, TheLayoutsOfTheTables) {
  const std::pair<const char*, const char*> starts[] = {
      {"WJVWJAVA002", "12¦5¦2¦A002¦C¦C¦C¦C¦A003¦N000¦N001¦A004¦N002¦A005¦C¦"},
      {"WJVWJCVA020", "12¦5¦2¦A020¦C¦C¦C¦C¦A021¦N018¦N019¦A022¦N020¦A023¦"},
      {"WJVWJDVA000", "7¦6¦¦A000¦N006¦N007¦A001¦N008¦N009¦A002¦N010¦"},
      {"WJVWJDVA032", "7¦6¦¦A032¦¦N056¦A033¦N057¦N058¦A034¦¦N059¦"},
      {"WJVWJDVA025", "5¦2¦¦A025¦N051¦A026¦N052¦"},
      {"BLABLDVX000", "20¦14¦¦"},
  };
  for (const auto& [key, start] : starts) EXPECT_TRUE(layer->AufstellungFeldZiel(QLatin1String(key)).startsWith(QString::fromUtf8(start))) << key;
  EXPECT_EQ(layer->AufstellungFeldZiel(QStringLiteral("BLABLAVX000")), QStringLiteral("12¦7¦¦"));
  // Each receivables table holds six entries of ten cells, the balance items seven rows of six.
  EXPECT_EQ(layer->AufstellungFeldZiel(QStringLiteral("WJVWJAVA020")).count(kItem), 3 + 60);
  EXPECT_EQ(layer->AufstellungFeldZiel(QStringLiteral("WJVWJDVA032")).count(kItem), 3 + 42);
  EXPECT_TRUE(layer->AufstellungFeldZiel(QStringLiteral("WJVWJAVA002")).endsWith(QStringLiteral("A017¦C¦C¦C¦C¦A018¦N015¦N016¦A019¦N017¦")));
  EXPECT_TRUE(federal->calls.isEmpty());
  federal->scheduleData = QStringLiteral("federal");
  EXPECT_EQ(layer->AufstellungFeldZiel(QStringLiteral("L00LAAVA000")), "federal");
}

TEST_F(ZgSchedules, SixEntriesFillTheTableAndASeventhSendsThemToTheSupplementarySheets) {
  schedules::Aufstellung& table = receivables();
  fillTable();
  transfer(table, entries(6));
  EXPECT_EQ(flag(), "0");
  EXPECT_EQ(va(2), "Schuldner 1");
  EXPECT_EQ(va(3), "Darlehen 1");
  EXPECT_EQ(vn(0), "11");
  EXPECT_EQ(vn(1), "12");
  EXPECT_EQ(va(4), "Bem 1");
  EXPECT_EQ(vn(2), "13");
  EXPECT_EQ(va(17), "Schuldner 6");
  EXPECT_EQ(vn(17), "63");

  transfer(table, entries(7));
  EXPECT_EQ(flag(), "1");
  EXPECT_EQ(va(2), core::GetSprachText(QStringLiteral("siehe Aufstellung")));
  for (int i = 3; i <= 19; ++i) EXPECT_EQ(va(i), "") << i;
  for (int i = 0; i <= 17; ++i) EXPECT_EQ(vn(i), "") << i;
  // The second table is untouched.
  EXPECT_EQ(va(20), "");
}

TEST_F(ZgSchedules, ANoteRowKeepsTheEntriesThatFitAndReadsZusatzblaetter) {
  schedules::Aufstellung& table = receivables("AVA017", true);
  fillTable();
  transfer(table, entries(7));
  EXPECT_EQ(flag(), "1");
  EXPECT_EQ(va(2), "Schuldner 1");
  EXPECT_EQ(va(14), "Schuldner 5");
  EXPECT_EQ(vn(14), "53");
  EXPECT_EQ(va(17), core::GetSprachText(QStringLiteral("Zusatzblätter")));
  for (int i : {18, 19}) EXPECT_EQ(va(i), "") << i;
  for (int i : {15, 16, 17}) EXPECT_EQ(vn(i), "") << i;
}

TEST_F(ZgSchedules, RemovingEntriesEmptiesTheRowsGone) {
  schedules::Aufstellung& table = receivables();
  transfer(table, entries(6));
  transfer(table, entries(4));
  EXPECT_EQ(flag(), "0");
  EXPECT_EQ(va(11), "Schuldner 4");
  for (int i = 14; i <= 19; ++i) EXPECT_EQ(va(i), "") << i;
  for (int i = 12; i <= 17; ++i) EXPECT_EQ(vn(i), "") << i;
}

// A cell whose field lies beyond its page's counts is left out and noted in the action log;
// the other cells still reach the form and the schedule is saved.
TEST_F(ZgSchedules, ACellBeyondItsPagesCountsIsSkippedAndLogged) {
  schedules::Aufstellung& schedule =
      define(QStringLiteral("WJVWJAVA038"), QStringLiteral("1¦3¦¦A038¦A050¦N035¦"), {}, QStringLiteral("60¦60¦n¦"), {}, 3);
  core::VA()(0, 50) = QStringLiteral("untouched");
  transfer(schedule, {QStringLiteral("Zug, 15.04.2015\tzu weit\t700")});
  EXPECT_EQ(va(38), "Zug, 15.04.2015");
  EXPECT_EQ(va(50), "untouched");
  EXPECT_EQ(vn(35), "700");
  EXPECT_TRUE(row(schedule.key).has_value());
  QString logged;
  for (QDirIterator files(dir() + QStringLiteral("FiskaroLog"), QDir::Files); files.hasNext();) {
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    logged += QString::fromLatin1(file.readAll());
  }
  EXPECT_TRUE(logged.contains(QStringLiteral("WJVWJAVA038"))) << logged.toStdString();
  EXPECT_TRUE(logged.contains(QStringLiteral("A50"))) << logged.toStdString();
}

TEST_F(ZgSchedules, AScheduleOfTheMainReturnWritesTheMainReturnsArrays) {
  schedules::Aufstellung& schedule = define(QStringLiteral("GHSGHBVN010"), QStringLiteral("1¦1¦¦N010¦"), {}, QStringLiteral("n¦"), {}, 5);
  schedule.GH = true;
  transfer(schedule, {QStringLiteral("4500")});
  EXPECT_EQ(core::GHVN()(1, 10), "4500");
  EXPECT_EQ(core::VN()(1, 10), "");
}

// Column 4 is column 5's share of columns 2 and 3 in percent, column 6 their sum less column 5;
// the header row keeps its captions and other schedules get the federal columns.
TEST_F(ZgSchedules, TheComputedColumnsOfTheBalanceItems) {
  for (const char* key : {"WJVWJDVA000", "WJVWJDVA032"}) {
    SCOPED_TRACE(key);
    canton_testing::GridDouble grid(3, 7);
    grid.setTextMatrix(0, 4, QStringLiteral("Anteil"));
    grid.setTextMatrix(0, 6, QStringLiteral("Bestand"));
    grid.setEntry(1, {"Warenlager", "150000", "50000", "", "20000"});
    grid.setEntry(2, {"Rückstellung", "", "", "", "3000"});
    grid.setEntry(3, {"Debitoren", "1000", "", "", "1000"});
    layer->AufstellungUebertrag(QLatin1String(key), &grid);
    EXPECT_EQ(grid.at(1, 4), "10.00");
    EXPECT_EQ(grid.at(1, 6), "180000");
    EXPECT_EQ(grid.at(2, 4), "");
    EXPECT_EQ(grid.at(2, 6), "-3000");
    EXPECT_EQ(grid.at(3, 4), "100.00");
    EXPECT_EQ(grid.at(3, 6), "");
    EXPECT_EQ(grid.at(0, 4), "Anteil");
    EXPECT_EQ(grid.at(0, 6), "Bestand");
  }
  layer->AufstellungUebertrag(QStringLiteral("WJVWJAVA002"), nullptr);
  EXPECT_EQ(federal->calls, QStringList{"FormatFederalGridAmounts(WJVWJAVA002)"});
}

TEST_F(ZgSchedules, EachFormCountsItsScheduleSheetsAfterItsOwnPages) {
  canton::zg::ZgSheetCounters counters;
  EXPECT_EQ(counters.next(QStringLiteral("GHB")), 5);
  EXPECT_EQ(counters.next(QStringLiteral("GHD")), 6);
  EXPECT_EQ(counters.next(QStringLiteral("BLB")), 2);
  EXPECT_EQ(counters.next(QStringLiteral("VJA")), 5);
  EXPECT_EQ(counters.next(QStringLiteral("WJA")), 2);
  EXPECT_EQ(counters.next(QStringLiteral("WJC")), 2);
  EXPECT_EQ(counters.next(QStringLiteral("XYZ")), 2);
  EXPECT_EQ(counters.next(QStringLiteral("L00")), 3);
  counters.reset();
  EXPECT_EQ(counters.next(QStringLiteral("GHA")), 5);
}

// The report window's document, recording the pictures drawn.
class RecordingReport final : public core::ReportControl {
 public:
  QStringList pictures;
  double FontSize() const override { return size_; }
  void setFontSize(double points) override { size_ = points; }
  bool FontBold() const override { return bold_; }
  void setFontBold(bool bold) override { bold_ = bold; }
  double PenWidth() const override { return 0; }
  void setPenWidth(double) override {}
  void TextAt(double, double, const QString&) override {}
  void DrawLine(double, double, double, double) override {}
  void DrawPicture(const QString& path, double x, double y, double w, double h) override {
    pictures << QStringLiteral("%1 %2 %3 %4 %5").arg(QFileInfo(path).fileName()).arg(x).arg(y).arg(w).arg(h);
  }

 private:
  double size_ = 11;
  bool bold_ = true;
};

// The layer with a page code for every sheet, as the print issue's numbering gives it.
class NumberedZug final : public canton::zg::ZgCantonLayer {
 public:
  QStringList asked;
  QString BarcodeFormNummer(const QString& picture, std::int16_t page, const QString& text) override {
    asked << QStringLiteral("%1 %2 %3").arg(picture).arg(page).arg(text);
    return QStringLiteral("ZG%1%2").arg(text).arg(page);
  }
};

class ZgScheduleSheets : public canton_testing::ZugFixture {
 protected:
  // The sheet counters and the print run start afresh, whatever ran before in this process.
  void SetUp() override {
    ZugFixture::SetUp();
    resetSheets();
  }
  void TearDown() override {
    resetSheets();
    ZugFixture::TearDown();
  }
  static void resetSheets() {
    forms::resetPrintRun();
    canton::zg::sheetCounters().reset();
    schedules::resetScheduleState();
  }
  static void print(core::CantonLayer& layer, const char* schedule, RecordingReport& report) {
    schedules::scheduleState().gAufstellung = QLatin1String(schedule);
    layer.BerichtKopfzeile(QStringLiteral("frmAufstellung"), report);
  }
};

// Each sheet gets the next number of its form's counter and, when the page code has content,
// the Code 128 band at its foot; the report's font is as before. In A3 mode nothing happens.
TEST_F(ZgScheduleSheets, ASheetGetsItsPageNumberAndItsBandUnlessPrintedInA3) {
  NumberedZug layer;
  RecordingReport report;
  print(layer, "GHSGHBVN045", report);
  print(layer, "BLABLBVX000", report);
  forms::printRun().gOrientation = 2;
  print(layer, "BLABLDVX000", report);
  EXPECT_EQ(layer.asked, (QStringList{"CODE1281.WMF 5 GHB", "CODE1281.WMF 2 BLB", "CODE1281.WMF 2 BLD"}));
  EXPECT_EQ(report.pictures, (QStringList{"CODE1281.WMF.png 18 270.5 37 9.5", "CODE1281.WMF.png 18 270.5 37 9.5",
                                          "CODE1281.WMF.png 18 183.5 37 9.5"}));
  EXPECT_EQ(report.FontSize(), 11);
  EXPECT_TRUE(report.FontBold());
  EXPECT_FALSE(forms::printRun().gPrintTimestamp.isEmpty());

  forms::printRun().gA3Paper = true;
  print(layer, "GHSGHBVN045", report);
  EXPECT_EQ(layer.asked.size(), 3);
  forms::printRun().gA3Paper = false;
  print(layer, "GHSGHBVN045", report);
  EXPECT_EQ(layer.asked.last(), "CODE1281.WMF 6 GHB");

  // The build's own page codes: a sheet of the receivables gets its band, a sheet of a page
  // without a form number none.
  canton::zg::ZgCantonLayer plain;
  report.pictures.clear();
  print(plain, "WJVWJAVA002", report);
  EXPECT_EQ(report.pictures.size(), 1);
  report.pictures.clear();
  print(plain, "BLABLCVX000", report);
  EXPECT_TRUE(report.pictures.isEmpty());
}

}  // namespace
