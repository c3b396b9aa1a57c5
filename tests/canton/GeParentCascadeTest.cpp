/*
 * Checks which parent forms are brought up to date after a form is saved, and that the open page
 * survives this. The parent list follows from the saved form, from the groups that have a stored
 * state and, for the two returns, from cells of their own arrays. The cascade then reads, computes
 * and saves the parents one after the other, all in the same shared store the open page uses, so
 * it must put that store and the current-page record back at the end. The steps are injected, so
 * no database is needed and their order can be compared as text.
 */
#include "canton/ge/GeParentCascade.h"
#include "core/Error.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/support/CoreFixture.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using canton::ge::CascadeSteps;

// Steps that record every call; reading a form fills the shared arrays, the hand-over records
// and the current-page record with that form's values, as the reader does.
class GeParentCascade : public testing_support::CoreFixture {
 protected:
  QSet<QString> stored;  // groups whose page A has a state
  QStringList calls;
  // Form code whose calculation throws; while it is unset, none of them fails.
  QString failingCalculation;

  // The lambdas hold this and write into the members above, so the steps must not be kept beyond
  // the test.
  CascadeSteps steps() {
    CascadeSteps s;
    // A group outside the set answers with a null string, which stands for a page without a state.
    s.storedState = [this](const QString& group) { return stored.contains(group) ? QStringLiteral("E 01.03.2015") : QString(); };
    s.read = [this](const QString& key, const QString& mask) {
      calls << QStringLiteral("read %1 %2").arg(key, mask);
      core::ValueStore& store = core::valueStore();
      store.pages.clear();
      // The key is left in this cell as a trace: if it is still there after a cascade, the open
      // page was not restored.
      store.pages.VA(0, 1) = key;
      store.gUebergabePages[0] = key;
      store.gPageChanged = false;
      // Keys are a group of three letters, a blank and a code of two: "EAL EA" gives "EAL" and
      // "EA".
      core::gTaxForm().curDBField = key.left(3);
      core::gTaxForm().curName = key.mid(4, 2);
    };
    s.calculate = [this](const QString& code) {
      // Logged before the throw, so that a failing calculation still shows in the list.
      calls << QStringLiteral("calc ") + code;
      if (code == failingCalculation) throw core::Error(11, QStringLiteral("Division by zero"));
    };
    s.save = [this](const QString& code, const QString& group, const QString& mask) {
      calls << QStringLiteral("save %1 %2 %3").arg(code, group, mask);
    };
    return s;
  }

  // Gives one string per parent, key and page mask, such as "EAL EA AB--", in the order of the
  // refresh.
  QStringList parents(const char* code, const char* group) {
    QStringList keys;
    for (const auto& parent : canton::ge::parentRefreshes(QLatin1String(code), QLatin1String(group), steps()))
      keys << parent.key + QLatin1Char(' ') + parent.mask;
    return keys;
  }

  // An open EA2 page with input.
  static void openPageWithInput() {
    core::ValueStore& store = core::valueStore();
    store.pages.VA(0, 2) = QStringLiteral("VD");
    store.pages.VN(0, 60) = QStringLiteral("1500");
    store.gUebergabePages[1] = QStringLiteral("own record");
    store.gPageChanged = true;
    // Both the form's own names and the current-page ones are filled, since a read overwrites the
    // latter.
    core::TaxForm& open = core::gTaxForm();
    open.Name = open.curName = QStringLiteral("EA");
    open.DBField = open.curDBField = QStringLiteral("EA2");
    open.curPage = QStringLiteral("A");
    open.curPages = QStringLiteral("AB--");
  }
};

TEST_F(GeParentCascade, ParentsBySavedFormInOrder) {
  struct Case {
    const char* code;
    const char* group;
    QSet<QString> states;
    QStringList expected;
  };
  const QString ab = QStringLiteral(" AB--");
  const QString a = QStringLiteral(" A---");
  const QString gh = QStringLiteral("GHS GH ABCD");
  // Saving EA2 refreshes EAL, but EAL has no parent, not even itself when it has a state. WJ takes
  // the EA and B groups that have a state and puts the main return last, with or without them. For
  // AA a stored B00 changes nothing.
  const std::vector<Case> cases{
      {"EA", "EA2", {}, {"EAL EA" + ab}},
      {"EA", "EAL", {"EAL"}, {}},
      {"VA", "VA1", {}, {"VAL VA" + ab}},
      {"VA", "VAL", {}, {}},
      {"EB", "EB3", {}, {"EBL EB" + ab}},
      {"VB", "VB1", {}, {"VBL VB" + ab}},
      {"VB", "VBL", {}, {}},
      {"WJ", "WJV", {"EAL", "EA2", "B00", "B02"}, {"EAL EA" + ab, "EA2 EA" + ab, "B00 B2" + a, "B02 B2" + a, gh}},
      {"WJ", "WJV", {"B01", "B05"}, {"B01 B2" + a, "B05 B2" + a, gh}},
      {"WJ", "WJV", {}, {gh}},
      {"SM", "SML", {"EA1", "EA3", "B00"}, {"EA1 EA" + ab, "EA3 EA" + ab, gh}},
      {"AA", "AAL", {"EAL", "B00"}, {"EAL EA" + ab}},
      {"HH", "H02", {"EA1"}, {"EA1 EA" + ab}},
      {"SJ", "SJV", {"EAL"}, {gh}},
      {"BL", "BLL", {"EAL"}, {}},
      {"QE", "QEA", {"EAL"}, {}},
      {"HJ", "HJA", {"EAL"}, {}},
      {"TR", "TRL", {"EAL"}, {}},
      {"VH", "V01", {"EAL"}, {}},
  };
  for (const Case& c : cases) {
    stored = c.states;
    EXPECT_EQ(parents(c.code, c.group), c.expected) << c.code << ' ' << c.group;
  }
}

