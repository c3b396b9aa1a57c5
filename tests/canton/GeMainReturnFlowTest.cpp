// The demo company's annex G, main return and tax form computed and saved as the program does,
// from the pages and hand-over records in the form-data database through the readers, the
// dispatcher, the hand-over writers and the save.
#include "tests/canton/GenevaFlowFixture.h"

#include "canton/ge/GeFormFields.h"
#include "clients/KundeInit.h"
#include "core/NumericValue.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "tests/platform/DatabaseFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::must;

// Stands between the items of a hand-over record, and shows as ÿ in the expected strings below.
const QString kSep(QChar(0xFF));

class GeMainReturnFlow : public canton_tests::GenevaFlowFixture {
 protected:
  // Writes one hand-over row under Kunde_Nr A1: the items joined, one more separator after the
  // last, then the whole text scrambled. The items 600000 and three empty ones become 600000ÿÿÿÿ
  // before scrambling, so empty items keep their places.
  static void store(const char* group, const QStringList& items) {
    must(formData().execute(QStringLiteral("INSERT INTO UEBERGABE (Kunde_Nr, DBField, Wert) VALUES ('A1', ?, ?)"),
                            {QLatin1String(group), core::fnEnDeCr(items.join(kSep) + kSep)}));
  }
};

TEST_F(GeMainReturnFlow, AnnexGMainReturnAndTaxFormComputeFromTheStoredReturn) {
  // Rows left under these four keys would mix with the three records stored next.
  must(formData().execute(QStringLiteral("DELETE FROM UEBERGABE WHERE Kunde_Nr IN ('A1', 'B1', 'C1', 'D1')")));
  store("WJV", {"120000", "200000", "", "", "", "", "", ""});
  store("SJV", {"550000", "", "", "", "30000", "", ""});
  store("AAL", {"600000", "", "", ""});
  // Cleared first, so that only the figures listed here are in the arrays when the form is saved.
  core::valueStore().mainForm.clear();
  set(core::valueStore().mainForm, {{"AVA031", "01.01.2014"}, {"AVA032", "31.12.2014"}, {"AVA046", "Co"}, {"BVN000", "500000"},
                        {"BVN002", "20000"}, {"BVN028", "30000"}, {"BVN052", "60"}, {"CVN000", "100000"},
                        {"CVN002", "50000"}, {"CVN042", "30"}, {"DVN000", "10000"}, {"AVD000", "0"},
                        {"AVD001", "0"}, {"DVD009", "0"}});
  openForm("GHS GHA");
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, true, true);
  core::valueStore().pages.clear();
  set(core::valueStore().pages, {{"AVN000", "100000"}, {"AVN014", "200000"}, {"AVN098", "400000"}, {"AVN123", "500000"}});
  openForm("HJA HJA");
  core::Speichern(false, QStringLiteral("HJ"), QStringLiteral("HJA"), QStringLiteral("ABCD"), false, true, true, true);
  // Both typed forms are in the database by now; the client is loaded again before anything is
  // calculated.
  ASSERT_TRUE(clients::KundeInit(1, true));

  core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  openForm("HJA HJA");
  core::cantonLayer().KantonLesen(QStringLiteral("HJA HJ"), QStringLiteral("ABCD"));
  kalk("HJ");
  // The annex must be calculated and saved before the main return, which takes its figures from
  // this record.
  core::Speichern(false, QStringLiteral("HJ"), QStringLiteral("HJA"), QStringLiteral("ABCD"), false, true, false, true);
  EXPECT_EQ(stored("A", "HJA"), QStringLiteral("10000ÿ11909ÿ6716ÿ6716ÿ"));

  openForm("GHS GHA");
  core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  kalk("GH");
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, false, true);
  // Profit: 500000 + 20000 + 11909 + 6716 less 30000 and 10000 is 498625. Capital: 100000 + 500000
  // + 10000 less 50000 is 560000. The 11909, 6716 and 10000 come from the annex's record.
  EXPECT_EQ(stored("A", "GHS"), QStringLiteral("ÿÿ498625ÿ498625ÿ560000ÿJAÿÿ"));

  openForm("IBS IBA");
  core::cantonLayer().KantonLesen(QStringLiteral("IBS IB"), QStringLiteral("ABCD"));
  kalk("IB");
  canton::ge::FormFields ib(core::valueStore().pages, QString());
  EXPECT_EQ(ib["AVA007"], QStringLiteral("6691"));
  EXPECT_EQ(ib["AVN016"], QStringLiteral("44.73"));
  // The first three amounts add up to the fourth: 46468.65 + 313.90 + 22.45 = 46805.00.
  for (const auto& [code, amount] : {std::pair{"AVR004", 46468.65}, {"AVR008", 313.90}, {"AVR011", 22.45}, {"AVR015", 46805.00}})
    EXPECT_EQ(core::numericValue(ib[code]), amount) << code;
  EXPECT_TRUE(core::valueStore().gPageChanged);
}

}  // namespace
