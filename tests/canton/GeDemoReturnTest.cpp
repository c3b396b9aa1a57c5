// The demo company's return on the data folder scripts/run prepares, opened after the Geneva
// start-up: leaving the master data "to the return" opens the first page; the main return's
// pages show their stored values, the master data, the program-filled and linked fields of
// GHB at once; a value typed over a computed field survives closing and reopening the return.
#include "canton/common/CantonServicesImpl.h"
#include "canton/ge/GeCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/LinkedFields.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "federal/FederalCatalogue.h"
#include "federal/MissingEntries.h"
#include "forms/Formular.h"
#include "forms/LinkStates.h"
#include "forms/PageSchedules.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "shell/PageLifecycle.h"
#include "tests/canton/DemoFolderFixture.h"
#include "tests/canton/MasterDataStep.h"
#include "tools/demodata/DemoClientDb.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace {

class GeDemoReturn : public canton_tests::DemoFolderFixture {
 protected:
  // The page's icon beside the field, or none.
  const forms::Options* iconOf(const QString& key) const {
    for (const forms::Options& icon : window_->content().colOptions)
      if (icon.key == key) return &icon;
    return nullptr;
  }
  // The field of the open page by its key ("A015", "N030").
  const forms::Eingaben& field(const char* key) const {
    const QString code = QString::fromLatin1(key);
    const auto& fields = code.startsWith(QLatin1Char('A')) ? window_->content().colVA : window_->content().colVN;
    return fields.item(code.mid(1));
  }
};

// The fields show the stored and read values as soon as the page is open, before any
// calculation has run; the program-filled fields and the page-list links without overwrite
// are grey, the computed fields that may be typed over pale yellow.
TEST_F(GeDemoReturn, StoredValuesShowInTheFieldsAtOpening) {
  openPage("GHS GHA");
  EXPECT_EQ(field("A015").Text, "660.000.101");
  EXPECT_EQ(field("A051").Text, "20-150-042");
  EXPECT_EQ(field("A031").Text, "01.01.2014");
  EXPECT_EQ(field("A006").Text, "Madame, Monsieur");

  openPage("GHS GHB");
  EXPECT_EQ(field("N000").Text, "500'000");
  EXPECT_EQ(field("N001").Text, "500'000");
  EXPECT_EQ(field("N001").BackColor, forms::kLinkGrey);
  EXPECT_EQ(field("N030").BackColor, forms::kLinkYellow);
  for (const char* key : {"N046", "N049", "N050"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(field(key).BackColor, forms::kLinkGrey);
    const forms::Options* button = iconOf(QLatin1String(key));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->LinkedForm.isEmpty());
  }
}

TEST_F(GeDemoReturn, TheMainReturnShowsTheMasterDataAndItsLinks) {
  openPage("GHS GHA");
  const core::ValueArray& texts = core::valueStore().mainForm.VA;
  EXPECT_EQ(texts(0, 15), "660.000.101");
  EXPECT_EQ(texts(0, 51), "20-150-042");
  EXPECT_EQ(texts(0, 31), "01.01.2014");
  EXPECT_EQ(texts(0, 32), "31.12.2014");
  ASSERT_NE(iconOf(QStringLiteral("A006")), nullptr);
  ASSERT_NE(iconOf(QStringLiteral("A035")), nullptr);
  EXPECT_EQ(core::gLinkedFields().Item(QStringLiteral("A035")).IndexOfTab, 2);
  for (const auto& [key, screenshot] : {std::pair{"GHS GHA", "GHA-master-data_100.png"}, {"GHS GHB", "GHB-links_100.png"}}) {
    forms::Formular& window = openPage(key);
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) continue;
    QDir().mkpath(folder);
    window.CheckForDraw();
    QApplication::processEvents();
    window.grab().save(folder + QLatin1Char('/') + QLatin1String(screenshot));
  }

  const core::LinkedFields& links = core::gLinkedFields();
  EXPECT_EQ(links.Item(QStringLiteral("N001")).RelatedForms, "KUNDEN");
  const forms::Options* n049 = iconOf(QStringLiteral("N049"));
  ASSERT_NE(n049, nullptr);
  EXPECT_EQ(n049->LinkedForm, "B3L B3A");
}

// "To the return" in the master data of a return with no page open opens the main return's
// first page, with the master data in its fields.
TEST_F(GeDemoReturn, ToTheReturnFromTheMasterDataOpensTheFirstPage) {
  EXPECT_EQ(canton_tests::runMasterDataStep(canton_tests::toTheReturn), 1);
  ASSERT_NE(shell::pageWindow(), nullptr) << "no page opened";
  EXPECT_EQ(core::gTaxForm().key, "GHS GHA");
  EXPECT_EQ(core::valueStore().mainForm.VA(0, 51), "20-150-042");
}

TEST_F(GeDemoReturn, AValueTypedOverAComputedFieldSurvivesReopeningTheReturn) {
  openPage("GHS GHB");
  core::ValueArrays& main = core::valueStore().mainForm;
  main.VN(1, 30) = QStringLiteral("15000.00");
  main.VD(1, 33) = QStringLiteral("0");
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, true, true);
  window_->Unload();
  window_.reset();
  core::resetValueStore();
  ASSERT_TRUE(clients::KundeInit(1, true));
  openPage("GHS GHB");
  EXPECT_EQ(core::valueStore().mainForm.VD(1, 33), "0");
  EXPECT_EQ(core::valueStore().mainForm.VN(1, 30), "15000.00");
  EXPECT_FALSE(core::gLinkedFields().Item(QStringLiteral("N030")).Linked);
}

// The demo company passes every check before printing: the pre-print report finds nothing and
// the federal forms its print list marks lack nothing.
TEST_F(GeDemoReturn, TheDemoCompanyPassesThePrePrintChecks) {
  EXPECT_EQ(core::cantonLayer().CheckBarcodeData().toStdString(), "");
  EXPECT_EQ(federal::MissingEntriesForm103(0).toStdString(), "");
  EXPECT_EQ(federal::MissingEntriesForm106(QStringLiteral("VTA")).toStdString(), "");
}

// The demo association's return has no observation at all; the foundation's keeps two on its
// cover page, so that the demo shows what the report does.
TEST_F(GeDemoReturn, TheAssociationPassesAndTheFoundationKeepsItsObservations) {
  ASSERT_TRUE(clients::KundeInit(2, true));
  shell::RunFormMenus(QStringLiteral("VES VEA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  EXPECT_EQ(core::cantonLayer().CheckBarcodeData().toStdString(), "");
  shell::CloseMainForm(false);
  ASSERT_TRUE(clients::KundeInit(3, true));
  shell::RunFormMenus(QStringLiteral("VES VEA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  EXPECT_EQ(core::cantonLayer().CheckBarcodeData().toStdString(),
            "Impossible d'imprimer la déclaration. Voir observations ci-après:\r\n\r\n\r\n\r\nPage de garde 1:\r\n\r\n"
            "La raison sociale n'est pas indiquée.\r\nIndiquez la date de l'inscription au registre du commerce.\r\n");
}

}  // namespace
