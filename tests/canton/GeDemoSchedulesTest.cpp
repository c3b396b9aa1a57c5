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

namespace {

class GeDemoSchedules : public canton_tests::DemoReturnFixture {
 protected:
  static void openForm(const char* pageKey) {
    core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(pageKey));
    core::gProjekt().FB = true;
    core::cantonLayer().KantonLesen(core::gTaxForm().DBField + QLatin1Char(' ') + core::gTaxForm().Name, core::gTaxForm().Pages);
  }
  static QString stored(const QString& key) {
    const auto rows = core::gProjDB()->select(QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE KUNDE_NR = 1 AND Key = ?"), {key});
    return rows.ok() && !rows->rows.empty() ? core::fnEnDeCr(rows->rows.front().at(0)) : QString();
  }
};

TEST_F(GeDemoSchedules, TheResultSourcesShowTheirNoteAndTotals) {
  const QString before = stored(QStringLiteral("TRLTRAVX000"));
  ASSERT_TRUE(before.startsWith(QStringLiteral("5¦¦Ventes\t1000\t")));
  openForm("TRL TRA");
  const core::ValueArrays& page = core::valueStore().pages;
  EXPECT_EQ(page.VA(0, 2), core::GetSprachText(QStringLiteral("siehe Aufstellung")));
  EXPECT_FALSE(page.VA(0, 2).isEmpty());
  EXPECT_EQ(page.VN(0, 50), QStringLiteral("10013"));
  EXPECT_EQ(page.VN(0, 60), QString());
  EXPECT_EQ(page.VA(0, 3), QString());
  EXPECT_EQ(page.VD(0, 27), QStringLiteral("1"));

  core::Speichern(false, QStringLiteral("TR"), QStringLiteral("TRL"), QStringLiteral("ABC-"), false, true, true, true);
  EXPECT_FALSE(core::valueStore().gPageChanged);
  EXPECT_EQ(stored(QStringLiteral("TRLTRAVX000")), before);

  // The page window links the table's fields to the schedule.
  openFurtherPage("TRL TRA");
  const core::LinkedField& link = core::gLinkedFields().Item(QStringLiteral("N050"));
  EXPECT_EQ(link.Caption, QStringLiteral("TRLTRAVX000"));
  EXPECT_EQ(link.IndexOfVD, 27);
  EXPECT_EQ(core::valueStore().pages.VN(0, 50), QStringLiteral("10013"));
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    window_->Ctrl_Refresh(false);
    window_->Draw_Form();
    QApplication::processEvents();
    window_->grab().save(folder + QStringLiteral("/TRA-schedule-note_100.png"));
  }
}

TEST_F(GeDemoSchedules, TheProvisionsAndSecuritiesFillTheirTables) {
  openForm("SJV SJA");
  const core::ValueArrays& page = core::valueStore().pages;
  EXPECT_EQ(page.VA(0, 92), QStringLiteral("Provision pour impôts"));
  EXPECT_EQ(page.VN(0, 48), QStringLiteral("8000"));
  EXPECT_EQ(page.VN(0, 49), QStringLiteral("9500"));
  EXPECT_EQ(page.VA(0, 93), QStringLiteral("Garanties de réparation"));
  EXPECT_EQ(page.VA(0, 94), QStringLiteral("Litige fournisseur"));
  EXPECT_EQ(page.VN(0, 53), QStringLiteral("4000"));
  EXPECT_EQ(page.VD(0, 6), QStringLiteral("0"));

  openForm("WJV WJA");
  EXPECT_EQ(page.VA(0, 36), QStringLiteral("Nestlé SA nom."));
  EXPECT_EQ(page.VN(0, 65), QStringLiteral("100"));
  EXPECT_EQ(page.VA(0, 39), QStringLiteral("UBS Group SA"));
  EXPECT_EQ(page.VN(0, 74), QStringLiteral("850"));
  EXPECT_EQ(page.VA(0, 42), QStringLiteral("Obl. Canton de Genève 1.5 %"));
  EXPECT_EQ(page.VN(0, 81), QStringLiteral("20000"));
  EXPECT_EQ(page.VD(0, 4), QStringLiteral("1"));
}

}  // namespace
