#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "forms/PrintRun.h"
#include "platform/RecordingPrinter.h"
#include "printing/DRInitDialog.h"
#include "printing/DruckAufFormEPSON.h"
#include "printing/DruckAufFormEPSONModel.h"
#include "printing/Printers.h"
#include "schedules/SchedulePrinting.h"
#include "tests/printing/DruckMitFormFixture.h"
#include "tests/printing/ModalScript.h"

namespace printing_tests {
namespace {

class SheetRecorder final : public schedules::SchedulePrinting {
 public:
  explicit SheetRecorder(QStringList& calls) : calls_(calls) {}
  void PrintSupplementSheets(const QString& pageName, std::vector<schedules::PrintListRow>&, bool, bool) override { calls_ << pageName; }

 private:
  QStringList& calls_;
};

// A page as the run drew it: key, whether the sheet stayed open, the page on the sheet, the
// bin and the 180 degree turn.
struct Drawn {
  QString key;
  bool noEndDoc;
  std::int16_t runPage;
  std::int16_t bin;
  bool turn180;
  bool a3;
};

class DruckAufFormEPSONTest : public DruckMitFormFixture {
 protected:
  void SetUp() override {
    DruckMitFormFixture::SetUp();
    for (const char* page : {"A", "B", "C"}) addPage(QStringLiteral("PGA PG") + QLatin1String(page), QStringLiteral("ABC-"));
    for (const char* page : {"A", "B"}) addPage(QStringLiteral("TRK TR") + QLatin1String(page), QStringLiteral("AB--"));
    collection->bins[QStringLiteral("ORIG")] = {{2, QStringLiteral("Unterer Schacht")}, {3, QStringLiteral("Mittlerer Schacht")}};
    printing::EnumeratePrinters();
    setOption(QStringLiteral("OrginalPrinter"), QStringLiteral("ORIG"));
    setOption(QStringLiteral("DruckAbfrage"), QStringLiteral("0"));
    core::gTaxForms().Item(QStringLiteral("GHS GHA"))->Schacht = 2;
    for (const char* group : {"GHS", "EAL", "PGA", "TRK"}) putState(QStringLiteral("A1234"), QLatin1String(group), QStringLiteral("E 02.03.2015"));
    window->afterDraw = [this] {
      const DrawCall& d = window->draws.back();
      const forms::PrintRun& run = forms::printRun();
      drawn.push_back({d.key.trimmed(), d.noEndDoc, run.gPrintRunPage, d.bin, run.gTurn180, d.a3});
      if (onDraw) onDraw();
    };
    previous_ = schedules::setSchedulePrinting(std::make_unique<SheetRecorder>(sheets));
  }
  void TearDown() override {
    schedules::setSchedulePrinting(std::move(previous_));
    DruckMitFormFixture::TearDown();
  }
  int row(printing::DruckAufFormEPSONModel& model, const QString& group) {
    for (int r = 0; r < model.table().RowCount; ++r)
      if (printing::CellText(model.table().Cells[static_cast<std::size_t>(r)][printing::kEpsonGroup]) == group) return r;
    return -1;
  }
  QString marks(printing::DruckAufFormEPSONModel& model, const QString& group) {
    QString out;
    for (int j = 0; j < 4; ++j) out += model.mark(row(model, group), j) ? QChar(u'A' + j) : QLatin1Char('.');
    return out;
  }
  void run(printing::DruckAufFormEPSONModel& model) {
    printing::EpsonRunView view;
    view.SetPrintingState = [&model](bool enabled) { model.setPrinting(!enabled); };
    view.unload = [this] { ++unloads; };
    model.run(view);
  }
  QStringList keys() const {
    QStringList out;
    for (const Drawn& d : drawn) out << d.key;
    return out;
  }
  std::vector<Drawn> drawn;
  QStringList sheets;
  std::function<void()> onDraw;
  int unloads = 0;

