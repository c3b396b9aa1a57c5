// Annex M and annex J of the demo company computed and saved as the program does, and the main
// return taking over their records: readers, dispatcher, hand-over writers and the save.
#include "tests/canton/GenevaFlowFixture.h"

#include "clients/KundeInit.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using testing_support::must;

// Hand-over records come back as one string with their fields joined by this character, which a
// literal shows as ÿ. "-60523ÿÿ" therefore splits into -60523 and two empty fields.
const QString kSep(QChar(0xFF));

class GeAllocationFlow : public canton_tests::GenevaFlowFixture {
 protected:
  // Fixes the save's other flags, so the calls below differ in form, pages and calculation alone.
  // The four-character page strings are the same ones KantonLesen gets when the sheet is read
  // back.
  static void save(bool main, const char* code, const char* group, const char* pages, bool calculate) {
    core::Speichern(main, QLatin1String(code), QLatin1String(group), QLatin1String(pages), false, true, calculate, true);
  }
};

// Works in two rounds: the inputs of the main return and its three annexes are saved first, then
// each sheet is read back, calculated and saved in the order TR, EA, EB, GH. The main return comes
// last because its record combines the annexes' results.
TEST_F(GeAllocationFlow, AnnexesMJAndKHandTheirResultsToTheMainReturn) {
  must(formData().execute(QStringLiteral("DELETE FROM UEBERGABE")));
  must(formData().execute(QStringLiteral("DELETE FROM ZUSTAND WHERE DBField IN ('EA1', 'EA2', 'EA3')")));
  core::valueStore().mainForm.clear();
  set(core::valueStore().mainForm,
      {{"AVA031", "01.01.2014"}, {"AVA032", "31.12.2014"}, {"AVA046", "Co"}, {"AVA021", "ü"}, {"BVN000", "500000"},
       {"BVN002", "20000"}, {"BVN028", "30000"}, {"BVN052", "60"}, {"CVN000", "100000"}, {"CVN002", "50000"},
       {"CVN042", "30"}, {"DVN000", "10000"}, {"AVD000", "0"}, {"AVD001", "0"}, {"DVD009", "0"}});
  openForm("GHS GHA");
  save(true, "GH", "GHS", "ABCD", true);
  // The main return computed from its own figures: capital 550000, base 480000.
  core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  kalk("GH");
  save(true, "GH", "GHS", "ABCD", false);
  // All annexes share this one page store, so it is emptied before each set of inputs; otherwise a
  // field such as AVN338 of TR would still be there when EA is saved. The main return has its own
  // store and stays.
  core::valueStore().pages.clear();
  set(core::valueStore().pages, {{"AVN338", "60"}, {"BVN003", "10000"}, {"BVN004", "100000"}, {"BVN005", "50000"},
                                 {"BVN006", "-20000"}, {"BVN007", "30000"}, {"BVN008", "-10000"}, {"BVN009", "40000"}});
  openForm("TRL TRA");
  save(false, "TR", "TRL", "ABC-", false);
  core::valueStore().pages.clear();
  set(core::valueStore().pages,
      {{"AVA002", "GE"}, {"AVA003", "VD"}, {"AVA007", "ü"}, {"AVA074", "AL"}, {"AVA057", "Chiffre d'affaires"},
       {"AVN000", "300000"}, {"AVN001", "100000"}, {"BVA007", "ü"}, {"BVN031", "600000"}, {"BVN032", "200000"}});
  openForm("EAL EAA");
  save(false, "EA", "EAL", "AB--", false);
  core::valueStore().pages.clear();
  set(core::valueStore().pages,
      {{"AVA002", "Valmont-sur-Rhône"}, {"AVA003", "Bellerive-les-Bois"}, {"AVA007", "ü"}, {"AVA065", "AL"},
       {"AVN000", "300000"}, {"AVN001", "100000"}, {"AVN040", "200000"}, {"BVA007", "ü"}, {"BVN031", "600000"},
       {"BVN032", "200000"}});
  openForm("EBL EBA");
  save(false, "EB", "EBL", "AB--", false);
  // Drops the records left by the input round, so that those checked below stem from the saves
  // after each calculation.
  must(formData().execute(QStringLiteral("DELETE FROM UEBERGABE")));
  ASSERT_TRUE(clients::KundeInit(1, true));

  // The main return is loaded before the annexes because they divide its figures, such as the
  // capital of 550000.
  core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  openForm("TRL TRA");
  core::cantonLayer().KantonLesen(QStringLiteral("TRL TR"), QStringLiteral("ABC-"));
  // Annex M without its iteration, so that each annex below follows the one before.
  core::valueStore().pages.VD(0, 7) = QStringLiteral("0");
  kalk("TR");
  save(false, "TR", "TRL", "ABC-", false);
  EXPECT_EQ(stored("B", "TRL"), QStringLiteral("-60523ÿÿ"));

  openForm("EAL EAA");
  core::cantonLayer().KantonLesen(QStringLiteral("EAL EA"), QStringLiteral("AB--"));
  kalk("EA");
  save(false, "EA", "EAL", "AB--", false);
  // With 300000 and 100000 as the two columns' values, the second holds a quarter: 550000 / 4 =
  // 137500.
  EXPECT_EQ(stored("A", "EAL").split(kSep).value(0), QStringLiteral("137500"));
  EXPECT_EQ(stored("B", "EAL").split(kSep).value(0), QStringLiteral("108000"));

  openForm("EBL EBA");
  core::cantonLayer().KantonLesen(QStringLiteral("EBL EB"), QStringLiteral("AB--"));
  kalk("EB");
  save(false, "EB", "EBL", "AB--", false);
  // The two amounts add up to the capital: 200000 + 350000 = 550000.
  EXPECT_EQ(stored("A", "EBL").split(kSep).mid(0, 5), (QStringList{"200000", "350000", "", "", ""}));

  openForm("GHS GHA");
  core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  kalk("GH");
  save(true, "GH", "GHS", "ABCD", false);
  // The annexes' results can be followed here: 480000 - 108000 = 372000 from EA, 372000 - 60523 =
  // 311477 with TR's negative amount, and 550000 - 137500 = 412500 from EA's first page.
  EXPECT_EQ(stored("A", "GHS"), QStringLiteral("ÿÿ372000ÿ311477ÿ412500ÿJAÿüÿ"));
}

}  // namespace
