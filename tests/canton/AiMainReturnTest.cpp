// The Appenzell Innerrhoden main return headless on its arrays: the master data of page A with
// the representative's block and the "Betrifft:" address, the loss table of page D in both
// columns, the profits of page B with the dialogs' sources and the profit over 360 days, the
// capital of page C, the record; an amount beyond the range; and the dispatcher.
#include "canton/ai/AiMainReturn.h"

#include "DispatcherFixture.h"
#include "InnerrhodenFixture.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"
#include "tests/core/ValueStoreFixture.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

const QString kTicked = QStringLiteral("ü");

class AiMainReturn : public testing_support::ValueStoreFixture {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    master_ = {{"RegisterNr", "CH-320.3.011.111-1"}, {"VerName", "Treuhand Hoher Kasten AG"}, {"VerVorname", ""},
               {"VerAdresse", "Hauptgasse 11"},     {"VerPLZ", "9050"},                     {"VerOrt", "Appenzell"},
               {"VerTel", "071 555 11 11"},         {"BeginnGJahr", "01.01.2014"},           {"EndeGJahr", "31.12.2014"}};
    in_.master = [this](const QString& column) { return master_.value(column); };
    in_.address = [](int line) { return QStringLiteral("Adr%1").arg(line); };
    in_.item = [this](const QString& group, int page, int n) { return items_.value(QStringLiteral("%1/%2/%3").arg(group).arg(page).arg(n)); };
    in_.municipality = QStringLiteral("Appenzell");
    in_.group = QStringLiteral("GHS");
    in_.formCode = QStringLiteral("GH");
    arrays().clear();
  }
  core::ValueArrays& arrays() { return core::valueStore().mainForm; }
  canton::ai::AiMainReturnResult run() { return canton::ai::KalkHauptformularOn(arrays(), in_); }
  // The states the reader gives a new return.
  void asRead() {
    for (const int i : {0, 1, 37, 100, 130}) arrays().VD(kA, i) = QStringLiteral("1");
    for (const int i : {46, 47, 49, 52, 53, 150, 151}) arrays().VD(kB, i) = QStringLiteral("1");
    for (int n = 0; n <= 42; n += 2) arrays().VD(kB, n) = QStringLiteral("1");
    for (const int i : {1, 2, 45, 150}) arrays().VD(kC, i) = QStringLiteral("1");
    for (int i = 11; i <= 26; ++i)
      if (i != 18) arrays().VD(kC, i) = QStringLiteral("1");
    for (int i = 0; i <= 9; ++i) arrays().VD(kD, i) = QStringLiteral("1");
    arrays().VD(kB, 152) = QStringLiteral("360");
  }
  QStringList values(char kind, int page, std::initializer_list<int> indices) {
    QStringList out;
    const core::ValueArray& values = kind == 'A' ? arrays().VA : kind == 'N' ? arrays().VN : kind == 'R' ? arrays().VR : arrays().VD;
    for (const int i : indices) out << values(page, i);
    return out;
  }
  QHash<QString, QString> master_;
  QHash<QString, QString> items_;
  canton::SheetInputs in_;
};

