// The demo data folder's hand-over records are what the Geneva writer gives for its seeded
// pages, and its municipalities have the multipliers the calculations look up.
#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeMultiplier.h"
#include "core/Blanks.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/LesenDB.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "federal/FederalCatalogue.h"
#include "platform/Database.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/support/CoreFixture.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoHandOverPages.h"

#include <gtest/gtest.h>

namespace {

using testing_support::must;

const QString kSep(QChar(0xFF));

class DemoHandOver : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    folder_ = dir() + QStringLiteral("demo-data");
    const auto failure = demodata::makeDemoDataFolder(folder_, true);
    ASSERT_FALSE(failure) << failure->toStdString();
    folder_ += QLatin1Char('/');
  }
  void TearDown() override {
    core::resetFormRecordsets();
    core::setFormDataDatabase({});
    core::setCantonLayer(nullptr);
    formData_.reset();
    CoreFixture::TearDown();
  }
  // The stored record of a page, unscrambled; nothing when there is no row.
  std::optional<QString> stored(const QString& letter, const QString& group) {
    const auto rows = must(formData_->select(
        QStringLiteral("SELECT Wert FROM UEBERGABE WHERE Kunde_Nr = ? AND DBField = ?"), {letter + "1", group}));
    if (rows.rows.empty()) return std::nullopt;
    return core::fnEnDeCr(rows.rows.front().at(0));
  }

  QString folder_;
  std::optional<platform::Database> formData_;
};

TEST_F(DemoHandOver, TheStoredRecordsAreTheWritersOwn) {
  formData_.emplace(must(platform::Database::open(folder_ + QStringLiteral("GE/GE15J.MDB"))));
  core::setFormDataDatabase([this] { return &*formData_; });
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(1));
  must(core::OpenFormRecordsets(*formData_, 1));
  core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
  // The federal forms' writer, as the demo tool installs it.
  core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  core::gProjekt().Kapital = true;  // the demo company's return type
  for (const demodata::SeededForm& form : demodata::seededForms()) {
    const QString group = QLatin1String(form.group);
    const QString code = QLatin1String(form.code);
    const QString menuKey = group + QLatin1Char(' ') + code + QLatin1Char('A');
    if (!core::gTaxForms().Item(menuKey)) core::cantonLayer().MakeTaxForms(menuKey, QStringLiteral("Page"), 0);
  }

  QStringList written;
  core::LesenDB(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  for (const demodata::SeededForm& form : demodata::seededForms()) {
    const QString group = QLatin1String(form.group);
    const QString code = QLatin1String(form.code);
    // The pages as the tool computed and stored them; the main return's record is built by
    // its calculation.
    if (code == QLatin1String("GH")) demodata::readComputedForm(group, code, QLatin1String(form.pages));
    else core::LesenDB(group + QLatin1Char(' ') + code, QLatin1String(form.pages));
    core::cantonLayer().KantonWriteUebergabe(code);
    for (int page = 0; page < 4; ++page) {
      const QString letter(QChar(u'A' + page));
      if (!QLatin1String(form.pages).contains(letter)) continue;
      const QString built = code == QLatin1String("GH") && page == 0
                                ? core::valueStore().gUebergabeGH
                                : core::trimBlanks(core::valueStore().gUebergabePages.at(static_cast<std::size_t>(page)));
      const auto row = stored(letter, group);
      if (built.isEmpty() && code != QLatin1String("GH")) {
        EXPECT_FALSE(row.has_value()) << group.toStdString() << ' ' << page;
        continue;
      }
      ASSERT_TRUE(row.has_value()) << group.toStdString() << ' ' << page;
      EXPECT_EQ(*row, built) << group.toStdString() << ' ' << page;
      written << group + letter;
    }
  }
  EXPECT_EQ(written, (QStringList{"B3LA", "SJVA", "H00A", "B00A", "HJAA", "TRLB", "EA2A", "EA2B", "EALA", "EALB", "EBLA",
                                  "EBLB", "GHSA", "GHSB", "GHSC", "GHSD", "VTAA"}));
  // The main return's record holds its computed profit and capital, after the annexes'.
  const QStringList main = stored("A", "GHS")->split(kSep);
  EXPECT_FALSE(main.value(3).isEmpty());
  EXPECT_FALSE(main.value(4).isEmpty());

  // A few items as the seeds give them: the secured mortgage and the provision, the list
  // sheet with its further sheet, annex M's result, the upkeep of the building. EAL's page B
  // item 1 is Vaud's quarter of the taxable profit 481508.
  EXPECT_EQ(stored("A", "SJV")->split(kSep).value(0), "128000");
  EXPECT_EQ(stored("A", "EAL")->split(kSep).value(0), "159573");
  EXPECT_EQ(stored("B", "EAL")->split(kSep).value(0), "120377");
  EXPECT_EQ(*stored("B", "TRL"), "55376ÿÿ");
  EXPECT_EQ(stored("A", "H00")->split(kSep).value(3), "-80.00");
  EXPECT_EQ(stored("A", "B00")->split(kSep).value(0), "2");
}

TEST_F(DemoHandOver, TheMunicipalitiesHaveTheirMultipliers) {
  core::gKundeDB().emplace(must(platform::Database::open(folder_ + QStringLiteral("fiskaroJur.MDB"))));
  EXPECT_EQ(canton::ge::GemeindeSteuerfuss(QString(), 19, QStringLiteral("Valmont-sur-Rhône")), "44.73");
  EXPECT_EQ(canton::ge::GemeindeSteuerfuss(QStringLiteral("6692"), 19, QString()), "41.5");
  EXPECT_EQ(canton::ge::GemeindeSteuerfuss(QString(), 19, QStringLiteral("chêne-vert")), "0");
  EXPECT_EQ(canton::ge::GemeindeSteuerfuss(QString(), 18, QStringLiteral("Valmont-sur-Rhône")), "");
}

}  // namespace
