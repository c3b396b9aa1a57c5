/*
 * Checks what reading a form of the Liechtenstein build fills in beyond the stored values: the
 * bank account from the master data and the switches of automatic fields. Tests put values into
 * the global value arrays, read through the canton layer and look at the arrays again. To test
 * stored values they save with Speichern and empty the arrays with resetValueStore before reading,
 * so that what they see comes from storage and not from memory.
 */
#include "BuildReturnFixture.h"
#include "Recorders.h"

#include "core/Felder.h"

#include <gtest/gtest.h>

namespace {

// An open return with master data, the Liechtenstein layer and its real catalogue.
class FlReader : public canton_testing::BuildReturnFixture {
 protected:
  // The bank columns are added once the build is open, and before any test reads the main return,
  // which takes them from Felder.
  void SetUp() override {
    BuildReturnFixture::SetUp();
    openBuild(canton_testing::buildRow("FL"));
    for (const auto& [column, value] : {std::pair{"IBANNr", "LI7008800001234567890"}, {"Bank", "Rheintalbank"},
                                        {"ClearNr", "08800"}, {"KontoInhaber", "Rheinbogen Handels AG"}})
      core::gFelder().Add(QLatin1String(column), QString::fromLatin1(value));
    catalogue({});
  }
};

TEST_F(FlReader, TheMainReturnTakesTheBankAccountAndSwitchesItsAutomaticFieldsOn) {
  core::ValueArray& va = core::GHVA();
  core::ValueArray& vd = core::GHVD();
  va(0, 48) = QStringLiteral("typed");
  // Index 51 lies among the bank fields but gets nothing from the master data, so its value has to
  // survive.
  va(0, 51) = QStringLiteral("kept");
  vd(0, 1) = QStringLiteral(" ");  // page A switches on only when empty
  vd(1, 2) = QStringLiteral(" ");  // pages B and D when blank
  vd(1, 3) = QStringLiteral("0");
  vd(2, 1) = QStringLiteral("0");  // page C's switch is on always
  vd(3, 2) = QStringLiteral("0");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(va(0, 48), "LI7008800001234567890");
  EXPECT_EQ(va(0, 49), "Rheintalbank");
  EXPECT_EQ(va(0, 50), "08800");
  EXPECT_EQ(va(0, 52), "Rheinbogen Handels AG");
  EXPECT_EQ(va(0, 51), "kept");
  // The table also lists neighbours that must stay as they were. The blank at (0, 1) remains
  // because page A asks for a truly empty switch, whereas the blank at (1, 2) becomes "1". The "0"
  // at (1, 3) and (3, 2) survives, the one at (2, 1) does not.
  const struct {
    int page;
    int index;
    const char* value;
  } switches[] = {{0, 0, "1"}, {0, 1, " "}, {0, 2, ""}, {1, 0, ""}, {1, 1, "1"}, {1, 2, "1"}, {1, 3, "0"},
                  {1, 4, ""},  {2, 0, ""},  {2, 1, "1"}, {2, 2, ""}, {3, 0, ""}, {3, 1, "1"}, {3, 2, "0"}};
  for (const auto& s : switches) EXPECT_EQ(vd(s.page, s.index), QLatin1String(s.value)) << s.page << ' ' << s.index;
}

// The contact block's switch among them: a contact typed over the master data stays.
TEST_F(FlReader, AStoredSwitchSurvivesTheReadAndWithoutAReturnTheBankFieldsStay) {
  core::GHVD()(3, 1) = QStringLiteral("0");
  core::GHVD()(0, 1) = QStringLiteral("0");
  core::GHVA()(0, 8) = QStringLiteral("Rheinbogen Handels AG");
  core::Speichern(false, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), true, true, true, true);
  // Empties the arrays, so the two zeros checked below can come from the stored return alone.
  core::resetValueStore();
  core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  EXPECT_EQ(core::GHVD()(3, 1), "0");
  EXPECT_EQ(core::GHVD()(0, 1), "0");
  // This switch was never set before saving, so the read turns it on beside the stored "0" of its
  // neighbour.
  EXPECT_EQ(core::GHVD()(0, 0), "1");
  EXPECT_EQ(core::GHVA()(0, 8), "Rheinbogen Handels AG");
  EXPECT_EQ(core::GHVA()(0, 48), "LI7008800001234567890");

