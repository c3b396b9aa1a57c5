// The builds' own forms of the form-drawing print run on the recording printer: the barcode
// sheets without a canton check, real-estate lists of the print list, and the schedule-page
// counter that restarts before the marked schedules.
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "forms/Barcodes.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "printing/DruckMitForm.h"
#include "schedules/SchedulePrinting.h"
#include "schedules/ScheduleState.h"
#include "tests/printing/DruckMitFormFixture.h"

#include <gtest/gtest.h>

namespace printing_tests {
namespace {

const QChar kBar(0x00A6);

class Symbols final : public forms::BarcodeRoutines {
 public:
  explicit Symbols(std::int16_t count) : count_(count) {}
  std::int16_t AnzahlBarcodes() override { return count_; }
  std::int16_t BarcodesPerPage() override { return 2; }
  bool EncodeStart(const QString&) override { return true; }

 private:
  std::int16_t count_;
};

// The schedules a run prints, with the run's schedule-page counter when each went out.
class ScheduleCalls final : public schedules::SchedulePrinting {
 public:
  void PrintRunSchedule(const QString& key, QChar kind, bool counting) override {
    if (!counting) printed << key + QLatin1Char(':') + kind + QLatin1Char(':') + QString::number(forms::printRun().gSchedulePageNo);
  }
  void PrintSupplementSheets(const QString&, std::vector<schedules::PrintListRow>&, bool, bool) override {}
  QStringList printed;
};

class PrintVariantsRun : public DruckMitFormFixture {
 protected:
  void SetUp() override {
    DruckMitFormFixture::SetUp();
    auto calls = std::make_unique<ScheduleCalls>();
    calls_ = calls.get();
    previous_ = schedules::setSchedulePrinting(std::move(calls));
  }
  void TearDown() override {
    schedules::setSchedulePrinting(std::move(previous_));
    forms::setBarcodeRoutines(nullptr);
    DruckMitFormFixture::TearDown();
  }
  static void markOnly(printing::DruckMitFormModel& model, const QString& group) {
    for (auto& row : model.table().Cells) {
      const bool on = printing::CellText(row[printing::kGroup]).trimmed() == group;
      for (int j = 0; j < 4; ++j)
        row[static_cast<std::size_t>(printing::kMark1 + j)] = on && j == 0 ? QStringLiteral("-1") : QStringLiteral("0");
    }
    model.grid().refresh();
  }

  ScheduleCalls* calls_ = nullptr;

 private:
  std::unique_ptr<schedules::SchedulePrinting> previous_;
};

// Symbols over the larger of 2 and the symbols per sheet, plus 0.49, rounded; only the
// builds with a canton check ask it first.
TEST_F(PrintVariantsRun, BarcodeSheetsAreCountedWithoutACantonCheckInSolothurn) {
  struct Case {
    const char* canton;
    std::int16_t symbols;
    std::int16_t sheets;
    int checks;
  };
  core::gProjekt().PDF417 = true;
  putState(QStringLiteral("A1234"), QStringLiteral("BCA"), QStringLiteral("E 02.03.2015"));
  putState(QStringLiteral("A1234"), QStringLiteral("GHS"), QStringLiteral("E 02.03.2015"));
  for (const Case& c : {Case{"SO", 5, 3, 0}, Case{"SO", 4, 2, 0}, Case{"SO", 1, 1, 0}, Case{"GE", 5, 3, 1}, Case{"LU", 4, 2, 1},
                        Case{"GR", 5, 3, 1}}) {
    SCOPED_TRACE(std::string(c.canton) + ' ' + std::to_string(c.symbols));
    core::gProjekt().setKanton(QLatin1String(c.canton));
    forms::setBarcodeRoutines(std::make_unique<Symbols>(c.symbols));
    canton->barcodeChecks = 0;
    printing::DruckMitForm dialog;
    markOnly(dialog.model(), QStringLiteral("BCA"));
    window->draws.clear();
    dialog.Command1(0).click();
    ASSERT_EQ(window->draws.size(), 1u);
    EXPECT_EQ(window->draws[0].sheetCount, c.sheets);
    EXPECT_EQ(canton->barcodeChecks, c.checks);
    dialog.reject();
  }
}

// A marked real-estate list of the print list is stamped and saved in every build; only the
// builds with a real-estate window print it.
TEST_F(PrintVariantsRun, AMarkedRealEstateListIsStampedButPrintedOnlyWhereItsWindowIs) {
  putState(QStringLiteral("A1234"), QStringLiteral("WJV"), QStringLiteral("E 02.03.2015"));
  const QString today = platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  schedules::Aufstellung& list = schedules::scheduleState().gAufstellungen.Add(QStringLiteral("WJVWJAVA010"));
  list.key = QStringLiteral("WJVWJAVA010");
  list.Typ = QStringLiteral("L") + kBar + kBar;
  for (const auto& [name, printedHere] : {std::pair{"SO", false}, {"LU", false}, {"GE", true}, {"GR", true}}) {
    SCOPED_TRACE(name);
    core::gProjekt().setKanton(QLatin1String(name));
    list.Zustand.clear();
    calls_->printed.clear();
    printing::DruckMitForm dialog;
    markOnly(dialog.model(), QStringLiteral("WJV"));
    dialog.model().schedules().clear();
    dialog.model().schedules().add({QStringLiteral("Liegenschaften"), list.key, {}, {}, true});
    // Two-sided, so that the schedules go out after the forms in every build.
    dialog.model().setSides(1);
    dialog.Command1(0).click();
    EXPECT_EQ(calls_->printed, printedHere ? QStringList{QStringLiteral("WJVWJAVA010:L:0")} : QStringList{});
    const printing::PrintScheduleRow& row = dialog.model().schedules().rows().front();
    EXPECT_EQ(row.stateText, core::GetSprachText(QStringLiteral("Gedruckt")));
    EXPECT_EQ(row.date, today);
    EXPECT_EQ(schedules::scheduleState().gAufstellungen.Item(list.key)->Zustand, QStringLiteral("G") + today);
    dialog.reject();
  }
}

// The schedules after the form pages count their pages from the start in Lucerne, whatever
// the forms before them counted; the other builds leave the counter.
TEST_F(PrintVariantsRun, TheScheduleCounterRestartsBeforeTheMarkedSchedulesInLucerne) {
  putState(QStringLiteral("A1234"), QStringLiteral("WJV"), QStringLiteral("E 02.03.2015"));
  schedules::Aufstellung& list = schedules::scheduleState().gAufstellungen.Add(QStringLiteral("WJVWJAVA011"));
  list.key = QStringLiteral("WJVWJAVA011");
  for (const auto& [name, counter] : {std::pair{"LU", 0}, {"SO", 7}}) {
    SCOPED_TRACE(name);
    core::gProjekt().setKanton(QLatin1String(name));
    calls_->printed.clear();
    printing::DruckMitForm dialog;
    markOnly(dialog.model(), QStringLiteral("WJV"));
    dialog.model().schedules().clear();
    dialog.model().schedules().add({QStringLiteral("Liste"), list.key, {}, {}, true});
    dialog.model().setSides(1);
    window->afterDraw = [] { forms::printRun().gSchedulePageNo = 7; };
    dialog.Command1(0).click();
    EXPECT_EQ(calls_->printed, QStringList{QStringLiteral("WJVWJAVA011:W:") + QString::number(counter)});
    window->afterDraw = nullptr;
    dialog.reject();
  }
}

}  // namespace
}  // namespace printing_tests
