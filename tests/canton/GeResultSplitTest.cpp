#include "GeCalcFixture.h"

#include "canton/ge/GeResultSplit.h"
#include "core/Error.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using canton_testing::expectAmounts;
using canton_testing::expectTexts;
using canton_testing::record;

class GeResultSplit : public canton_testing::GeCalcFixture {
 protected:
  void run() { canton::ge::KalkTRCOn(pages, inputs()); }
};

// 600 of 1000 gives 60.000 percent and 600 of the tax; sources at 0 show blanks instead of zeros.
TEST_F(GeResultSplit, FirstBlockSpreadsTheCantonalTaxOverTheSources) {
  set(pages, {{"BVN228", "600"}, {"BVN229", "400"}, {"BVN230", "0"}, {"BVN231", "0"}, {"BVN232", "0"},
              {"BVN233", "0"}, {"BVN235", "1000"}});
  records.insert(QStringLiteral("IBS A"), record({QStringLiteral("1000")}));
  run();
  expectTexts(pages, {{"CVN000", "1000"}, {"CVN007", "100"}, {"CVN008", "60.000"}, {"CVN015", "600"},
                      {"CVN009", "40.000"}, {"CVN016", "400"}, {"CVN010", ""}, {"CVN017", ""}, {"CVN013", ""},
                      {"CVN020", ""}, {"CVN014", "1000"},
                      // The copies into the summary grid and its totals.
                      {"CVN102", "600"}, {"CVN103", "400"}, {"CVN100", "1000"}, {"CVN099", "1000"},
                      {"CVN139", "1000"}, {"CVN149", "100"}, {"AVA000", ""}, {"CVA000", "Atelier Lumen SA"},
                      {"CVA001", "CH-660.1.234.567-8"}});
}

// BVN235 at -5 blanks the first block although BVN228 and the record hold figures, and the old 7
// in CVN001 is removed. The hundreds stay, except CVN081, which shows 0.
TEST_F(GeResultSplit, ABlockWithoutFiguresShowsOnlyItsHundred) {
  set(pages, {{"BVN235", "-5"}, {"BVN228", "600"}, {"CVN001", "7"}});
  records.insert(QStringLiteral("IBS A"), record({QStringLiteral("1000"), QStringLiteral("500"), QStringLiteral("300")}));
  run();
  for (const char* code : {"CVN001", "CVN000", "CVN008", "CVN015", "CVN021", "CVN028", "CVN034", "CVN042",
                           "CVN047", "CVN051", "CVN072", "CVN082", "CVN091", "CVN149"})
    EXPECT_EQ(get(pages, code), QString()) << code;
  expectTexts(pages, {{"CVN007", "100"}, {"CVN027", "100"}, {"CVN046", "100"}, {"CVN081", "0"}});
}

// The limit itself belongs to the second variant: 19.999 takes the first, 20 the second.
TEST_F(GeResultSplit, TheShareOfTwentyPercentChoosesTheVariantOfBlocksTwoAndFour) {
  struct Case {
    const char* share;
    bool second;
  };
  for (const Case& k : {Case{"19.999", false}, Case{"20", true}, Case{"35", true}}) {
    // Both variants expect blanks where the other writes figures, so each case starts on empty
    // pages.
    pages = core::ValueStore().pages;
    set(pages, {{"BVN281", k.share}, {"BVN249", "100"}, {"BVN250", "200"}, {"BVN252", "300"}, {"BVN245", "50"},
                {"BVN247", "150"}, {"BVN251", "400"}, {"BVN276", "500"}, {"BVN239", "10"}, {"BVN240", "20"},
                {"BVN242", "70"}});
    records.insert(QStringLiteral("IBS A"), record({QString(), QStringLiteral("1000000"), QStringLiteral("1000")}));
    run();
    SCOPED_TRACE(k.share);
    if (k.second) {
      // The second variant adds 50, 150, 400 and 500 to 1100. In the next check 50 of 1100 is
      // 4.5454 percent, which on 1000000 gives 45455; the displayed 4.546 would give 45460.
      expectTexts(pages, {{"CVN022", ""}, {"CVN023", "50"}, {"CVN025", "150"}, {"CVN021", "1100"},
                          {"CVN043", "10"}, {"CVN044", "20"}, {"CVN045", "70"}, {"CVN042", "100"},
                          {"CVN047", "10.000"}, {"CVN051", "100"}, {"CVN053", "700"}});
      // 50 of 1100 of 1000000: the share is taken on the exact quotient, not on the percentage.
      expectTexts(pages, {{"CVN029", "4.546"}, {"CVN035", "45455"}});
    } else {
      // Here the sum is 100+200+300+400+500 = 1500, and the block from CVN042 on stays blank.
      expectTexts(pages, {{"CVN022", "100"}, {"CVN023", "200"}, {"CVN025", "300"}, {"CVN021", "1500"},
                          {"CVN043", ""}, {"CVN042", ""}, {"CVN047", ""}, {"CVN051", ""}});
    }
  }
}

