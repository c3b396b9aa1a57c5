// The Nidwalden dispatchers reach the routines of form 6K, the association and corporation
// returns and both division accounts: each form's read step on a stored return, its calculation
// and its record of page A (none for the division accounts, the licence-box account's left to
// the federal writer).
#include "ReaderFixture.h"

#include "canton/nw/NwCantonLayer.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/CantonBuildFixture.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class NwFormRoutes : public canton_testing::ReaderFixture<canton::nw::NwCantonLayer> {
 protected:
  NwFormRoutes() : ReaderFixture("NW") {}
  void SetUp() override {
    ReaderFixture::SetUp();
    core::gProjekt().Kapital = true;
    registerPages({"WJV WJA", "VJS VJA", "KJS KJA", "SRA SRA", "LXA LXA"});
  }
  static void kalk(const char* key) {
    canton_testing::openSheet(key);
    bool noRedraw = true;
    core::cantonLayer().KantonKalk(false, false, noRedraw, QString());
  }
  static QString handedOver(const char* code) {
    core::valueStore().gUebergabePages = {};
    core::cantonLayer().KantonWriteUebergabe(QLatin1String(code));
    return core::valueStore().gUebergabePages[0];
  }
};

QString rec(const QStringList& items) { return items.join(QChar(0xFF)) + QChar(0xFF); }

TEST_F(NwFormRoutes, EachFormIsReadComputedAndHandedOverByItsOwnRoutine) {
  struct Case {
    const char* key;
    const char* form;
    int page;
    int linked;  // a link state the read step switches on
    int input;   // a numeric value of page A and the computed value it reaches
    int result;
    const char* record;  // page A's record for "1000"; "-" for the federal writer
  };
  const Case cases[] = {
      {"WJV WJA", "WJ", kA, 69, 3, 0, "1000ÿ1000ÿÿ"},
      {"SRA SRA", "SR", kA, 11, 2, 2, ""},
      {"LXA LXA", "LX", kA, 10, 4, 1, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    form().clear();
    read(QString(QLatin1String(c.key)).left(6).toLatin1().constData(), "A");
    EXPECT_EQ(form().VD(c.page, c.linked), "1");
    form().VN(kA, c.input) = QStringLiteral("1000");
    kalk(c.key);
    EXPECT_EQ(form().VR(kA, c.result), "1000");
    federal->calls.clear();
    const QString record = handedOver(c.form);
    if (QLatin1String(c.record) == QLatin1String("-")) {
      EXPECT_EQ(federal->calls, QStringList{QStringLiteral("WriteFederalForm(%1)").arg(QLatin1String(c.form))});
    } else {
      EXPECT_EQ(record, QString::fromUtf8(c.record));
    }
  }
}

TEST_F(NwFormRoutes, BothReturnsComputeTheirProfitAndHandOverTheirRecord) {
  read("VJS VJ", "ABCD");
  EXPECT_EQ((QStringList{form().VD(kB, 1), form().VD(kC, 1), form().VD(kD, 1)}), (QStringList{"1", "1", "1"}));
  form().VN(kB, 1) = QStringLiteral("700");
  form().VD(kB, 50) = QStringLiteral("0");
  form().VN(kC, 16) = QStringLiteral("9000");
  form().VA(kD, 56) = QStringLiteral("Stans");
  kalk("VJS VJA");
  EXPECT_EQ(core::runState().gDefaultPlace, "Stans");
  EXPECT_EQ(handedOver("VJ"), rec({"700", "", "9000"}));

  form().clear();
  read("KJS KJ", "ABCD");
  EXPECT_EQ((QStringList{form().VD(kB, 0), form().VD(kC, 2), form().VD(kD, 1)}), (QStringList{"1", "1", "1"}));
  form().VN(kB, 14) = QStringLiteral("800");
  form().VN(kC, 0) = QStringLiteral("20000");
  form().VA(kD, 47) = QStringLiteral("Beckenried");
  kalk("KJS KJA");
  EXPECT_EQ(core::runState().gDefaultPlace, "Beckenried");
  EXPECT_EQ(handedOver("KJ"), rec({"800", "", "800", "20000", ""}));
}

}  // namespace
