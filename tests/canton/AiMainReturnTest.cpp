// The Appenzell Innerrhoden main return headless on its arrays: the master data of page A with
// the representative's block and the "Betrifft:" address, and the record with the half of two
// capitals (the loss table, page B, page C, an amount beyond the range and the dispatcher are
// checked over the table of builds).
#include "canton/ai/AiMainReturn.h"

#include "AppenzellReturnStates.h"
#include "SheetInputsFixture.h"

#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

const QString kTicked = QStringLiteral("ü");

class AiMainReturn : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    master = {{"RegisterNr", "CH-320.3.011.111-1"}, {"VerName", "Treuhand Hoher Kasten AG"}, {"VerVorname", ""},
              {"VerAdresse", "Hauptgasse 11"},     {"VerPLZ", "9050"},                     {"VerOrt", "Appenzell"},
              {"VerTel", "071 555 11 11"},         {"BeginnGJahr", "01.01.2014"},           {"EndeGJahr", "31.12.2014"}};
    in.municipality = QStringLiteral("Appenzell");
  }
  canton::ai::AiMainReturnResult run() { return canton::ai::KalkHauptformularOn(arrays(), in); }
  // The states the reader gives a new return.
  void asRead() { canton_testing::asReadInnerrhoden(arrays()); }
  QStringList values(char kind, int page, std::initializer_list<int> indices) {
    QStringList out;
    const core::ValueArray& values = kind == 'A' ? arrays().VA : kind == 'N' ? arrays().VN : kind == 'R' ? arrays().VR : arrays().VD;
    for (const int i : indices) out << values(page, i);
    return out;
  }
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
    master.insert(QStringLiteral("VerVorname"), QLatin1String(c.firstName));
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

TEST_F(AiMainReturn, TheRecordOfEightItemsWithTheHalfOfTwoCapitals) {
  asRead();
  arrays().VN(kB, 1) = QStringLiteral("300000");
  arrays().VD(kB, 47) = QStringLiteral("0");
  arrays().VN(kB, 47) = QStringLiteral("290000");
  items.insert(QStringLiteral("ABA/1/1"), QStringLiteral("20"));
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

}  // namespace
