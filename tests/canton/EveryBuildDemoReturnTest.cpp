// The demo company's return of every build on the data folder scripts/run prepares: it opens
// through the master data on the build's first page; every page of its print list and of its
// catalogue opens without a message, and opening and leaving them stores nothing; a typed value
// and an inserted table line survive reopening the return; a missing or damaged page file and
// a missing or malformed definitions file give one message naming the file, and the build goes
// on.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tests/canton/MasterDataStep.h"
#include "tests/canton/StoredRows.h"

#include "core/SkinnedButton.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"
#include "printing/PrintEntryPoints.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using canton_testing::BuildRow;

class DemoReturn : public canton_tests::DemoPrintWiring<canton_tests::EveryBuildDemo> {
 protected:
  // The stored value of the row's field as its page shows it.
  void expectShown(const canton_testing::ShownValue& value) {
    openPage(value.page);
    if (!window_) return;
    EXPECT_EQ(field(value.field).Text, QString::fromUtf8(value.text)) << value.page << ' ' << value.field;
  }
};

// "To the return" in the master data of the open return opens the build's first page with the
// master data in its fields; then every page the print dialog lists opens and is left without
// typing, and the return's stored rows are the same afterwards.
TEST_P(DemoReturn, OpensThroughTheMasterDataAndEveryPageOfItsPrintListOpensAndStoresNothing) {
  const BuildRow& build = GetParam();
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  EXPECT_EQ(canton_tests::runMasterDataStep(canton_tests::toTheReturn), 1);
  ASSERT_NE(shell::pageWindow(), nullptr) << "no page opened";
  EXPECT_EQ(core::gTaxForm().key, QLatin1String(build.startPage));
  const forms::PageContent& page = shell::pageWindow()->content();
  const QString masterField = QLatin1String(build.masterData.field);
  EXPECT_EQ(page.colVA.item(masterField.mid(1)).Text, QString::fromUtf8(build.masterData.text)) << build.masterData.field;
  shell::CloseMainForm(false);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();

  const QStringList keys = printListPages();
  ASSERT_TRUE(keys.contains(QLatin1String(build.startPage))) << keys.join(QLatin1Char(',')).toStdString();
  const QStringList before = canton_tests::storedRows(build.demoReturn);
  ASSERT_FALSE(before.isEmpty());
  ASSERT_TRUE(clients::KundeInit(build.demoReturn, true));
  for (const QString& key : keys) {
    if (shell::isSpecialPageKey(key)) continue;
    SCOPED_TRACE(key.toStdString());
    shell::RunFormMenus(key);
    QApplication::processEvents();
    EXPECT_NE(shell::pageWindow(), nullptr);
    EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
    dialogs().msgBoxes.clear();
  }
  shell::CloseMainForm(false);
  EXPECT_EQ(canton_tests::storedDifference(before, canton_tests::storedRows(build.demoReturn)), QString());
}

// Every page of the return's catalogue opens in the page window without a message, each field
// within its page's counts; the notes and enclosures, which open in the supplementary-sheet
// window, aside.
TEST_P(DemoReturn, EveryPageOfTheCatalogueOpensWithoutAMessage) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  QStringList keys;
  for (int i = 1; i <= core::gTaxForms().Count(); ++i) keys << core::gTaxForms().Item(i).key;
  ASSERT_GT(keys.size(), GetParam().pagesAtLeast);
  for (const QString& key : keys) {
    const core::TaxForm& form = *core::gTaxForms().Item(key);
    const QString code = form.Name + form.page;
    if (code == QLatin1String("NOA") || code == QLatin1String("BBA")) continue;
    SCOPED_TRACE(key.toStdString());
    openPage(key.toLatin1().constData());
    EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
    dialogs().msgBoxes.clear();
    if (!window_) continue;
    const forms::PageContent& page = window_->content();
    for (const auto& [fields, count] : {std::pair{&page.colVA, form.AnzVA}, std::pair{&page.colVN, form.AnzVN},
                                        std::pair{&page.colVR, form.AnzVR}})
      for (const forms::Eingaben& f : *fields) EXPECT_LE(f.Index, count) << f.Name.toStdString() << f.Index;
  }
}

