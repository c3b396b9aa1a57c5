// The Fribourg demo on the demo folder in each of its two languages: the company's return opens
// on its main return with the pages of that language's set, its master data and the captions of
// that language, the continuation sheet of the allocation opens, the association's return opens
// on its own main return with its captions, and the securities list holds the lines of its stored
// schedule. Pictures of the main returns' pages in both languages and of an allocation sheet go
// to the folder FISKARO_SCREENSHOTS names.
#include "tests/canton/CaptionChecks.h"
#include "tests/canton/DemoBuildFixture.h"

#include "clients/KundeInit.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/Texts.h"
#include "core/ValueStore.h"

#include <QDir>

#include <vector>

#include <gtest/gtest.h>

namespace {

// One language's start: the company's main return with that language's set and titles, its
// master data, and the allocation's second sheet.
struct LanguageCase {
  int language;
  const char* prefix;
  const char* title;
  const char* picture;
  // The caption beside the business year's first day on page 1 of both main returns.
  const char* yearStart;
};

const LanguageCase kGerman{1, "FG", "Steuererklärung", "GHA-de", "Beginn des Geschäftsjahres"};
const LanguageCase kFrench{2, "FR", "Déclaration d'impôt", "GHA-fr", "Début de l'exercice"};

class FrDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  FrDemoReturn() : DemoBuildFixture("FR") {}

  // The build started in the language chosen at an earlier start, the demo company's return open.
  void startIn(int language) {
    setUser(shell_tests::cantonKey(QStringLiteral("FR")), QStringLiteral("Sprache"), QString::number(language));
    ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  }

  void checkCompany(const LanguageCase& c);
  void checkAssociation(const LanguageCase& c);

  // The caption stands in the row of the open page's field.
  void expectCaption(const char* key, const char* caption) {
    EXPECT_TRUE(canton_testing::captionShown(window_->content(), field(key), QString::fromUtf8(caption))) << key << " " << caption;
  }

  // A sheet's page opened, a value typed over, the sheet saved and closed as leaving it does.
  void typeAndSave(const char* key, const char* field, const char* text, const char* pattern) {
    forms::Formular& page = openPage(key);
    typeOver(page, field, QLatin1String(text));
    const QString k = QLatin1String(key);
    core::Speichern(false, k.mid(4, 2), k.left(3), QLatin1String(pattern), false, true, false, false);
    window_->Unload();
    window_.reset();
  }
  // A value of the main return's page C as its next read leaves it.
  QString mainReturnC(int index) {
    openPage("GHS GHC");
    return core::valueStore().mainForm.VN(2, index);
  }

  static void picture(QWidget& page, const QString& name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    EXPECT_TRUE(page.grab().save(folder + QStringLiteral("/fr-") + name + QStringLiteral(".png")));
  }
};

void FrDemoReturn::checkCompany(const LanguageCase& c) {
  ASSERT_NO_FATAL_FAILURE(startIn(c.language));
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Sprachwahl, c.language);
  EXPECT_EQ(p.KtMMF(), QLatin1String(c.prefix));
  EXPECT_TRUE(p.MMFPfad().endsWith(QStringLiteral("/%1/BMP15_jur/").arg(QLatin1String(c.prefix)))) << p.MMFPfad().toStdString();
  EXPECT_TRUE(p.Kapital);
  forms::Formular& page = openPage("GHS GHA");
  EXPECT_EQ(core::gTaxForm().Caption, QString::fromUtf8(c.title));
  EXPECT_EQ(field("A000").Text, QStringLiteral("CH-217.3.048.048-8"));
  EXPECT_EQ(field("A022").Text, QStringLiteral("01.01.2014"));
  expectCaption("A022", c.yearStart);
  picture(page, QLatin1String(c.picture));
  picture(openPage("GHS GHB"), QStringLiteral("GHB-") + QLatin1String(c.prefix));
  picture(openPage("GHS GHC"), QStringLiteral("GHC-") + QLatin1String(c.prefix));
  picture(openPage("IJA IJA"), QStringLiteral("IJA-") + QLatin1String(c.prefix));
  forms::Formular& sheet = openPage("I01 IJA");
  EXPECT_EQ(core::valueStore().pages.VA(0, 5), QStringLiteral("BE"));
  picture(sheet, QStringLiteral("IJA-sheet-2-") + QLatin1String(c.prefix));
}

