// The annex forms of a Liechtenstein return saved through the save step, which computes each
// form and runs the hand-over writer; the main return and the data-capture form then take the
// stored records over.
#include "canton/fl/FlCantonLayer.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Menus.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/MenuModel.h"
#include "tests/canton/RecordItems.h"
#include "tests/core/ValueStoreFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using FieldValues = std::vector<std::pair<const char*, const char*>>;

const QString kTick = QStringLiteral("ü");

using namespace canton_testing::page_rows;

// An open return of a Liechtenstein company (business year 2014) with its catalogue; the
// forms are saved as the page window saves the open form.
class FlMainReturnRecords : public testing_support::ValueStoreFixture {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    core::Projekt& p = core::gProjekt();
    p.setKanton(QStringLiteral("FL"));
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    p.Sprachwahl = 1;
    p.Kapital = true;
    core::setCantonLayer(std::make_unique<canton::fl::FlCantonLayer>());
    for (const auto& [column, value] :
         {std::pair{"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}, {"NameSt", "Rheinbogen Handels AG"}})
      core::gFelder().Add(QLatin1String(column), QString::fromLatin1(value));
    core::gProjekt().menus().Clear();
    core::resetTaxForms();
    shell::resetMenuState();
    core::cantonLayer().MakeMenuFormulare();
  }
  void TearDown() override {
    shell::resetMenuState();
    ValueStoreFixture::TearDown();
  }

  // Opens the form (read with its defaults), lets `type` fill it and saves it with its
  // calculation and hand-over writer.
  static void save(const char* group, const char* code, const char* pages,
                   const std::function<void(core::ValueArrays&)>& type) {
    core::TaxForm& current = core::gTaxForm();
    current.Name = current.curName = QLatin1String(code);
    current.DBField = current.curDBField = QLatin1String(group);
    core::valueStore().pages.clear();
    core::cantonLayer().KantonLesen(QLatin1String(group) + QLatin1Char(' ') + QLatin1String(code), QLatin1String(pages));
    type(core::valueStore().pages);
    core::Speichern(false, QLatin1String(code), QLatin1String(group), QLatin1String(pages), false, true, false, false);
  }

  // Reads the main return and computes it, as opening one of its pages does.
  static void computeMainReturn() {
    core::valueStore().mainForm.clear();
    core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
    core::cantonLayer().KalkHauptformular();
  }
  static void expectMain(const FieldValues& values, const std::string& name = {}) {
    core::ValueArrays& gh = core::valueStore().mainForm;
    for (const auto& [code, text] : values) {
      const int page = code[0] - 'A';
      const int index = QByteArray(code + 3).toInt();
      const QString& value = code[2] == 'R' ? gh.VR(page, index) : gh.VN(page, index);
      EXPECT_EQ(value, QString::fromUtf8(text)) << name << " " << code;
    }
  }

  // A profit of 100'000 on the income statement.
  static void profit(core::ValueArrays& df) { df.VN(0, 0) = QStringLiteral("100000"); }
  // Group 3 of the modified equity at 100'000 all year and 1'000 deducted: R023 3000.
  static void equity(core::ValueArrays& hb) {
    for (int i = 27; i <= 31; ++i) hb.VN(0, i) = QStringLiteral("100000");
    hb.VN(0, 82) = QStringLiteral("1000");
  }
  // One fund counted at 90 % whose value grew from 1'000 to 2'000: HHB R036 900.
  static void simplifiedFund(core::ValueArrays& hh) {
    hh.VA(0, 2) = QStringLiteral("Beteiligungspapiere > 80%");
    hh.VN(0, 7) = QStringLiteral("1000");
    hh.VN(0, 8) = QStringLiteral("2000");
  }
  // One fund of the full form with 500 in its first detail row: HIB R021 500.
  static void fullFund(core::ValueArrays& hi) { hi.VN(0, 20) = QStringLiteral("500"); }
};

TEST_F(FlMainReturnRecords, TheMainReturnTakesTheAllocationEquityAndFundsAsSaved) {
  struct Case {
    std::string name;
    std::function<void(core::ValueArrays&)> allocation;
    FieldValues expected;
  };
  const std::vector<Case> cases{
      {"allocation by percentage",
       [](core::ValueArrays& hd) { hd.VN(0, 37) = QStringLiteral("20"); },
       {{"BVN004", "20"}, {"BVN005", "-20000"}}},
      {"allocation by amounts",
       [](core::ValueArrays& hd) {
         hd.VA(0, 15) = kTick;
         hd.VN(0, 38) = QStringLiteral("5000");
         hd.VN(0, 37) = QStringLiteral("20");
       },
       {{"BVN004", ""}, {"BVN005", "-5000"}}},
  };
  save("DFL", "DF", "AB", profit);
  save("HBL", "HB", "A", equity);
  save("H00", "HH", "AB", simplifiedFund);
  save("I00", "HI", "AB", fullFund);
  for (const Case& c : cases) {
    save("HDL", "HD", "AB", c.allocation);
    computeMainReturn();
    expectMain(c.expected, c.name);
    expectMain({{"BVR000", "100000"}, {"BVN006", "3000"}, {"BVN023", "-1400"}}, c.name);
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

TEST_F(FlMainReturnRecords, TheWorkedExampleFromTheDataCaptureFormAlone) {
  save("DFL", "DF", "AB", [](core::ValueArrays& df) {
    df.VN(0, 0) = QStringLiteral("270000");
    df.VN(0, 34) = QStringLiteral("30000");  // a correction row whose sign is kept
    df.VN(1, 36) = QStringLiteral("50000");  // the losses carried forward, shown negative
  });
  EXPECT_EQ(core::POD(QStringLiteral("DFL"), 0, 1), QStringLiteral("300000"));
  EXPECT_EQ(core::POD(QStringLiteral("DFL"), 1, 17), QStringLiteral("-50000"));
  core::valueStore().mainForm.clear();
  core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  core::valueStore().mainForm.VN(2, 0) = QStringLiteral("1000000");
  core::valueStore().mainForm.VA(0, 8) = QStringLiteral("Rheinbogen Handels AG");
  core::cantonLayer().KalkHauptformular();
  expectMain({{"CVN003", "300000"}, {"BVN000", "300000"}, {"CVR004", "1000000"}, {"BVN007", "-40000"},
              {"BVN014", "-30000"}, {"BVR001", "-70000"}, {"BVR002", "230000"}, {"BVN017", "6363"},
              {"BVR003", "236363"}, {"BVN020", "-50000"}, {"BVR004", "186363"}, {"BVN021", ""}, {"BVN022", "-40000"}});
  EXPECT_EQ(core::valueStore().gUebergabeGH, QStringLiteral("186363") + kSep + QStringLiteral("Rheinbogen Handels AG") + kSep);
}

TEST_F(FlMainReturnRecords, TheDataCaptureFormTakesOverTheSavedParticipations) {
  const auto participations = [](const char* value, const char* first, const char* second) {
    return [=](core::ValueArrays& hc) {
      hc.VR(0, 40) = QLatin1String(value);
      hc.VR(0, 37) = QLatin1String(first);
      hc.VR(0, 39) = QLatin1String(second);
    };
  };
  save("HCH", "HC", "A", participations("1000", "300", "200.5"));
  save("HCS", "HC", "A", participations("1200", "600", ""));
  save("DFL", "DF", "AB", [](core::ValueArrays&) {});
  const core::ValueArrays& df = core::valueStore().pages;
  EXPECT_EQ(df.VN(0, 24), QStringLiteral("1000"));
  EXPECT_EQ(df.VN(0, 61), QStringLiteral("200"));
  EXPECT_EQ(df.VA(0, 74), kTick);
  EXPECT_EQ(df.VN(0, 26), QStringLiteral("501"));
  EXPECT_EQ(df.VN(0, 63), QStringLiteral("99"));
  EXPECT_EQ(df.VA(0, 80), kTick);
  // The takeover reaches the main return through the form's own record: row 24 is field 6.
  EXPECT_EQ(core::POD(QStringLiteral("DFL"), 0, 6), QStringLiteral("1200"));
  computeMainReturn();
  expectMain({{"BVN012", "-1200"}});
}

TEST_F(FlMainReturnRecords, SavingTheMainReturnAfterAnAnnexFormStoresNoneOfItsRecords) {
  save("DFL", "DF", "AB", profit);
  // The main return stays in memory while the annex form is open and closed.
  core::TaxForm& current = core::gTaxForm();
  current.Name = current.curName = QStringLiteral("GH");
  current.DBField = current.curDBField = QStringLiteral("GHS");
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, false, true);
  for (std::int16_t page = 1; page < 4; ++page)
    EXPECT_EQ(core::Ueb_Read_FromForm(page, QStringLiteral("GHS")), QString()) << page;
  EXPECT_EQ(core::Ueb_Read_FromForm(0, QStringLiteral("DFL")).split(kSep).value(0), QStringLiteral("100000"));
}

TEST_F(FlMainReturnRecords, ASaveGivenUpAfterAnOverflowKeepsTheStoredRecord) {
  save("HBL", "HB", "A", equity);
  const QString stored = core::POD(QStringLiteral("HBL"), 0, 9);
  ASSERT_EQ(stored, QStringLiteral("3000"));
  // The calculation's error, answered "Abbrechen": the save stops before the writer runs.
  dialogs().msgBoxAnswers = {core::kBtnAbbrechen};
  save("HBL", "HB", "A", [](core::ValueArrays& hb) {
    equity(hb);
    hb.VN(0, 0) = QStringLiteral("1e40");
    hb.VN(0, 82) = QString();
  });
  ASSERT_EQ(dialogs().msgBoxes.size(), 1U);
  EXPECT_EQ(dialogs().msgBoxes.back().text, QStringLiteral("HBLHBAVN000: Overflow, Error Nr. : 6"));
  EXPECT_EQ(core::POD(QStringLiteral("HBL"), 0, 9), stored);
  core::resetValueStore();
  EXPECT_EQ(core::Ueb_Read_FromForm(0, QStringLiteral("HBL")).split(kSep).value(8), stored);
}

}  // namespace
