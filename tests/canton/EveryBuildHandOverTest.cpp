// The hand-over of every build's demo return: the tax computation command on its open main
// return saves it, which writes the records of the main return's pages anew, and the window it
// opens takes its inputs from them; opened again, the return reads the same records back from
// the form-data database and its tax computation shows the same inputs. A build without a tax
// computation says so and still writes its records.
#include "tests/canton/DemoBuildFixture.h"

#include "canton/common/frmBerechnung.h"
#include "core/DbState.h"
#include "core/FormRows.h"
#include "core/HandOver.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/Eingaben.h"
#include "forms/Formular.h"
#include "forms/PageContent.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using canton_testing::BuildRow;

class HandOver : public canton_tests::EveryBuildDemo {
 protected:
  void SetUp() override {
    EveryBuildDemo::SetUp();
    installTaxComputation();
  }

  // What the tax computation shows as its inputs: the company window's input fields and boxes,
  // or the values of the page that answers the command.
  static QStringList inputsOf(QWidget& shown) {
    QStringList inputs;
    if (auto* window = dynamic_cast<canton::frmBerechnung*>(&shown)) {
      for (const QLineEdit* input : window->VN) inputs << input->text();
      inputs << QString::number(window->SSCheck1->isChecked()) << QString::number(window->SSCheck2->isChecked());
      return inputs;
    }
    if (auto* page = dynamic_cast<forms::Formular*>(&shown)) {
      const forms::PageContent& content = page->content();
      for (const auto* fields : {&content.colVA, &content.colVN, &content.colVR})
        for (int i = 1; i <= fields->count(); ++i) inputs << fields->at(i).Text;
    }
    return inputs;
  }

  // The stored hand-over record of the main return's page.
  static QString storedRecord(QChar letter) {
    const auto stored = core::ReadRecForm(QString(letter), QStringLiteral("GHS"), QStringLiteral("UEBERGABE"));
    EXPECT_TRUE(stored.ok()) << letter.toLatin1();
    return stored.ok() ? stored.value() : QString();
  }
};

TEST_P(HandOver, SavingTheMainReturnWritesItsRecordsAndTheTaxComputationReadsThemBack) {
  const BuildRow& build = GetParam();
  // The records the demo save left go; the return's save writes them anew.
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  auto& db = core::gProjDB();
  ASSERT_TRUE(db);
  ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM UEBERGABE WHERE DBField = 'GHS' AND Kunde_Nr IN ('A%1', 'B%1', 'C%1', 'D%1')")
                              .arg(build.demoReturn))
                  .ok());
  core::resetValueStore();
  ASSERT_TRUE(clients::KundeInit(build.demoReturn, true));
  shell::RunFormMenus(QLatin1String(build.startPage));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);

  QStringList shown;
  const bool window = build.firmenBerechnung || build.taxPage;
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(runTaxComputation([&](QWidget& w) { shown = inputsOf(w); }), window ? 1 : 0);
  if (window) {
    EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
    if (build.mainReturnComputes) {
      EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString& input) { return !input.isEmpty() && input != QLatin1String("0"); }))
          << "the demo company's figures reach the tax computation";
    }
  } else {
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes.front().text, core::GetSprachText(QStringLiteral("Keine Steuerberechnung")));
  }
  dialogs().msgBoxes.clear();
  const QString handedOver = core::valueStore().gUebergabeGH;
  for (const QChar letter : QString::fromLatin1(build.handOverPages)) {
    SCOPED_TRACE(letter.toLatin1());
    const QString record = storedRecord(letter);
    EXPECT_FALSE(record.isEmpty());
    if (letter == QLatin1Char('A')) {
      EXPECT_EQ(record, handedOver.trimmed());
    }
  }
  const QString stored = storedRecord(QLatin1Char('A'));

  // Opened again with an empty hand-over cache, the return reads the stored records.
  shell::CloseMainForm(false);
  core::resetValueStore();
  ASSERT_TRUE(clients::KundeInit(build.demoReturn, true));
  EXPECT_EQ(core::Ueb_Read(0, QStringLiteral("GHS")).trimmed(), stored);
  if (build.firmenBerechnung) {
    canton::frmBerechnung again;
    again.Form_Load();
    EXPECT_EQ(inputsOf(again), shown);
  } else if (build.taxPage) {
    shell::RunFormMenus(QLatin1String(build.taxPage));
    QApplication::processEvents();
    ASSERT_NE(shell::pageWindow(), nullptr);
    EXPECT_EQ(inputsOf(*shell::pageWindow()), shown);
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, HandOver, testing::ValuesIn(canton_testing::kBuilds), canton_testing::buildName);

}  // namespace
