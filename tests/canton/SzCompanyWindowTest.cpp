// The Schwyz company window with the real window code: the main return's record read as it
// stands, the two boxes kept in the master data and reopened, the layout, and the print-out
// read back from its PDF with the heading of the boxes, the rates and the church row, printed
// and previewed alike.
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/SchwyzFixture.h"

#include "canton/common/frmBerechnung.h"
#include "canton/sz/SzFirmenBerechnung.h"
#include "clients/Kunde.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "shell/ReturnServices.h"
#include "tests/shell/StartupFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Notes each master-data save with both box columns.
class SzSaves final : public shell::ReturnServices {
 public:
  QStringList saved;
  void StammdatenSpeichern(const QString&) override {
    saved << QStringLiteral("%1%2").arg(core::feldIsTrue(QStringLiteral("Mitarbeit"))).arg(core::feldIsTrue(QStringLiteral("MitarbeitVoll")));
  }
};

// The main return's record: items 8 and 9 the deductions, 11 to 14 the profits and the capital.
QString record(const char* profit, const char* capital, const char* deduction = "") {
  QStringList items;
  for (int i = 0; i < 14; ++i) items << QString();
  items[7] = QLatin1String(deduction);
  items[10] = QLatin1String(profit);
  items[11] = QLatin1String(profit);
  items[12] = QLatin1String(profit);
  items[13] = QLatin1String(capital);
  return items.join(QChar(0xFF)) + QChar(0xFF);
}

class SzCompanyWindow : public canton_testing::SchwyzFixture {
 protected:
  void SetUp() override {
    SchwyzFixture::SetUp();
    core::gProjekt().setKanton(QStringLiteral("SZ"));
    core::Felder& f = core::gFelder();
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    f.Add(QStringLiteral("MitarbeitVoll"), core::Variant(false));
    for (const auto& [column, value] :
         {std::pair{"VerName", "Treuhand Mythen AG"}, {"VerAdresse", "Bahnhofstrasse 4"}, {"VerPLZ", "6430"},
          {"VerOrt", "Schwyz"}, {"SteuerPflVonSt", "01.01.2014"}, {"SteuerPflBisSt", "31.12.2014"}})
      f.Add(QLatin1String(column), QString::fromUtf8(value));
    handOver(record("250000", "800000"));
    auto saves = std::make_unique<SzSaves>();
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
    canton::setFirmenBerechnung(std::make_unique<canton::sz::SzFirmenBerechnung>());
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    clients::resetReturnContext();
    SchwyzFixture::TearDown();
  }
  static void handOver(const QString& text) { core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), text); }
  // The municipality Schwyz with the sample multiplier 165.
  static void municipality(canton::frmBerechnung& w) {
    w.CmboModel->clear();
    QList<QStandardItem*> row;
    for (const char* cell : {"Schwyz", "165", "1372"}) row << new QStandardItem(QString::fromUtf8(cell));
    w.CmboModel->appendRow(row);
    w.Cmbo->setCurrentIndex(0);
  }
  static QStringList results(const canton::frmBerechnung& w) {
    QStringList shown;
    for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 8, 10}) shown << w.VR[i]->text();
    return shown;
  }

  SzSaves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

TEST_F(SzCompanyWindow, TheRecordAsItStandsAndTheDemoFigures) {
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ((QStringList{w.VN[0]->text(), w.VN[1]->text(), w.VN[2]->text(), w.VN[3]->text(), w.VN[4]->text()}),
            (QStringList{"250'000", "250'000", "800'000", "0.000", "0.000"}));
  municipality(w);
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(results(w), (QStringList{"5'625.00", "21'250.00", "320.00", "5'625.00", "6'750.00", "9'281.25", "", "16'031.25",
                                     "37'281.25"}));
  EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (120.0%)");
  EXPECT_EQ(w.Label1[10]->text(), "Gemeinde- und Kirchensteuer, Schwyz (165.0%)");

  handOver(record("123456", "-5", "12.5"));
  canton::frmBerechnung again;
  again.Form_Load();
  EXPECT_EQ((QStringList{again.VN[0]->text(), again.VN[2]->text(), again.VN[3]->text()}),
            (QStringList{"123'456", "", "12.500"}))
      << "not cut to hundreds; a negative capital is empty";
}

TEST_F(SzCompanyWindow, TheLayoutShowsBothBoxesAndHidesTheChurchTaxAndTheRateDeterminingProfit) {
  canton::frmBerechnung w;
  w.Form_Load();
  for (QWidget* shown : std::initializer_list<QWidget*>{w.Cmbo, w.SSCheck1, w.SSCheck2, w.VN[3], w.VN[4]})
    EXPECT_TRUE(shown->isVisibleTo(&w));
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.VN[5], w.VN[6], w.Label1[18], w.VR[7], w.Label1[11]})
    EXPECT_FALSE(hidden->isVisibleTo(&w));
  EXPECT_EQ(w.SSCheck1->text(), "Holdinggesellschaft");
  EXPECT_EQ(w.SSCheck2->text(), "Domizil- oder Gemischte Gesellschaft");
  EXPECT_EQ(w.txt[0]->text().trimmed(), "360");
}

