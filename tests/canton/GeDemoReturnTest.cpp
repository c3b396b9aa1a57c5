// The demo company's return opened after the Geneva start-up: the main return's pages show the
// master data, the program-filled and linked fields of GHB, and a value typed over a computed
// field survives closing and reopening the return.
#include "canton/ge/GeCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/LinkedFields.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/Formular.h"
#include "forms/PageSchedules.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "tests/shell/StartupFixture.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace {

class GeDemoReturn : public shell_tests::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    schedules::installSchedules();
    ASSERT_EQ(start(), std::nullopt);
    shell_tests::runEvents();
    ASSERT_TRUE(clients::KundeInit(1, true));
  }
  void TearDown() override {
    if (window_) window_->Unload();
    window_.reset();
    forms::setPageSchedules(nullptr);
    schedules::resetScheduleState();
    core::setCantonLayer(nullptr);
    StartupFixture::TearDown();
  }
  forms::Formular& openPage(const char* key) {
    if (window_) window_->Unload();
    core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(key));
    core::gTaxForm().Magnification = core::Currency::fromInt(100);
    window_ = std::make_unique<forms::Formular>();
    window_->resize(1000, 760);
    window_->show();
    QApplication::processEvents();
    EXPECT_TRUE(window_->Load());
    QApplication::processEvents();
    return *window_;
  }
  // The page's icon beside the field, or none.
  const forms::Options* iconOf(const QString& key) const {
    for (const forms::Options& icon : window_->content().colOptions)
      if (icon.key == key) return &icon;
    return nullptr;
  }
  std::unique_ptr<forms::Formular> window_;
};

TEST_F(GeDemoReturn, TheMainReturnShowsTheMasterDataAndItsLinks) {
  openPage("GHS GHA");
  const core::ValueArray& texts = core::valueStore().mainForm.VA;
  EXPECT_EQ(texts(0, 15), "660.000.101");
  EXPECT_EQ(texts(0, 51), "20150042");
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

}  // namespace