TEST_F(GeParentCascade, TheReturnsTestTheirOwnArrays) {
  const QStringList annexes{"WJV WJ A---", "SJV SJ A---", "BLL BL A---"};
  core::GHVA()(0, 21) = QStringLiteral("GE");
  core::GHVA()(0, 22) = QStringLiteral("Genève");
  EXPECT_EQ(parents("GH", "GHS"), QStringList{"EAL EA AB--"} + annexes);
  // Without cell 21 the EAL parent goes, although cell 22 is still filled; cells 22 and 24
  // together bring EBL.
  core::GHVA()(0, 21).clear();
  core::GHVA()(0, 24) = QStringLiteral("Carouge");
  EXPECT_EQ(parents("GH", "GHS"), QStringList{"EBL EB AB--"} + annexes);
  // The association return reads the shared arrays; the main form's say nothing for it.
  EXPECT_EQ(parents("VE", "VES"), annexes);
  core::VA()(0, 21) = QStringLiteral("VD");
  // A blank counts as empty: cell 24 alone does not bring VBL, while cell 21 is enough for VAL.
  core::VA()(0, 22) = QStringLiteral(" ");
  core::VA()(0, 24) = QStringLiteral("Nyon");
  EXPECT_EQ(parents("VE", "VES"), QStringList{"VAL VA AB--"} + annexes);
  core::VA()(0, 22) = QStringLiteral("Nyon");
  EXPECT_EQ(parents("VE", "VES"), (QStringList{"VAL VA AB--", "VBL VB AB--"} + annexes));
}

TEST_F(GeParentCascade, ARefreshReadsComputesAndSavesAndTheOpenPageGetsItsStateBack) {
  openPageWithInput();
  // Copies by value, taken before the run; the references further down look at the live objects.
  const core::ValueStore before = core::valueStore();
  const core::TaxForm open = core::gTaxForm();
  stored = {"EAL", "B01"};
  canton::ge::runParentCascade(QStringLiteral("WJ"), QStringLiteral("WJV"), steps());
  // A parent is saved before the next one is read, because they all pass through the same arrays.
  EXPECT_EQ(calls, (QStringList{"read EAL EA AB--", "calc EA", "save EA EAL AB--", "read B01 B2 A---", "calc B2",
                                "save B2 B01 A---", "read GHS GH ABCD", "calc GH", "save GH GHS ABCD"}));
  const core::ValueStore& after = core::valueStore();
  EXPECT_EQ(after.pages.VA(0, 2), QStringLiteral("VD"));
  EXPECT_EQ(after.pages.VN(0, 60), QStringLiteral("1500"));
  // The trace left by the read step must be gone.
  EXPECT_TRUE(after.pages.VA(0, 1).isEmpty());
  EXPECT_EQ(after.gUebergabePages, before.gUebergabePages);
  EXPECT_TRUE(after.gPageChanged);
  const core::TaxForm& current = core::gTaxForm();
  EXPECT_EQ(current.curDBField, open.curDBField);
  EXPECT_EQ(current.curName, open.curName);
  EXPECT_EQ(current.curPage, open.curPage);
  EXPECT_EQ(current.curPages, open.curPages);
}

TEST_F(GeParentCascade, AFailingRefreshStopsTheCascadeAndStillRestoresTheOpenPage) {
  openPageWithInput();
  stored = {"EAL"};
  failingCalculation = QStringLiteral("EA");
  // SM would refresh the main return after EAL; the exception ends the run before EAL is saved and
  // before GHS is read.
  EXPECT_THROW(canton::ge::runParentCascade(QStringLiteral("SM"), QStringLiteral("SML"), steps()), core::Error);
  EXPECT_EQ(calls, (QStringList{"read EAL EA AB--", "calc EA"}));
  EXPECT_EQ(core::VN()(0, 60), QStringLiteral("1500"));
  EXPECT_EQ(core::valueStore().gUebergabePages[1], QStringLiteral("own record"));
  EXPECT_EQ(core::gTaxForm().curDBField, QStringLiteral("EA2"));
}

TEST_F(GeParentCascade, AnOpenMainReturnWithUnsavedInputIsComputedAsItStands) {
  core::TaxForm& open = core::gTaxForm();
  open.Name = open.curName = QStringLiteral("GH");
  open.DBField = open.curDBField = QStringLiteral("GHS");
  core::GHVN()(0, 10) = QStringLiteral("42000");
  // With unsaved input in the open main return there is no read step, as that would replace the
  // 42000 with stored values.
  core::valueStore().gMainFormChanged = true;
  canton::ge::runParentCascade(QStringLiteral("WJ"), QStringLiteral("WJV"), steps());
  EXPECT_EQ(calls, (QStringList{"calc GH", "save GH GHS ABCD"}));
  EXPECT_EQ(core::GHVN()(0, 10), QStringLiteral("42000"));

  calls.clear();
  // Without unsaved input the form is read first, even though it is the open one.
  core::valueStore().gMainFormChanged = false;
  canton::ge::runParentCascade(QStringLiteral("WJ"), QStringLiteral("WJV"), steps());
  EXPECT_EQ(calls.first(), QStringLiteral("read GHS GH ABCD"));
}

}  // namespace