// The association's return in the language: page 1 shows the caption of its business year.
void FrDemoReturn::checkAssociation(const LanguageCase& c) {
  ASSERT_NO_FATAL_FAILURE(startIn(c.language));
  ASSERT_TRUE(clients::KundeInit(canton_testing::buildRow("FR").associationReturn, true));
  openPage("VEA VEA");
  expectCaption("A019", c.yearStart);
  picture(*window_, QStringLiteral("VEA-") + QLatin1String(c.prefix));
  for (const char* key : {"VEA VEB", "VEA VEC", "VEA VED"})
    picture(openPage(key), QLatin1String(key).right(3) + QLatin1Char('-') + QLatin1String(c.prefix));
}

TEST_F(FrDemoReturn, TheCompanyOpensInGermanWithTheGermanSet) { ASSERT_NO_FATAL_FAILURE(checkCompany(kGerman)); }

TEST_F(FrDemoReturn, TheCompanyOpensInFrenchWithTheFrenchSet) { ASSERT_NO_FATAL_FAILURE(checkCompany(kFrench)); }

TEST_F(FrDemoReturn, TheAssociationsReturnShowsTheGermanCaptions) { ASSERT_NO_FATAL_FAILURE(checkAssociation(kGerman)); }

TEST_F(FrDemoReturn, TheAssociationsReturnShowsTheFrenchCaptions) { ASSERT_NO_FATAL_FAILURE(checkAssociation(kFrench)); }

// A return entered in one language opens in the other: both tables caption the same fields.
TEST(FrCaptionTables, BothLanguagesCaptionTheSameFields) {
  const forms::FieldCaptions german = canton_testing::shippedCaptions(QStringLiteral("FG"));
  const forms::FieldCaptions french = canton_testing::shippedCaptions(QStringLiteral("FR"));
  ASSERT_FALSE(german.empty());
  std::vector<QString> germanFields;
  std::vector<QString> frenchFields;
  for (const auto& entry : german.entries()) germanFields.push_back(entry.first);
  for (const auto& entry : french.entries()) frenchFields.push_back(entry.first);
  EXPECT_EQ(germanFields, frenchFields);
}

TEST_F(FrDemoReturn, TheAssociationOpensOnItsOwnReturnAndTheSecuritiesListHoldsItsSchedule) {
  ASSERT_NO_FATAL_FAILURE(startIn(2));
  openPage("WJA WJA");
  EXPECT_EQ(core::valueStore().pages.VA(0, 9), QStringLiteral("Actions Broye Outillage SA"));
  EXPECT_EQ(core::valueStore().pages.VN(0, 4), QStringLiteral("36000"));
  window_->Unload();
  window_.reset();
  ASSERT_TRUE(clients::KundeInit(canton_testing::buildRow("FR").associationReturn, true));
  EXPECT_TRUE(core::gProjekt().Verein);
  EXPECT_NE(core::gTaxForms().Item(QStringLiteral("VEA VEC")), nullptr);
  picture(openPage("VEA VEC"), QStringLiteral("VEC"));
  EXPECT_EQ(field("N000").Text, QStringLiteral("42'000.00"));
}

// The main return reads the sheets through their stored records: a first-key value typed on the
// allocation, a yield on the participations and a depreciation reach page C at its next read.
TEST_F(FrDemoReturn, SavedSheetsReachTheMainReturnAtItsNextRead) {
  ASSERT_NO_FATAL_FAILURE(startIn(1));
  const QString share = mainReturnC(39);
  const QString percentage = mainReturnC(38);
  const QString reduction = mainReturnC(40);
  const QString depreciation = mainReturnC(63);
  EXPECT_FALSE(share.isEmpty());
  EXPECT_FALSE(reduction.isEmpty());

  typeAndSave("IJA IJA", "N001", "200000", "A---");
  EXPECT_NE(mainReturnC(39), share);
  EXPECT_NE(mainReturnC(38), percentage);
  typeAndSave("ABA ABB", "N000", "45000", "AB--");
  EXPECT_NE(mainReturnC(40), reduction);
  typeAndSave("AA0 AAA", "N003", "5000", "AB--");
  EXPECT_EQ(mainReturnC(63).toDouble() - depreciation.toDouble(), 5000.0);
  EXPECT_TRUE(dialogs().systemBoxes.empty()) << dialogs().systemBoxes.front().text.toStdString();
}

}  // namespace
