// The Geneva start-up on a copy of the program folder and a demo data folder reads the
// shipped schedule definitions, and the debts page then marks its schedule fields.
#include "canton/ge/GeCantonLayer.h"
#include "core/Assistenten.h"
#include "core/Felder.h"
#include "core/ScheduleFileSuffix.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "federal/FederalCatalogue.h"
#include "forms/Formular.h"
#include "forms/PageSchedules.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "shell/StartupServices.h"
#include "tests/shell/StartupFixture.h"

#include <gtest/gtest.h>

namespace {

class GeStartupSchedules : public shell_tests::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    schedules::installSchedules();
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  }
  void TearDown() override {
    forms::setPageSchedules(nullptr);
    core::setScheduleFileSuffix({});
    schedules::resetScheduleState();
    core::setCantonLayer(nullptr);
    StartupFixture::TearDown();
  }
};

TEST_F(GeStartupSchedules, TheStartReadsTheDefinitionsAndTheDebtsPageShowsItsScheduleFields) {
  ASSERT_EQ(start(), std::nullopt);
  shell_tests::runEvents();
  for (const auto& box : dialogs().msgBoxes) ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();
  // The shipped schedules, the federal sets the file names and the real-estate sheet copies.
  EXPECT_EQ(schedules::scheduleState().gAufstellungen.Count(), 85 + 9 + 40);
  // The guided-input steps are built with the standard menus through the installed service.
  ASSERT_TRUE(shell::startupServices().BuildAssistantMenu);
  shell::BuildAssistantMenu();
  ASSERT_EQ(core::gAssistenten().Count(), 1);
  EXPECT_EQ(core::gAssistenten().Item(1).key, QStringLiteral("S|KUNDENSTAMM"));

  for (const char* column : {"NameSt", "VornameSt", "NameEG", "VornameEG", "ZivilstandID", "FrauAnrede", "MitarbeitVoll", "PLZ", "Ort"})
    core::gFelder().Add(QString::fromLatin1(column), QString());
  core::gTaxForm() = *core::gTaxForms().Item(QStringLiteral("SJV SJA"));
  forms::Formular window;
  window.resize(1000, 800);
  ASSERT_TRUE(window.Load());
  QStringList marked;
  for (const forms::Eingaben& field : window.content().colVA)
    if (field.Defaults.startsWith(QLatin1String("#OL"))) marked << QStringLiteral("A") + core::FnKey(field.Index);
  for (const forms::Eingaben& field : window.content().colVN)
    if (field.Defaults.startsWith(QLatin1String("#OL"))) marked << QStringLiteral("N") + core::FnKey(field.Index);
  // A000 carries the canton's own dialog button.
  EXPECT_EQ(marked, (QStringList{"A000", "A002", "A032", "A062", "A092"}));
  EXPECT_EQ(window.content().colOptions.size(), 5U);
  window.Unload();
}

}  // namespace