// Capital of 1 against 2 gives a third of 1000, so 333 comes off 5000 (4667) and 667 off 3000
// (2333). 4667 of 7000 is 66.671 percent, or 267 of the 400. In block 3 the -50 is left out: 300
// and 100 share 800 as 600 and 200.
TEST_F(GeResultSplit, FinancialResultAndFederalTaxBlock) {
  set(pages, {{"AVN031", "1"}, {"AVN033", "2"}, {"BVN091", "5000"}, {"BVN093", "3000"}, {"AVN293", "300"},
              {"AVN294", "-50"}, {"AVN295", "100"}, {"BVN276", "100"}, {"AVN239", "900"}, {"AVN190", "100"},
              {"AVN191", "50"}});
  records.insert(QStringLiteral("IFS A"), record({QStringLiteral("400")}));
  records.insert(QStringLiteral("IBS A"), record({QString(), QStringLiteral("800")}));
  records.insert(QStringLiteral("B3L A"), record({QString(), QString(), QStringLiteral("1000")}));
  run();
  expectTexts(pages, {{"CVN064", "333.333333333333"}, {"CVN065", "667"}, {"CVN055", "5000"}, {"CVN056", "3000"},
                      {"CVN054", "8000"},
                      // The second source is reduced by the rest of the financial result.
                      {"CVN073", "4667"}, {"CVN074", "2333"}, {"CVN072", "7000"},
                      {"CVN081", "100"}, {"CVN082", "66.671"}, {"CVN091", "267"}, {"CVN092", "133"},
                      {"CVN038", "800"}, {"CVN115", "800"},
                      // Block 3: only the positive figures share the amount.
                      {"CVN039", "600"}, {"CVN040", ""}, {"CVN041", "200"}, {"CVN159", "750"}});
}

// In the second case 1 of 100001 on 250000 is 2.49997500025, just under a half, so it counts as 2
// and leaves 4998 and 249998. Shortening it to 2.5 and then rounding up to 3 would give 4997 and
// 249997.
TEST_F(GeResultSplit, TheFinancialShareIsRoundedOnAllItsDecimals) {
  struct Case {
    const char *own, *foreign, *result, *share, *rest, *firstSource;
  };
  for (const Case& k : {Case{"1", "2", "1000", "333.333333333333", "667", "4667"},
                        Case{"1", "100000", "250000", "2.49997500025", "249998", "4998"}}) {
    SCOPED_TRACE(k.result);
    set(pages, {{"AVN031", k.own}, {"AVN033", k.foreign}, {"BVN091", "5000"}});
    // The blank entries hold the places before the amount, because a value is found by its
    // position in the record.
    records.insert(QStringLiteral("B3L A"), record({QString(), QString(), QLatin1String(k.result)}));
    run();
    expectTexts(pages, {{"CVN063", k.result}, {"CVN064", k.share}, {"CVN065", k.rest}, {"CVN073", k.firstSource}});
  }
}

// With both capitals at 0 there is no ratio to divide by; the old 9s must go, yet the amount
// itself is still shown in CVN063.
TEST_F(GeResultSplit, NoOwnCapitalEmptiesTheFinancialSplit) {
  set(pages, {{"AVN031", "0"}, {"AVN033", "0"}, {"CVN064", "9"}, {"CVN065", "9"}});
  records.insert(QStringLiteral("B3L A"), record({QString(), QString(), QStringLiteral("1000")}));
  run();
  expectTexts(pages, {{"CVN064", ""}, {"CVN065", ""}, {"CVN063", "1000"}});
}

