// Field values by reference, expressions over them and the canton's securities and WHV values.
#include "clients/FormFieldValues.h"
#include "clients/Kunde.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "tests/clients/PersonFixture.h"

#include <gtest/gtest.h>

namespace {

// Starts each test from an empty value store holding five seeded cells, and empties it again
// afterwards so that no value reaches the next test.
class FormFieldValuesTest : public testing_support::PersonFixture {
 protected:
  void SetUp() override {
    PersonFixture::SetUp();
    // Must come before the seeds, which it would otherwise wipe out.
    core::resetValueStore();
    core::GHVN()(1, 1) = QStringLiteral("100");
    core::GHVN()(1, 2) = QStringLiteral("30");
    core::GHVA()(1, 3) = QStringLiteral("-");
    core::VN()(0, 4) = QStringLiteral("7");
    core::VR()(2, 5) = QStringLiteral("2.5");
  }
  void TearDown() override {
    core::resetValueStore();
    PersonFixture::TearDown();
  }
  // Puts the character 0xFF after each field, the last one included, which is the layout of a
  // cached hand-over record.
  static QString record(std::initializer_list<const char*> fields) {
    QString r;
    for (const char* f : fields) r += QLatin1String(f) + QChar(0xFF);
    return r;
  }
};

TEST_F(FormFieldValuesTest, ReferencesSignsAndExpressions) {
  EXPECT_EQ(clients::GetFormFieldValue(QStringLiteral("GHS"), QStringLiteral("N001 1")), "100");
  // A reference is a letter for the table, three digits for the second index and then the first
  // index: "N004 0" under GKS reads VN()(0, 4), and "R005 2" reads VR()(2, 5).
  EXPECT_EQ(clients::GetFormFieldValue(QStringLiteral("GKS"), QStringLiteral("N004 0")), "7");
  EXPECT_EQ(clients::GetFormFieldValue(QStringLiteral("GKS"), QStringLiteral("R005 2")), "2.5");
  EXPECT_EQ(clients::GetFormFieldValue(QStringLiteral("GHS"), QStringLiteral("N999999 9")), "");  // outside
  EXPECT_EQ(clients::GetFormFieldValue(QStringLiteral("GHS"), QStringLiteral("X1")), "");
  EXPECT_EQ(clients::GetFormFieldValue(QStringLiteral("GHS"), QString()), "");
  // The record is cached for page B, and the reference "1¦2" picks its second field, 22.
  core::setCachedUebergabe(QStringLiteral("D1A"), QStringLiteral("B"), record({"11", "22"}));
  EXPECT_EQ(clients::GetFormFieldValue(QStringLiteral("D1A"), QString::fromUtf8("1¦2")), "22");

  // The sign cell (1, 3) holds "-" and gives -1, the unset cell (1, 4) gives 1, and a reference
  // that does not begin with A gives 0.
  EXPECT_EQ(clients::GetGHSign(QStringLiteral("A003 1")), -1);
  EXPECT_EQ(clients::GetGHSign(QStringLiteral("A004 1")), 1);
  EXPECT_EQ(clients::GetGHSign(QStringLiteral("N003 1")), 0);
  EXPECT_EQ(clients::GetGHSign(QString()), 0);

  // A form name before ¦ holds for the references after it, and # starts a term of another form:
  // 100 - 30 + 7 = 77. Multiplying by an A reference applies its sign. A result of zero comes back
  // as empty text, not as "0".
  const struct {
    const char* expression;
    const char* value;
  } cases[] = {
      {"GHS¦N001 1", "100"},
      {"GHS¦N001 1-N002 1", "70"},
      {"GHS¦N001 1+N002 1", "130"},
      {"GHS¦N001 1-N002 1#GKS¦N004 0", "77"},
      {"GHS¦N001 1*A003 1", "-100"},
      {"GHS¦N001 1*A004 1", "100"},
      {"GHS¦N001 1-N001 1", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(clients::WertAusdruckBerechnen(QString::fromUtf8(c.expression)), c.value) << c.expression;

  // A flag that already has a value keeps it, even "0"; the unset flag beside it becomes "1".
  core::VD()(0, 1) = QStringLiteral("0");
  clients::HilfsFlagsVorbelegen();
  EXPECT_EQ(core::VD()(0, 0), "1");
  EXPECT_EQ(core::VD()(0, 1), "0");

  EXPECT_TRUE(clients::PruefzifferLuhn9(QString()));
  EXPECT_FALSE(clients::PruefzifferLuhn9(QStringLiteral("79927398713")));  // more than nine characters
  EXPECT_FALSE(clients::PruefzifferLuhn9(QStringLiteral("7992739871")));
  // Doubling every second digit from the right and adding the digits gives 4+5+6+1+4+6+2+2 = 30, a
  // multiple of ten. With 5 as last digit the sum is 31.
  EXPECT_TRUE(clients::PruefzifferLuhn9(QStringLiteral("12345674")));
  EXPECT_FALSE(clients::PruefzifferLuhn9(QStringLiteral("12345675")));
}

TEST_F(FormFieldValuesTest, SecuritiesAndWhvValuesByCanton) {
  core::setCachedUebergabe(QStringLiteral("D1A"), QStringLiteral("A"), record({"10", "20", "30", "40"}));
  core::setCachedUebergabe(QStringLiteral("USA"), QStringLiteral("A"), record({"1", "2", "3", "4"}));
  core::setCachedUebergabe(QStringLiteral("DUL"), QStringLiteral("A"),
                           record({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}));
  core::setCachedUebergabe(QStringLiteral("WHV"), QStringLiteral("B"), record({"5", "6", "7", "8", "9", "10", "11", "12"}));
  core::setCachedUebergabe(QStringLiteral("F3L"), QStringLiteral("A"),
                           record({"", "", "", "", "", "", "", "", "", "", "12345.5"}));
  // AG adds 1 and 2 to the first two D1A fields (10 + 1 = 11, 20 + 2 = 22), while ZH takes the
  // four D1A fields as they are. For GR, 13 and 14 can come from the DUL record alone.
  const struct {
    const char* kanton;
    const char* w1;
    const char* w2;
    const char* w3;
    const char* w4;
  } cases[] = {
      {"AG", "11", "22", "30", "3"},
      {"ZH", "10", "20", "30", "40"},
      {"GR", "1", "2", "13", "14"},
      {"GE", "", "", "", ""},
  };
  for (const auto& c : cases) {
    clients::gKunde().Kanton = QLatin1String(c.kanton);
    EXPECT_EQ(clients::WertschriftenWert1(), c.w1) << c.kanton;
    EXPECT_EQ(clients::WertschriftenWert2(), c.w2) << c.kanton;
    EXPECT_EQ(clients::WertschriftenWert3(), c.w3) << c.kanton;
    EXPECT_EQ(clients::WertschriftenWert4(), c.w4) << c.kanton;
  }
  // The WHV value follows the canton of the project, not that of the client, which is still GE
  // from the loop above.
  core::Projekt& p = core::gProjekt();
  p.setKanton(QStringLiteral("ZH"));
  EXPECT_EQ(clients::WHVWert(), "12");
  p.setKanton(QStringLiteral("BE"));
  // The eleventh field of F3L, 12345.5, is returned formatted, with an apostrophe for thousands
  // and two decimals.
  EXPECT_EQ(clients::WHVWert(), "12'345.50");
  p.setKanton(QStringLiteral("GE"));
  EXPECT_EQ(clients::WHVWert(), "");

  for (const char* any : {"", "ZH", "31.12.2015"}) EXPECT_EQ(clients::FristdatumKanton(QLatin1String(any)), 0);
}

}  // namespace
