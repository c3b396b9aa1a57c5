// The shipped configuration file holds the lists the program asks for.
#include "core/ConfigLists.h"

#include "core/Projekt.h"
#include "tests/support/CoreFixture.h"

namespace {

using core::gProjekt;

// Compared as a whole string, so the order of the codes and the bars at both ends count as much as
// the 26 codes themselves.
const QString kCantons =
    QStringLiteral("¦AG¦AI¦AR¦BE¦BL¦BS¦FR¦GE¦GL¦GR¦JU¦LU¦NE¦NW¦OW¦SG¦SH¦SO¦SZ¦TG¦TI¦UR¦VD¦VS¦ZG¦ZH¦");

class ShippedConfigListsTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::resetConfigLists();
    core::Projekt& p = geneva(dir());
    // Set after geneva(dir()), because the lists are to come from the data folder of the source
    // tree and not from the test's own directory.
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
  }
  void TearDown() override {
    core::resetConfigLists();
    CoreFixture::TearDown();
  }
};

TEST_F(ShippedConfigListsTest, FixedListsExistInEveryLanguage) {
  for (std::int16_t language = 1; language <= 3; ++language) {
    gProjekt().Sprachwahl = language;
    QString canton;
    const QString d1 = core::GetListD1(canton);
    const QStringList parts = d1.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    // Empty pieces are skipped, so the bars at the two ends add nothing to the count.
    EXPECT_EQ(parts.size(), 27) << "language " << language;
    // Indexed with language - 1: language 3 looks for ZH, a tab and Zurigo.
    const char* zurich[] = {"Zürich", "Zurich", "Zurigo"};
    EXPECT_TRUE(parts.contains(QStringLiteral("ZH\t") + QString::fromUtf8(zurich[language - 1]))) << d1.toStdString();
    for (const QString& list : {core::GetListD2(), core::GetListD3(), core::GetListLZ()}) {
      EXPECT_TRUE(list.startsWith(QLatin1Char('|')) && list.endsWith(QLatin1Char('|')));
      // A list of just | or || would pass the check of its ends and still hold no entry.
      EXPECT_GT(list.size(), 2) << "language " << language;
    }
  }
}

TEST_F(ShippedConfigListsTest, D1CodeListHoldsTheTwentySixCantons) {
  for (std::int16_t language = 1; language <= 3; ++language) {
    core::LoadD1CodeList(language);
    EXPECT_EQ(core::D1CodeList(), kCantons) << "language " << language;
  }
}

// The capital-tax rates of the real-estate sheets: a Geneva list in every language, written
// with the Geneva empty first entry.
TEST_F(ShippedConfigListsTest, GenevaHasAListOfItsOwn) {
  for (std::int16_t language = 1; language <= 3; ++language) {
    const QString list =
        core::GetListEntries(QStringLiteral("HH"), QStringLiteral("A"), QStringLiteral("N"), 87, language);
    // Each entry ends in ÿ|, so the expected ÿ|TauxCapGEÿ| reads as an empty entry followed by
    // TauxCapGE.
    EXPECT_EQ(list, QChar(0x00FF) + QStringLiteral("|TauxCapGE") + QChar(0x00FF) + QStringLiteral("|")) << list.toStdString();
  }
}

}  // namespace