// The box A.VA042 puts the representative into the address block; with A.VD037 on, the
// client's address then moves below "Betrifft:", and unticked that block is emptied.
TEST_F(AiMainReturn, TheAddressBlockTheRepresentativeAndBetrifft) {
  struct Case {
    const char* name;
    QString box;
    const char* firstName;
    QStringList block;    // A.VA002 to VA006
    QStringList betrifft; // A.VA037 to VA041, VA043
  };
  const QStringList client{"Adr0", "Adr1", "Adr2", "Adr3", "Adr4"};
  const QStringList empty(6);
  const Case cases[] = {
      {"unticked", QString(), "", client, empty},
      {"ticked", kTicked, "", {"Treuhand Hoher Kasten AG", "Hauptgasse 11", "9050 Appenzell", "", ""},
       client + QStringList{"Betrifft:"}},
      {"ticked, with a first name", kTicked, "Anna", {"Treuhand Hoher Kasten AG", "Anna", "Hauptgasse 11", "9050 Appenzell", ""},
       client + QStringList{"Betrifft:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    arrays().clear();
    asRead();
    master_.insert(QStringLiteral("VerVorname"), QLatin1String(c.firstName));
    arrays().VA(kA, 42) = c.box;
    for (const int i : {6, 37, 43}) arrays().VA(kA, i) = QStringLiteral("old");
    run();
    EXPECT_EQ(values('A', kA, {2, 3, 4, 5, 6}), c.block);
    EXPECT_EQ(values('A', kA, {37, 38, 39, 40, 41, 43}), c.betrifft);
    EXPECT_EQ(values('A', kA, {0, 1, 18, 19}), (QStringList{"Appenzell", "CH-320.3.011.111-1", "01.01.2014", "31.12.2014"}));
    EXPECT_EQ(values('A', kA, {30, 31, 32, 33}),
              (QStringList{"Treuhand Hoher Kasten AG", "Hauptgasse 11", "9050 Appenzell", "071 555 11 11"}));
  }
  // Their links off, the representative's lines and the "Betrifft:" block keep what was typed.
  arrays().clear();
  arrays().VA(kA, 42) = kTicked;
  for (const int i : {30, 37, 43}) arrays().VA(kA, i) = QStringLiteral("typed");
  run();
  EXPECT_EQ(values('A', kA, {30, 37, 43}), (QStringList{"typed", "typed", "typed"}));
}

TEST_F(AiMainReturn, TheLossTableOfEightYearsInBothColumns) {
  struct Case {
    const char* name;
    QStringList years;    // rows 0 to 7 of the canton column
    QStringList results;  // losses, offset, open losses
  };
  const Case cases[] = {
      {"losses offset by later profits", {"-100", "50", "-30", "200"}, {"-130", "130", ""}},
      {"only losses", {"-100", "-50"}, {"-150", "", "-150"}},
      {"a profit before any loss", {"30", "-20"}, {"-20", "", "-20"}},
      {"eight years, the last a profit", {"-10", "", "", "", "", "", "", "4"}, {"-10", "4", "-6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    arrays().clear();
    asRead();
    arrays().VN(kB, 1) = QStringLiteral("1000");
    for (int i = 0; i < c.years.size(); ++i) arrays().VN(kD, 9 + i) = c.years[i];
    run();
    EXPECT_EQ(values('R', kD, {2}) + values('N', kD, {17}) + values('R', kD, {3}), c.results) << "canton";
    // The federal column follows while each row's state is on.
    EXPECT_EQ(values('R', kD, {0}) + values('N', kD, {8}) + values('R', kD, {1}), c.results) << "federal";
    EXPECT_EQ(arrays().VN(kB, 45), c.results[2]);
    EXPECT_EQ(arrays().VN(kB, 44), c.results[2]);
    EXPECT_EQ(arrays().VR(kB, 7), core::FnAdd({QStringLiteral("1000"), c.results[2]}));
  }
  // A federal row that no longer follows keeps its value; a typed offset with its state off stays.
  arrays().clear();
  asRead();
  arrays().VD(kD, 0) = QStringLiteral("0");
  arrays().VD(kD, 8) = QStringLiteral("0");
  arrays().VN(kD, 0) = QStringLiteral("-10000");
  arrays().VN(kD, 8) = QStringLiteral("4000");
  arrays().VN(kD, 9) = QStringLiteral("-30000");
  run();
  EXPECT_EQ(values('N', kD, {0, 8}) + values('R', kD, {0, 1, 3}), (QStringList{"-10000", "4000", "-10000", "-6000", "-30000"}));
}

TEST_F(AiMainReturn, TheProfitsOfPageBInTwoColumnsAndOver360Days) {
  asRead();
  arrays().VN(kB, 1) = QStringLiteral("450000");
  arrays().VN(kB, 3) = QStringLiteral("15000");
  arrays().VD(kB, 2) = QStringLiteral("0");
  arrays().VN(kB, 2) = QStringLiteral("10000");
  arrays().VN(kB, 29) = QStringLiteral("120000");
  arrays().VN(kB, 40) = QStringLiteral("999");
  arrays().VN(kB, 41) = QStringLiteral("5000");
  arrays().VN(kD, 9) = QStringLiteral("-40000");
  run();
  EXPECT_EQ(values('N', kB, {0, 2, 28, 40}), (QStringList{"450000", "10000", "120000", ""}));
  EXPECT_EQ(values('R', kB, {0, 1, 2, 3, 4, 5, 6, 7}),
            (QStringList{"460000", "465000", "120000", "125000", "340000", "340000", "300000", "300000"}));
  EXPECT_EQ(values('N', kB, {46, 47, 49}), (QStringList{"300000", "300000", "300000"}));

  // The dialog's own amounts; days of 0 and empty become 360 first, then 180 double the profit.
  arrays().VD(kB, 150) = QStringLiteral("0");
  arrays().VD(kB, 151) = QStringLiteral("0");
  arrays().VD(kB, 153) = QStringLiteral("280000");
  arrays().VD(kB, 154) = QStringLiteral("90000");
  for (const char* days : {"", "0"}) {
    arrays().VD(kB, 152) = QLatin1String(days);
    run();
    EXPECT_EQ(arrays().VD(kB, 152), "360") << days;
    EXPECT_EQ(values('N', kB, {46, 47, 49}), (QStringList{"280000", "90000", "90000"})) << days;
  }
  arrays().VD(kB, 152) = QStringLiteral("180");
  run();
  EXPECT_EQ(arrays().VN(kB, 49), "180000");
  EXPECT_EQ(arrays().VN(kB, 40), "");
  // The converted profit keeps its whole francs only: 100'001 x 360 / 270 is 133'334.67.
  arrays().VD(kB, 154) = QStringLiteral("100001");
  arrays().VD(kB, 152) = QStringLiteral("270");
  run();
  EXPECT_EQ(arrays().VN(kB, 49), "133334");
  arrays().VD(kB, 152) = QStringLiteral("180");
  arrays().VD(kB, 154) = QStringLiteral("90000");

  // The participation deduction of form AB's page-B record; switched off, typed fields stay.
  items_.insert(QStringLiteral("ABA/1/1"), QStringLiteral("12.5"));
  run();
  EXPECT_EQ(values('N', kB, {52, 53}), (QStringList{"12.5", "12.5"}));
  for (const int i : {46, 47, 49, 53}) {
    arrays().VD(kB, i) = QStringLiteral("0");
    arrays().VN(kB, i) = QStringLiteral("1234");
  }
  run();
  EXPECT_EQ(values('N', kB, {46, 47, 49, 53}), (QStringList{"1234", "1234", "1234", "1234"}));
}

TEST_F(AiMainReturn, TheCapitalOfPageC) {
  asRead();
  arrays().VN(kB, 1) = QStringLiteral("50000");
  arrays().VN(kC, 0) = QStringLiteral("100000");
  arrays().VN(kC, 2) = QStringLiteral("20000");
  arrays().VN(kC, 6) = QStringLiteral("777");
  arrays().VN(kC, 27) = QStringLiteral("1000000");
  arrays().VN(kC, 28) = QStringLiteral("250000");
  run();
  EXPECT_EQ(arrays().VN(kC, 1), "50000");
  EXPECT_EQ(arrays().VA(kC, 0), "2.00");
  EXPECT_EQ(values('N', kC, {6, 34, 18, 44, 43, 11, 12}), (QStringList{"", "130000", "130000", "", "", "1000000", "250000"}));
  EXPECT_EQ(values('R', kC, {0, 1, 2, 3, 4, 5, 6}),
            (QStringList{"150000", "20000", "130000", "1380000", "1380000", "1380000", "1380000"}));
  EXPECT_EQ(arrays().VN(kC, 45), "1380000");

  // A loss of 5'000: its magnitude in N044 and N043, which the capital loses, never below the
  // first equity row.
  arrays().VN(kC, 2) = QStringLiteral("155000");
  run();
  EXPECT_EQ(values('N', kC, {34, 18, 44, 43}), (QStringList{"", "", "5000", "5000"}));
  EXPECT_EQ(values('R', kC, {2, 5, 6}), (QStringList{"-5000", "1245000", "1245000"}));
  arrays().VN(kC, 28).clear();
  run();
  EXPECT_EQ(arrays().VR(kC, 6), "1000000") << "not below C.N027";
  EXPECT_EQ(arrays().VR(kC, 5), "1000000") << "not below C.N011";

  // The capital dialog's own amount.
  arrays().VD(kC, 150) = QStringLiteral("0");
  arrays().VD(kC, 153) = QStringLiteral("1100000");
  run();
  EXPECT_EQ(arrays().VN(kC, 45), "1100000");
}

TEST_F(AiMainReturn, TheRecordOfEightItemsWithTheHalfOfTwoCapitals) {
  asRead();
  arrays().VN(kB, 1) = QStringLiteral("300000");
  arrays().VD(kB, 47) = QStringLiteral("0");
  arrays().VN(kB, 47) = QStringLiteral("290000");
  items_.insert(QStringLiteral("ABA/1/1"), QStringLiteral("20"));
  arrays().VN(kC, 27) = QStringLiteral("1000001");
  arrays().VN(kC, 28) = QStringLiteral("100");
  arrays().VA(kD, 23) = QStringLiteral("Appenzell");
  // The year's profit reaches page C through C.N001; a loss of 1 there makes the sum of C.R003
  // and C.R005 odd, whose half keeps its fraction.
  arrays().VN(kC, 2) = QStringLiteral("300001");
  const canton::ai::AiMainReturnResult result = run();
  const QString s = core::valueStore().gFieldSep;
  EXPECT_EQ(result.record,
            QStringList({"300000", "20", "20", "290000", "290000", "300000", "1000100", "1000100.5", ""}).join(s));
  EXPECT_EQ(result.place, "Appenzell");
  EXPECT_EQ(result.cantonalProfit, "290000");

  // A loss of 1 on page C against a capital of 1 (C.N012 following C.N028): C.R003 1 and C.R005
  // 0, whose half is written without its whole part 0.
  for (int i = 0; i <= 45; ++i) arrays().VN(kC, i).clear();
  arrays().VN(kB, 0).clear();
  arrays().VN(kB, 1).clear();
  arrays().VN(kC, 2) = QStringLiteral("1");
  arrays().VN(kC, 28) = QStringLiteral("1");
  EXPECT_EQ(run().record.split(s).value(7), ".5");
  EXPECT_EQ(result.federalProfit, "300000");
}

TEST_F(AiMainReturn, AnAmountBeyondTheRangeNamesItsFieldAndChangesNothing) {
  asRead();
  arrays().VN(kB, 1) = QStringLiteral("99999999999999999999999");
  arrays().VA(kA, 0) = QStringLiteral("before");
  EXPECT_THROW(run(), core::Error);
  EXPECT_EQ(arrays().VN(kB, 0), "");
  EXPECT_EQ(arrays().VR(kB, 1), "");
  EXPECT_EQ(arrays().VA(kA, 0), "before");
}

class RecordingInnerrhoden final : public canton_testing::RecordingLayer<canton::ai::AiCantonLayer> {
 public:
  void KalkHauptformular() override { run("KalkHauptformular"); }
};

class AiDispatcher : public canton_testing::DispatcherFixture<canton_testing::InnerrhodenFixture, RecordingInnerrhoden> {
 protected:
  AiDispatcher() : DispatcherFixture("GH") {}
};

TEST_F(AiDispatcher, TheMainReturnForGhTheFederalCalculationOtherwiseAndAnErrorShownAndRedrawn) {
  expectDispatch({{"GH", "KalkHauptformular"}, {"", "KalkHauptformular"}, {"AB", "CalcFederalForm(AB)"},
                  {"VJ", "CalcFederalForm(VJ)"}, {"gh", "CalcFederalForm(gh)"}});
  federal->calls.clear();
  layer->failing = QStringLiteral("KalkHauptformular");
  for (const bool noRedraw : {false, true}) {
    SCOPED_TRACE(noRedraw);
    layer->calls.clear();
    services->calls.clear();
    dialogs().systemBoxes.clear();
    EXPECT_NO_THROW(kalk(QStringLiteral("GH"), noRedraw));
    ASSERT_EQ(dialogs().systemBoxes.size(), 1u);
    EXPECT_EQ(dialogs().systemBoxes[0].text, layer->message);
    EXPECT_EQ(calls(), (QStringList{"KalkHauptformular", "RefreshOpenPage(1,0)"}));
  }
  // A page of form style 2 or more is not refreshed.
  layer->failing.clear();
  layer->calls.clear();
  services->calls.clear();
  core::gTaxForm().FormStyle = 2;
  kalk(QStringLiteral("GH"), false);
  EXPECT_EQ(calls(), QStringList{"KalkHauptformular"});
}

}  // namespace