// A chain of the iteration's routines on a simulated set of forms: the page arrays hold the
// form last read, TR's result moves by the amounts of `moves`, one per TR calculation.
struct Chain {
  // Routines, reads and saves in the order they were called; the tests compare its text exactly.
  QStringList log;
  // Last two letters of the key last read, so "IBS IB" leaves IB here.
  QString loaded = QStringLiteral("TR");
  QString iterate = QStringLiteral("1");
  QHash<QString, QString> mainForm;
  // Must hold at least one value, as field reads it at index calcs; the first is the result before
  // any TR calculation.
  std::vector<double> results{0};
  std::size_t calcs = 0;
  // Holds the full log entry at which a step throws. Reads do not pass through step and have
  // failReadAt instead.
  QString failAt;
  QString failReadAt;

  // Logs before throwing, so a failed step is still the last thing seen in the log.
  void step(const QString& name) {
    log << name;
    if (name == failAt) throw std::runtime_error("step failed");
  }
  // The functions keep a pointer to this Chain, which therefore has to outlive them.
  canton::ge::TRIterationSteps steps() {
    canton::ge::TRIterationSteps s;
    s.kalkTRC = [this] { step(QStringLiteral("TRC")); };
    // Moves on to the next result after each calculation and stays on the last, which makes the
    // chain settle once the list is used up.
    s.kalkTRAB = [this] {
      step(QStringLiteral("TRAB"));
      if (calcs + 1 < results.size()) ++calcs;
    };
    s.kalkHauptformular = [this] { step(QStringLiteral("GH")); };
    s.kalkEA = [this] { step(QStringLiteral("EA")); };
    s.kalkEB = [this] { step(QStringLiteral("EB")); };
    s.kalkIB = [this] { step(QStringLiteral("IB")); };
    s.kalkIF = [this] { step(QStringLiteral("IF")); };
    // loaded changes after the possible failure, so a failed read leaves the earlier form in
    // place.
    s.lesen = [this](const QString& key, const QString& pages) {
      const QString name = QStringLiteral("read ") + key + QLatin1Char(' ') + pages;
      log << name;
      if (name == failReadAt) throw std::runtime_error("read failed");
      loaded = key.right(2);
    };
    // A save must concern the form now in the arrays. TR is saved with noParent and without
    // noState, the other forms the other way round.
    s.speichern = [this](const QString& code, const QString& group, const QString& pages, bool noState,
                         bool noParent) {
      EXPECT_EQ(code, loaded);
      EXPECT_EQ(noState, code != QLatin1String("TR")) << code.toStdString();
      EXPECT_EQ(noParent, code == QLatin1String("TR")) << code.toStdString();
      step(QStringLiteral("save ") + group + QLatin1Char(' ') + pages);
    };
    // Reading TR's fields while another form is loaded would give that form's values, so this
    // fails the test. Two decimals make 1500.004 read as 1500.00.
    s.field = [this](const char* code) {
      EXPECT_EQ(loaded, QStringLiteral("TR"));
      if (QLatin1String(code) == QLatin1String("AVD007")) return iterate;
      return QString::number(results.at(calcs), 'f', 2);
    };
    s.mainField = [this](const char* code) { return mainForm.value(QString::fromLatin1(code)); };
    return s;
  }
  qsizetype count(const QString& entry) const { return log.count(entry); }
};

TEST(GeTRIteration, WithoutTheSwitchOnlyTRIsComputed) {
  Chain chain;
  chain.iterate = QStringLiteral("0");
  canton::ge::KalkTROn(chain.steps());
  EXPECT_EQ(chain.log, (QStringList{QStringLiteral("TRAB"), QStringLiteral("TRC")}));
}

// The result is 0 before and after TRAB, so one pass is enough. TRC runs before TRAB here, the
// reverse of the run without the switch.
TEST(GeTRIteration, ASettledResultRunsOnePassInItsOrder) {
  Chain chain;
  canton::ge::KalkTROn(chain.steps());
  EXPECT_EQ(chain.log, (QStringList{"TRC", "TRAB", "save TRL ABC-", "GH", "read IBS IB ABCD", "IB", "save IBS ABCD",
                                    "read IFS IF A---", "IF", "save IFS A---", "read TRL TR ABC-"}));
  EXPECT_EQ(chain.loaded, QStringLiteral("TR"));
}

