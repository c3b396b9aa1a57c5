// A register number typed on the main return and an IBAN typed on the association's first page
// reach the client's master data when the page is left and the return closed: reopened, the
// master data and the pages filled from them show the new values. The same start-up,
// opening, saving and closing as in the program.
#include "tests/canton/GenevaStartFixture.h"

#include "clients/KundeInit.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/PageLifecycle.h"
#include "shell/frmStammdatenJur.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t kLumen = 1;
constexpr std::int32_t kCercle = 2;

class GeMasterDataFlow : public canton_tests::GenevaStartFixture {
 protected:
  GeMasterDataFlow() : GenevaStartFixture({.openDemoReturn = false}) {}
  static void openReturn(std::int32_t id) {
    ASSERT_TRUE(clients::KundeInit(id, true));
    shell_tests::runEvents();
  }
  static void openPage(const char* key) {
    shell::RunFormMenus(QLatin1String(key));
    QApplication::processEvents();
    ASSERT_NE(shell::pageWindow(), nullptr) << key;
  }
  // The return's stored value of a text column, unscrambled.
  static QString storedReturnValue(const char* column, std::int32_t id) {
    const auto rows = core::gKundeDB()->select(
        QStringLiteral("SELECT \"%1\" FROM \"A_SteuerPflV\" WHERE \"SteuerPfVlID\" = ?").arg(QLatin1String(column)), {id});
    if (!rows.ok() || rows->rows.empty()) return QStringLiteral("<no row>");
    return core::fnEnDeCr(rows->rows.front().at(0));
  }
};

TEST_F(GeMasterDataFlow, ARegisterNumberTypedOnTheMainReturnBecomesMasterData) {
  const QString typed = QStringLiteral("CH-660-0000009-9");
  openReturn(kLumen);
  openPage("GHS GHA");
  core::valueStore().mainForm.VA(0, 15) = typed;
  core::valueStore().gMainFormChanged = true;
  shell::CloseMainForm(false);

  EXPECT_EQ(storedReturnValue("RegisterNr", kLumen), typed);
  openReturn(kLumen);
  EXPECT_EQ(core::feldText(QStringLiteral("RegisterNr")), typed);
  // The other numbers the page shows from the master data go back as they were, the
  // declaration code as the main return's calculation writes it.
  EXPECT_EQ(core::feldText(QStringLiteral("LaufNr")), "20-150-042");
  EXPECT_EQ(core::feldText(QStringLiteral("BeginnGJahr")), "01.01.2014");
  openPage("GHS GHA");
  EXPECT_EQ(core::valueStore().mainForm.VA(0, 15), typed);

  shell::frmStammdatenJur window;
  EXPECT_EQ(window.field(QStringLiteral("RegisterNr"))->text(), typed);
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  window.resize(1100, 620);
  window.tabs().setCurrentIndex(0);
  window.show();
  QApplication::processEvents();
  window.grab().save(folder + QStringLiteral("/masterdata-register-from-GHA.png"));
}

TEST_F(GeMasterDataFlow, AnIbanTypedOnTheAssociationsPageBecomesMasterData) {
  openReturn(kCercle);
  openPage("VES VEA");
  core::valueStore().pages.VA(0, 39) = QStringLiteral("93 0076 2011 6238 5295 7");
  shell::CloseMainForm(false);

  EXPECT_EQ(storedReturnValue("IBANNr", kCercle), "CH93 0076 2011 6238 5295 7");
  openReturn(kCercle);
  EXPECT_EQ(core::feldText(QStringLiteral("IBANNr")), "CH93 0076 2011 6238 5295 7");
  openPage("VES VEA");
  EXPECT_EQ(core::valueStore().pages.VA(0, 39), "93 0076 2011 6238 5295 7");
}

}  // namespace