// With the page file of GHC removed and that of GHD damaged, each page names its file and
// closes; the program goes on and the next page opens with its stored values.
TEST_P(DemoReturn, AMissingOrDamagedPageFileIsNamedAndThePageCloses) {
  const BuildRow& build = GetParam();
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  // The form set of the build's language (a bilingual build names it after the language).
  const QString set = core::gProjekt().KtMMF();
  const QString prefix = set + QStringLiteral("15");
  const QString pages = programFolder() + set + QStringLiteral("/BMP15_jur/");
  ASSERT_TRUE(QFile::remove(pages + prefix + QStringLiteral("GHC.MMF")));
  QFile damaged(pages + prefix + QStringLiteral("GHD.MMF"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
  damaged.write("no page");
  damaged.close();
  for (const char* key : {"GHS GHC", "GHS GHD"}) {
    SCOPED_TRACE(key);
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    if (window_) window_->Unload();
    core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(key));
    window_ = std::make_unique<forms::Formular>();
    EXPECT_FALSE(window_->Load());
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(prefix + QString::fromLatin1(key).mid(4, 3)))
        << dialogs().msgBoxes.front().text.toStdString();
    window_.reset();
  }
  dialogs().msgBoxes.clear();
  expectShown(build.stored);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// The canton's definitions file missing, then malformed: one message names it, and the return
// and its pages still open with their stored values.
TEST_P(DemoReturn, AMissingOrMalformedDefinitionsFileIsReportedOnceAndPagesStillOpen) {
  const BuildRow& build = GetParam();
  const QString path = programFolder() + QLatin1String(build.definitionsFile);
  const QString name = path.section(QLatin1Char('/'), -1);
  for (const char* content : {static_cast<const char*>(nullptr), "<dataroot><EG><n>RV</n></EG>"}) {
    SCOPED_TRACE(content ? "malformed" : "missing");
    ASSERT_TRUE(QFile::exists(path) || content);
    QFile::remove(path);
    if (content) {
      QFile malformed(path);
      ASSERT_TRUE(malformed.open(QIODevice::WriteOnly));
      malformed.write(content);
    }
    shell::resetPageState();
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1, 1, 1, 1};
    ASSERT_NO_FATAL_FAILURE(openDemoReturn());
    int naming = 0;
    for (const auto& box : dialogs().msgBoxes) naming += box.text.contains(name) ? 1 : 0;
    EXPECT_EQ(naming, content || !build.definitionsInEveryLanguage ? 1 : 0);
    dialogs().msgBoxAnswers.clear();
    expectShown(build.stored);
    if (!window_) return;
    window_->Unload();
    window_.reset();
  }
}

// A value typed on a page of the main return and a line inserted into the table of a list page
// are saved as the page's save stores them and shown again once the return is opened again;
// a stored value beside them stays.
TEST_P(DemoReturn, ATypedValueAndAnInsertedLineSurviveReopeningTheReturn) {
  const BuildRow& build = GetParam();
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  typeOver(openPage(build.typed.page), build.typed.field, QString::fromUtf8(build.typed.typed));
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, true, true);

  const canton_testing::TableLine& line = build.tableLine;
  const QStringList cells{QStringLiteral("Bergbahnen Tannberg AG"), QStringLiteral("Alpenkraft AG")};
  if (line.page) {
    openPage(line.page);
    core::ValueArrays& pages = core::valueStore().pages;
    pages.VA(line.row, line.cell) = cells[0];
    pages.VA(line.row, line.cell + line.width) = cells[1];
    forms::setCurrentField(&const_cast<forms::Eingaben&>(field(line.field)));
    core::cantonLayer().MakeGrids();
    forms::pageGrids().CopyLine(11);
    forms::setCurrentField(nullptr);
    EXPECT_EQ(pages.VA(line.row, line.cell), QString());
    EXPECT_EQ(pages.VA(line.row, line.cell + line.width), cells[0]);
    EXPECT_EQ(pages.VA(line.row, line.cell + 2 * line.width), cells[1]);
    const core::TaxForm form = core::gTaxForm();
    core::Speichern(false, form.Name, form.DBField, form.Pages, false, true, true, true);
  }

  window_->Unload();
  window_.reset();
  core::resetValueStore();
  ASSERT_TRUE(clients::KundeInit(build.demoReturn, true));
  openPage(build.typed.page);
  EXPECT_EQ(field(build.typed.field).Text, QString::fromUtf8(build.typed.shown));
  expectShown(build.stored);
  if (!line.page) return;
  openPage(line.page);
  // The fields of a page count from 0 on each page.
  const auto cell = [&line](int n) { return QStringLiteral("A%1").arg(line.cell + n * line.width, 3, 10, QLatin1Char('0')).toLatin1(); };
  EXPECT_EQ(field(cell(1).constData()).Text, cells[0]);
  EXPECT_EQ(field(cell(2).constData()).Text, cells[1]);
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, DemoReturn, testing::ValuesIn(canton_testing::kBuilds), canton_testing::buildName);

}  // namespace