// Entries 0 to 3 are TRC, TRAB, the TR save and the first GH, so the annex steps begin at 4 and
// the second GH follows them. DVA012 adds no sheet but still causes the second GH.
TEST(GeTRIteration, AnnexesAddTheirSheetsAndASecondMainReturn) {
  struct Case {
    const char* annex;
    QStringList extra;
  };
  for (const Case& k : {Case{"DVA013", {"read EAL EA AB--", "EA", "save EAL AB--"}},
                        Case{"DVA014", {"read EBL EB AB--", "EB", "save EBL AB--"}}, Case{"DVA012", {}}}) {
    Chain chain;
    chain.mainForm.insert(QString::fromLatin1(k.annex), QStringLiteral("ü"));
    canton::ge::KalkTROn(chain.steps());
    SCOPED_TRACE(k.annex);
    EXPECT_EQ(chain.count(QStringLiteral("GH")), 2);
    EXPECT_EQ(chain.log.mid(4, k.extra.size()), k.extra);
    EXPECT_EQ(chain.log.at(4 + k.extra.size()), QStringLiteral("GH"));
  }
}

// The results 1000, 1500 and 1500.00 need three passes, the third finding no change. The other
// chain has twenty growing results, more than the limit of ten uses.
TEST(GeTRIteration, PassesRunUntilTheResultSettlesAndAtMostTen) {
  Chain moving;
  moving.results = {0, 1000, 1500, 1500.004};
  canton::ge::KalkTROn(moving.steps());
  EXPECT_EQ(moving.count(QStringLiteral("save IBS ABCD")), 3);

  Chain endless;
  for (int i = 1; i <= 20; ++i) endless.results.push_back(i * 100.0);
  canton::ge::KalkTROn(endless.steps());
  EXPECT_EQ(endless.count(QStringLiteral("save TRL ABC-")), 10);
  EXPECT_EQ(endless.count(QStringLiteral("read TRL TR ABC-")), 10);
  EXPECT_EQ(endless.loaded, QStringLiteral("TR"));
}

// The changing results force a second pass. Its IF fails before the save, so IFS is saved once,
// and the last log entry is the read that brings TR back.
TEST(GeTRIteration, AFailureAfterAnotherFormWasReadLeavesTRLoaded) {
  Chain chain;
  chain.results = {0, 1000, 2000};
  // The second pass: IF fails after IF was read.
  int ifCalls = 0;
  canton::ge::TRIterationSteps s = chain.steps();
  s.kalkIF = [&] {
    chain.log << QStringLiteral("IF");
    if (++ifCalls == 2) throw std::runtime_error("IF failed");
  };
  EXPECT_THROW(canton::ge::KalkTROn(s), std::runtime_error);
  EXPECT_EQ(chain.log.last(), QStringLiteral("read TRL TR ABC-"));
  EXPECT_EQ(chain.loaded, QStringLiteral("TR"));
  EXPECT_EQ(chain.count(QStringLiteral("save IFS A---")), 1);
}

// Nothing has replaced TR yet, so no read follows; reading it again would be a needless extra log
// entry.
TEST(GeTRIteration, AFailureBeforeAnotherFormWasReadKeepsTheArrays) {
  Chain chain;
  chain.failAt = QStringLiteral("TRAB");
  EXPECT_THROW(canton::ge::KalkTROn(chain.steps()), std::runtime_error);
  EXPECT_EQ(chain.log, (QStringList{"TRC", "TRAB"}));
}

TEST(GeTRIteration, AFailingReReadLetsTheFirstErrorGoOn) {
  Chain chain;
  chain.failAt = QStringLiteral("IB");
  chain.failReadAt = QStringLiteral("read TRL TR ABC-");
  try {
    canton::ge::KalkTROn(chain.steps());
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    // The failed read throws "read failed", so this text proves which of the two errors reached
    // the caller.
    EXPECT_STREQ(error.what(), "step failed");
  }
}

}  // namespace