  // Without master data there is no account to take over, and the reader must not blank what is
  // already in the fields.
  core::resetFelder();
  core::GHVA()(0, 49) = QStringLiteral("stored");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(0, 49), "stored");
}

// The key names group and form, "HFO HF"; the federal reader is called with the form part.
TEST_F(FlReader, EveryOtherFormGoesToTheFederalReader) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::cantonLayer().KantonLesen(QStringLiteral("HFO HF"), QStringLiteral("A---"));
  EXPECT_EQ(federal.calls, (QStringList{"ReadFederalForm(HF)"}));
}

TEST_F(FlReader, TheAnnexFormsSwitchTheirTakeoversOnWhenEmpty) {
  struct Case {
    const char* key;
    const char* pages;
    // The range runs from 0 to the last index inclusive: {1, 23} stands for 24 switches on the
    // second page.
    std::vector<std::pair<int, int>> switchedOn;  // page, last index
  };
  const Case cases[] = {{"DFL DF", "AB--", {{0, 6}, {1, 23}}}, {"HBL HB", "A---", {{0, 3}}}};
  for (const Case& c : cases) {
    core::resetValueStore();
    core::cantonLayer().KantonLesen(QLatin1String(c.key), QLatin1String(c.pages));
    core::ValueArray& vd = core::VD();
    for (const auto& [page, last] : c.switchedOn) {
      for (int i = 0; i <= last; ++i) EXPECT_EQ(vd(page, i), "1") << c.key << ' ' << page << ' ' << i;
    }
    // A stored "0" survives.
    const auto [page, last] = c.switchedOn.back();
    // The first and the last switch are turned off, so both ends of the range are tested against a
    // read that switches on again.
    vd(page, 0) = QStringLiteral("0");
    vd(page, last) = QStringLiteral("0");
    core::VN()(page, 0) = QStringLiteral("100");
    // Speichern takes form and group separately, so the key "DFL DF" is cut into "DF" and "DFL".
    core::Speichern(false, QLatin1String(c.key).right(2), QLatin1String(c.key).left(3), QLatin1String(c.pages), true, true, true, true);
    core::resetValueStore();
    core::cantonLayer().KantonLesen(QLatin1String(c.key), QLatin1String(c.pages));
    EXPECT_EQ(core::VD()(page, 0), "0") << c.key;
    EXPECT_EQ(core::VD()(page, last), "0") << c.key;
    EXPECT_EQ(core::VD()(page, 1), "1") << c.key;
  }
}

// Two stored zeros on page B end differently: index 0 is forced to "1" at each read, index 11
// keeps its "0". On page A the stored "0" at 12 stays while the empty 11 and 13 to 15 are switched
// on, and 10 and 16 beside them remain empty.
TEST_F(FlReader, TheTaxAllocationSwitchesItsAutomaticFieldsOnAndPageBsFirstAlways) {
  core::VD()(0, 12) = QStringLiteral("0");
  core::VD()(1, 0) = QStringLiteral("0");
  core::VD()(1, 11) = QStringLiteral("0");
  core::Speichern(false, QStringLiteral("HD"), QStringLiteral("HDL"), QStringLiteral("AB"), true, true, true, true);
  core::resetValueStore();
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::cantonLayer().KantonLesen(QStringLiteral("HDL HD"), QStringLiteral("AB--"));
  // The canton layer reads this form itself; nothing may reach the federal reader.
  EXPECT_TRUE(federal.calls.isEmpty());
  const struct {
    int page;
    int index;
    const char* value;
  } switches[] = {{0, 0, "1"}, {0, 1, ""},  {0, 10, ""}, {0, 11, "1"}, {0, 12, "0"}, {0, 13, "1"}, {0, 14, "1"},
                  {0, 15, "1"}, {0, 16, ""}, {1, 0, "1"}, {1, 1, ""},   {1, 11, "0"}, {1, 12, ""}};
  for (const auto& s : switches) EXPECT_EQ(core::VD()(s.page, s.index), QLatin1String(s.value)) << s.page << ' ' << s.index;
}

}  // namespace
