// The federal forms on a copy of the demo data, through the program's own path: the return
// opened, a page read through the Geneva layer, typed into and saved.
#include "canton/ge/GeCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/DbState.h"
#include "core/FormRecordsets.h"
#include "core/HandOver.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "federal/MissingEntries.h"
#include "platform/Database.h"
#include "tests/federal/FederalFixture.h"
#include "tests/platform/DatabaseFixture.h"
#include "tools/demodata/DemoClientDb.h"

#include <gtest/gtest.h>

namespace {

using federal_testing::FederalFixture;
using testing_support::must;

// This client number also picks the stored records: stored() turns 2 into the Kunde_Nr "A2".
constexpr std::int32_t kAssociation = 2;

// A canton layer whose hand-over writer is form 12's.
class FormTwelveWriter : public core::CantonLayer {
 public:
  // The canton argument has no name and plays no part; whichever canton is passed, the writer
  // called is the one for "BL".
  void KantonWriteUebergabe(const QString&) override { core::federalForms().WriteFederalForm(QStringLiteral("BL")); }
};

// SetUp builds a complete program state around a fresh copy of the demo data, and each test then
// works on the global arrays and the open page as the program does. FederalDemoCompany reuses this
// SetUp and then changes to another client.
class FederalDemoReturn : public FederalFixture {
 protected:
  void SetUp() override {
    FederalFixture::SetUp();
    const QString folder = dir() + QStringLiteral("demo-data");
    // The builder returns a message only when it fails, so an empty result means the folder is
    // ready. The assertion leaves SetUp at once, before a database is opened in a folder that was
    // not built.
    const auto failure = demodata::makeDemoDataFolder(folder, true);
    ASSERT_FALSE(failure) << failure->toStdString();
    // DbPfad carries its closing slash, while folder has none, which is why the file name in the
    // next statement brings its own.
    core::gProjekt().DbPfad = folder + QLatin1Char('/');
    core::gKundeDB().emplace(must(platform::Database::open(folder + QStringLiteral("/fiskaroJur.MDB"))));
    // The exchange hands back the layer that was in place. It is kept so that TearDown can restore
    // it for the tests that follow.
    previous_ = core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    // This comes last because the client is initialised on the open client database and with the
    // Geneva layer in place.
    ASSERT_TRUE(clients::KundeInit(kAssociation, true));
  }
  // Undoes SetUp from the inside out: the recordsets go first, then the form data database, the
  // canton layer and the client database, and the base fixture last.
  void TearDown() override {
    core::resetFormRecordsets();
    core::setFormDataDatabase({});
    core::setCantonLayer(std::move(previous_));
    core::gKundeDB().reset();
    FederalFixture::TearDown();
  }
  // The stored record of page A of the group, unscrambled.
  QString stored(const QString& group) {
    // Needs the form data database to be set, so call this only between SetUp and TearDown.
    platform::Database& db = *core::formDataDatabase();
    const auto rows = must(db.select(QStringLiteral("SELECT Wert FROM UEBERGABE WHERE Kunde_Nr = ? AND DBField = ?"),
                                     {QStringLiteral("A%1").arg(kAssociation), group}));
    // A missing row also reads as an empty string, so an empty result means that nothing is
    // stored, whether or not the row still exists.
    return rows.rows.empty() ? QString() : core::fnEnDeCr(rows.rows.front().at(0));
  }
  std::unique_ptr<core::CantonLayer> previous_;
};

TEST_F(FederalDemoReturn, ASavedForm106HandsOverItsDividend) {
  // The page has to be in the catalogue first, because open() looks it up there by its key and
  // copies it into the global open form.
  core::cantonLayer().MakeTaxForms(QStringLiteral("VTA VTA"), QStringLiteral("106"), 0);
  open(QStringLiteral("VTA VTA"));
  core::cantonLayer().KantonLesen(QStringLiteral("VTA VT"), QStringLiteral("A---"));
  EXPECT_EQ(core::VD()(0, 1), QStringLiteral("1")) << "the reader gave the switch its initial value";
  // Both amounts are typed in after the read, which fills the same arrays. The second one, 350.05,
  // is the figure that has to come back from the hand-over below.
  core::VN()(0, 4) = QStringLiteral("1000.10");
  core::VN()(0, 5) = QStringLiteral("350.05");
  core::Speichern(false, QStringLiteral("VT"), QStringLiteral("VTA"), QStringLiteral("A---"), false, true, false, false);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(core::POD(QStringLiteral("VTA"), 0, 1), QStringLiteral("350.05"));
  // The stored record holds each value followed by the character 0xFF, so the single value 350.05
  // becomes "350.05" plus that character.
  EXPECT_EQ(stored(QStringLiteral("VTA")), QStringLiteral("350.05") + QChar(0xFF));

  // Saved with form 12's writer, which hands over nothing, the page's stored record is emptied,
  // so that nothing reads the old dividend any more.
  auto geneva = core::setCantonLayer(std::make_unique<FormTwelveWriter>());
  core::Speichern(false, QStringLiteral("VT"), QStringLiteral("VTA"), QStringLiteral("A---"), false, true, false, true);
  // The Geneva layer returns before the checks, and the writer, handed back by this call and not
  // kept, is destroyed here. TearDown then finds the layer that SetUp installed.
  core::setCantonLayer(std::move(geneva));
  EXPECT_TRUE(core::valueStore().gUebergabePages[0].isEmpty());
  EXPECT_EQ(stored(QStringLiteral("VTA")), QString());
}

// No page is opened here: the note is made from the client that SetUp initialised. It consists of
// the heading and three missing entries, in this fixed order, and every line including the last
// ends with a carriage return and line feed.
TEST_F(FederalDemoReturn, Form103OfTheAssociationListsWhatIsMissing) {
  const QString note = federal::MissingEntriesForm103(0);
  const QString heading = T("Msg103Druck").replace(QStringLiteral("XXX"), QStringLiteral("103"));
  const QString br = QStringLiteral("\r\n");
  EXPECT_EQ(note, heading + br + T("Msg103Dossier") + br + T("Msg103EndeGJahr") + br + T("Msg103DatumDruck") + br);
}

}  // namespace