// The municipal row's caption names the municipality only once computed, after the window has
// taken its size: the window widens about its centre so that the caption shows in full, on the
// first picture too, and stays as wide for a shorter name.
TEST_F(SzCompanyWindow, TheWindowWidensAboutItsCentreForTheCaptionOfTheMunicipalRow) {
  canton::frmBerechnung w;
  w.Form_Load();
  const int centre = w.geometry().center().x();
  const int narrow = w.width();
  municipality(w);
  ASSERT_TRUE(w.Kalk());
  EXPECT_GT(w.width(), narrow);
  EXPECT_LE(std::abs(w.geometry().center().x() - centre), 1);
  w.show();
  const QImage first = w.grab().toImage();
  QApplication::processEvents();
  const QLabel& caption = *w.Label1[10];
  EXPECT_EQ(caption.text(), "Gemeinde- und Kirchensteuer, Schwyz (165.0%)");
  EXPECT_GE(caption.width(), caption.sizeHint().width());
  EXPECT_EQ(first.width(), w.grab().toImage().width()) << "pictured at its final width at once";
  const int width = w.width();
  w.CmboModel->item(0, 0)->setText(QStringLiteral("Ybrig"));
  ASSERT_TRUE(w.Kalk());
  QApplication::processEvents();
  EXPECT_EQ(w.width(), width);
}

TEST_F(SzCompanyWindow, EachBoxIsKeptInItsMasterDataColumnAndReopened) {
  {
    canton::frmBerechnung w;
    w.Form_Load();
    municipality(w);
    w.SSCheck1->click();
    EXPECT_EQ(saves_->saved, QStringList{"10"});
    EXPECT_EQ(w.VR[0]->text(), "0.00") << "a holding company pays no profit tax";
    EXPECT_EQ(w.VN[3]->text(), "100.000");
    EXPECT_EQ(w.VR[2]->text(), "100.00");
    EXPECT_EQ(w.mstrSatzKapital, "0.03");
  }
  canton::frmBerechnung again;
  again.Form_Load();
  EXPECT_TRUE(again.SSCheck1->isChecked());
  EXPECT_FALSE(again.SSCheck2->isChecked());
  again.SSCheck1->click();
  again.SSCheck2->click();
  EXPECT_EQ(saves_->saved, (QStringList{"10", "00", "01"}));
  canton::frmBerechnung third;
  third.Form_Load();
  EXPECT_FALSE(third.SSCheck1->isChecked());
  EXPECT_TRUE(third.SSCheck2->isChecked());
}

TEST_F(SzCompanyWindow, PrintAndPreviewShowTheHeadingOfTheBoxesTheRatesAndTheChurchRow) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  canton::frmBerechnung w;
  w.Form_Load();
  municipality(w);
  struct Case {
    bool holding;
    bool domizil;
    const char* heading;
    const char* capitalRow;
  };
  const Case cases[] = {
      {false, false, "Kapitalgesellschaften und Genossenschaften", "Kapitalsteuer 0.4‰ 320.00"},
      {false, true, "Domizil- oder Gemischte Gesellschaft", "Kapitalsteuer 0.03‰ 100.00"},
      {true, true, "Holdinggesellschaften", "Kapitalsteuer 0.03‰ 100.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    w.SSCheck1->setChecked(c.holding);
    w.SSCheck2->setChecked(c.domizil);
    ASSERT_TRUE(w.Kalk());
    bool wentOut = false;
    const QStringList printed =
        canton_testing::printout(dir() + QStringLiteral("sz-firma.pdf"), [&] { wentOut = w.Drucken(true); }).lines;
    EXPECT_TRUE(wentOut);
    canton_testing::expectInOrder(
        printed, {QString::fromUtf8(c.heading), QStringLiteral("Treuhand Mythen AG"), QStringLiteral("Steuerpflicht: 360 Tage"),
                  QStringLiteral("Gewinnsteuer 2.25%"), QString::fromUtf8(c.capitalRow), QStringLiteral("Staatssteuer (120.0%)"),
                  QStringLiteral("Gemeinde- und Kirchensteuer, Schwyz"), QStringLiteral("Kirchensteuer (0.0%)"),
                  QStringLiteral("Provisorische Rechnung unter Vorbehalt")});
  }
  printing::UnloadBerichtForm();
  int shownPages = 0;
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& report) {
    shownPages = report.preview().pageCount();
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      report.resize(760, 1040);
      report.preview().fitInView();
      report.grab().save(folder + QStringLiteral("/sz-company-window-preview.png"));
    }
    report.reject();
  });
  EXPECT_FALSE(w.Drucken(false));
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(shownPages, 1);
}

TEST_F(SzCompanyWindow, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  QDir().mkpath(folder);
  canton::frmBerechnung w;
  w.Form_Load();
  municipality(w);
  ASSERT_TRUE(w.Kalk());
  w.show();
  EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/sz-company-window.png")));
}

}  // namespace