 private:
  std::unique_ptr<schedules::SchedulePrinting> previous_;
};

TEST_F(DruckAufFormEPSONTest, AMarkedFourPageFormIsOneA3SheetFromItsBin) {
  printing::DruckAufFormEPSONModel model;
  model.open();
  EXPECT_TRUE(forms::printRun().gA3SheetMode);
  model.gridClick(row(model, QStringLiteral("GHS")), printing::kEpsonMark1 + 2);
  EXPECT_EQ(marks(model, QStringLiteral("GHS")), QStringLiteral("ABCD"));
  run(model);
  ASSERT_EQ(keys(), (QStringList{QStringLiteral("GHS GHD"), QStringLiteral("GHS GHA"), QStringLiteral("GHS GHB"), QStringLiteral("GHS GHC")}));
  const bool open[] = {true, false, true, false};
  const std::int16_t pages[] = {4, 1, 2, 3};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(drawn[i].noEndDoc, open[i]) << i;
    EXPECT_EQ(drawn[i].runPage, pages[i]) << i;
    EXPECT_EQ(drawn[i].bin, 2) << i;
    EXPECT_TRUE(drawn[i].a3) << i;
  }
  const platform::RecordingPrinter& printer = dynamic_cast<platform::RecordingPrinter&>(platform::currentPrinter());
  ASSERT_FALSE(printer.documents.empty());
  EXPECT_TRUE(printer.documents.back().ended);
  for (const char* letter : {"A", "B", "C", "D"})
    EXPECT_EQ(storedState(QLatin1String(letter) + QStringLiteral("1234"), QStringLiteral("GHS")), QStringLiteral("G ") + printing::TodayText());
  // The schedules of the marked pages follow on the standard printer.
  EXPECT_EQ(sheets, (QStringList{QStringLiteral("GHSGHA"), QStringLiteral("GHSGHB"), QStringLiteral("GHSGHC"), QStringLiteral("GHSGHD")}));
  model.close();
  EXPECT_FALSE(forms::printRun().gA3SheetMode);
  EXPECT_FALSE(forms::printRun().gA3Paper);
}

TEST_F(DruckAufFormEPSONTest, APageWithoutOriginalLeavesItsHalfEmpty) {
  canton->withoutOriginal = {QStringLiteral("GHB")};
  printing::DruckAufFormEPSONModel model;
  model.open();
  model.gridClick(row(model, QStringLiteral("GHS")), -1);
  run(model);
  ASSERT_EQ(keys(), (QStringList{QStringLiteral("GHS GHD"), QStringLiteral("GHS GHA"), QStringLiteral("GHS GHC")}));
  EXPECT_TRUE(drawn[0].noEndDoc);
  EXPECT_FALSE(drawn[1].noEndDoc);
  EXPECT_FALSE(drawn[2].noEndDoc);
  model.close();
}

TEST_F(DruckAufFormEPSONTest, ClicksMarkWholeFormsOrSinglePagesAndTheA4PassPrintsPagesAAndB) {
  printing::DruckAufFormEPSONModel model;
  model.open();
  model.gridClick(row(model, QStringLiteral("EAL")), printing::kEpsonMark1 + 1);
  EXPECT_EQ(marks(model, QStringLiteral("EAL")), QStringLiteral(".B.."));
  model.gridClick(row(model, QStringLiteral("PGA")), printing::kEpsonMark1);
  EXPECT_EQ(marks(model, QStringLiteral("PGA")), QStringLiteral("ABC."));
  model.gridClick(row(model, QStringLiteral("TRK")), -1);
  EXPECT_EQ(marks(model, QStringLiteral("TRK")), QStringLiteral("AB.."));
  model.gridClick(row(model, QStringLiteral("TRK")), -1);
  EXPECT_EQ(marks(model, QStringLiteral("TRK")), QStringLiteral("...."));
  model.gridClick(row(model, QStringLiteral("TRK")), -1);
  run(model);
  // "PG" goes in the A4 pass with its pages A and B only; "TR" turns the other way.
  EXPECT_EQ(keys(), (QStringList{QStringLiteral("PGA PGA"), QStringLiteral("PGA PGB"), QStringLiteral("EAL EAB"), QStringLiteral("TRK TRA"),
                                 QStringLiteral("TRK TRB")}));
  for (const Drawn& d : drawn) {
    EXPECT_FALSE(d.noEndDoc) << d.key.toStdString();
    EXPECT_FALSE(d.a3) << d.key.toStdString();
    EXPECT_EQ(d.turn180, d.key.startsWith(QLatin1String("TRK"))) << d.key.toStdString();
  }
  model.close();
}

TEST_F(DruckAufFormEPSONTest, CancelInTheA3PassSkipsTheA4PassButNotTheSchedules) {
  printing::DruckAufFormEPSONModel model;
  model.open();
  model.gridClick(row(model, QStringLiteral("GHS")), -1);
  model.gridClick(row(model, QStringLiteral("EAL")), printing::kEpsonMark1);
  onDraw = [&model] { model.requestCancel(); };
  run(model);
  EXPECT_EQ(keys(), QStringList{QStringLiteral("GHS GHD")});
  EXPECT_TRUE(sheets.contains(QStringLiteral("EALEAA")));
  EXPECT_FALSE(model.printing());
  model.close();
}

TEST_F(DruckAufFormEPSONTest, APageCancelledInTheCalibrationIsNotStamped) {
  setOption(QStringLiteral("DruckAbfrage"), QStringLiteral("-1"));
  printing::DruckAufFormEPSONModel model;
  model.open();
  model.gridClick(row(model, QStringLiteral("EAL")), printing::kEpsonMark1);
  model.gridClick(row(model, QStringLiteral("EAL")), printing::kEpsonMark1 + 1);
  ModalScript script;
  script.then<printing::DRInitDialog>([](printing::DRInitDialog& dialog) { dialog.cmdDruck_Click(1); });
  script.then<printing::DRInitDialog>([](printing::DRInitDialog& dialog) { dialog.cmdDruck_Click(0); });
  run(model);
  EXPECT_TRUE(script.done());
  EXPECT_EQ(storedState(QStringLiteral("A1234"), QStringLiteral("EAL")), QStringLiteral("E 02.03.2015"));
  EXPECT_EQ(storedState(QStringLiteral("B1234"), QStringLiteral("EAL")), QStringLiteral("G ") + printing::TodayText());
  model.close();
}

TEST_F(DruckAufFormEPSONTest, APrinterRefusingA3UnloadsTheDialog) {
  auto refusing = std::make_unique<platform::RecordingPrinter>(QStringLiteral("ORIG"));
  refusing->papers = {platform::PaperA4};
  platform::setCurrentPrinter(std::move(refusing));
  core::gProjekt().FD = true;
  printing::DruckAufFormEPSON dialog;
  dialog.show();
  dialog.Grd_Click(row(dialog.model(), QStringLiteral("GHS")), -1);
  dialog.Command1_Click(0);
  EXPECT_TRUE(drawn.empty());
  EXPECT_FALSE(core::gProjekt().FD);
  EXPECT_FALSE(core::gProjekt().FB);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(forms::printRun().gA3SheetMode);
}

}  // namespace
}  // namespace printing_tests