namespace {

// The demo company's forms 106 and 103 as the demo builder stores them.
class FederalDemoCompany : public FederalDemoReturn {
 protected:
  // The base SetUp has already initialised client 2, so this second KundeInit switches the same
  // open database to client 1.
  void SetUp() override {
    FederalDemoReturn::SetUp();
    ASSERT_TRUE(clients::KundeInit(kCompany, true));
  }
  static constexpr std::int32_t kCompany = 1;
};

TEST_F(FederalDemoCompany, Form103HoldsItsShareLineAndTheTaxOfForm106) {
  core::cantonLayer().MakeTaxForms(QStringLiteral("VTA VTA"), QStringLiteral("106"), 0);
  open(QStringLiteral("VTA VTA"));
  core::cantonLayer().KantonLesen(QStringLiteral("VTA VT"), QStringLiteral("A---"));
  EXPECT_EQ(core::VA()(0, 23), QStringLiteral("1234567"));
  EXPECT_EQ(core::VA()(0, 24), QStringLiteral("7654321"));
  EXPECT_EQ(core::VA()(0, 9), QStringLiteral("Dupont"));
  EXPECT_EQ(core::VN()(0, 4), QStringLiteral("1000.10"));
  EXPECT_EQ(core::POD(QStringLiteral("VTA"), 0, 1), QStringLiteral("350.05"));

  // Reading the second page reuses row 0 of the same arrays, so the checks on form 106 must be
  // finished before this point. Index 8 of VA now belongs to form 103.
  core::cantonLayer().MakeTaxForms(QStringLiteral("VSA VSA"), QStringLiteral("103"), 0);
  open(QStringLiteral("VSA VSA"));
  core::cantonLayer().KantonLesen(QStringLiteral("VSA VS"), QStringLiteral("A---"));
  EXPECT_EQ(core::VA()(0, 8), QStringLiteral("1234567"));
  EXPECT_EQ(core::VA()(0, 13), QStringLiteral("15.04.2015"));
  EXPECT_EQ(core::VA()(0, 15), QStringLiteral("Namenaktien"));
  EXPECT_EQ(core::VN()(0, 1), QStringLiteral("10000"));
  // Computed again from the stored entries, the page shows the same figures.
  for (const int i : {8, 10, 11, 12}) core::VN()(0, i).clear();
  core::federalForms().CalcFederalForm(QStringLiteral("VS"));
  EXPECT_EQ(core::VN()(0, 10), QStringLiteral("10000"));
  EXPECT_EQ(core::VN()(0, 11), QStringLiteral("3500.00"));
  EXPECT_EQ(core::VN()(0, 8), QStringLiteral("350.00"));
  // The figures hang together: 3500 is 35 percent of 10000, the tax from form 106 counts as 350,
  // and 3500 less 350 leaves 3150.
  EXPECT_EQ(core::VN()(0, 12), QStringLiteral("3150"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

}  // namespace
