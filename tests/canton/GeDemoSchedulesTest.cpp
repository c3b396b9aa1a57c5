// The demo company's stored schedules after the Geneva start-up: the result sources of TR do
// not fit their table and show as a note with the totals, the provisions of SJ and the
// securities of WJ fill their tables, and saving a page leaves the stored contents alone.
#include "tests/canton/DemoReturnFixture.h"

#include "canton/ge/GeCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/DbState.h"
#include "core/FormRecordsets.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/ScheduleHooks.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/Formular.h"
#include "forms/PageSchedules.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "tests/shell/StartupFixture.h"
#include "tools/demodata/DemoReturnPages.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Most checks here need no page window: openForm reads a page into the value store, and stored
// gives the database text to compare with.
class GeDemoSchedules : public canton_tests::DemoReturnFixture {
 protected:
  // Selects the catalogue entry first, because the arguments of KantonLesen are taken from it. The
  // entry is dereferenced unchecked, so the key must exist in the catalogue. The values are then
  // found in valueStore().pages.
  static void openForm(const char* pageKey) {
    core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(pageKey));
    core::gProjekt().FB = true;
    core::cantonLayer().KantonLesen(core::gTaxForm().DBField + QLatin1Char(' ') + core::gTaxForm().Name, core::gTaxForm().Pages);
  }
  // Empty for a failed query as well as for an absent row, so a caller comparing two results
  // should first make sure that one has content.
  static QString stored(const QString& key) {
    const auto rows = core::gProjDB()->select(QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE KUNDE_NR = 1 AND Key = ?"), {key});
    return rows.ok() && !rows->rows.empty() ? core::fnEnDeCr(rows->rows.front().at(0)) : QString();
  }
};

TEST_F(GeDemoSchedules, TheResultSourcesShowTheirNoteAndTotals) {
  const QString before = stored(QStringLiteral("TRLTRAVX000"));
  // Stops the test if the row is absent; otherwise the comparison after saving could pass with two
  // empty strings.
  ASSERT_TRUE(before.startsWith(QStringLiteral("5¦¦Ventes\t1000\t")));
  openForm("TRL TRA");
  const core::ValueArrays& page = core::valueStore().pages;
  EXPECT_EQ(page.VA(0, 2), core::GetSprachText(QStringLiteral("siehe Aufstellung")));
  // Keeps the check above from passing on an empty translation.
  EXPECT_FALSE(page.VA(0, 2).isEmpty());
  EXPECT_EQ(page.VN(0, 50), QStringLiteral("10013"));
  // Further fields of the page stay empty: the note and the total stand in for the lines.
  EXPECT_EQ(page.VN(0, 60), QString());
  EXPECT_EQ(page.VA(0, 3), QString());
  // Slot 27 is the one the link of N050 names as its IndexOfVD, checked below.
  EXPECT_EQ(page.VD(0, 27), QStringLiteral("1"));

  // The page now holds the note instead of the schedule's lines, so the row could not be rebuilt
  // from it. Saving must leave the text identical and the page unchanged.
  core::Speichern(false, QStringLiteral("TR"), QStringLiteral("TRL"), QStringLiteral("ABC-"), false, true, true, true);
  EXPECT_FALSE(core::valueStore().gPageChanged);
  EXPECT_EQ(stored(QStringLiteral("TRLTRAVX000")), before);

  // The page window links the table's fields to the schedule.
  openFurtherPage("TRL TRA");
  // The link's caption is the schedule's key, the same one stored looks up in AUFSTELLUNG.
  const core::LinkedField& link = core::gLinkedFields().Item(QStringLiteral("N050"));
  EXPECT_EQ(link.Caption, QStringLiteral("TRLTRAVX000"));
  EXPECT_EQ(link.IndexOfVD, 27);
  EXPECT_EQ(core::valueStore().pages.VN(0, 50), QStringLiteral("10013"));
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    // Refreshed and redrawn before the grab so that the picture shows the current values.
    window_->Ctrl_Refresh(false);
    window_->Draw_Form();
    QApplication::processEvents();
    window_->grab().save(folder + QStringLiteral("/TRA-schedule-note_100.png"));
  }
}

TEST_F(GeDemoSchedules, TheProvisionsAndSecuritiesFillTheirTables) {
  // A value of page A by its kind letter and index, and its text.
  struct Value {
    char kind;
    int index;
    // Compared with the value store, which holds plain digits such as "8000", not the grouped form
    // a window field shows, such as "500'000".
    const char* text;
  };
  const struct {
    const char* page;
    std::vector<Value> values;
  } cases[] = {
      {"SJV SJA",
       {{'A', 92, "Provision pour impôts"}, {'N', 48, "8000"}, {'N', 49, "9500"}, {'A', 93, "Garanties de réparation"},
        {'A', 94, "Litige fournisseur"}, {'N', 53, "4000"}, {'D', 6, "0"}}},
      {"WJV WJA",
       {{'A', 36, "Nestlé SA nom."}, {'N', 65, "100"}, {'A', 39, "UBS Group SA"}, {'N', 74, "850"},
        {'A', 42, "Obl. Canton de Genève 1.5 %"}, {'N', 81, "20000"}, {'D', 4, "1"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    openForm(c.page);
    const core::ValueArrays& page = core::valueStore().pages;
    for (const Value& v : c.values) {
      // Any letter other than A or N falls through to VD, so a mistyped kind reads the wrong array
      // without an error. {'N', 49, "9500"} reads VN(0, 49), and {'D', 6, "0"} reads VD(0, 6).
      const core::ValueArray& values = v.kind == 'A' ? page.VA : v.kind == 'N' ? page.VN : page.VD;
      // Decoded as UTF-8 because several expected texts carry accents, such as "Nestlé SA nom.";
      // the kind and index in the message tell which entry failed.
      EXPECT_EQ(values(0, v.index), QString::fromUtf8(v.text)) << v.kind << v.index;
    }
  }
}

}  // namespace
