/*
 * Puts hand-over records into the cache, lets the association window read them and checks the
 * inputs VN, the results VR and the captions. Kalk_LESEN_Verein alone covers the reading of a
 * record, Form_Load reads and computes, and Kalk computes again from the texts in the window. The
 * canton and the association and corporation flags of the global project decide which record is
 * read and how, so they are set before a window is built and put back in TearDown.
 */
#include "canton/common/frmBerechnungVerein.h"
#include "core/CantonLayer.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "tests/canton/RecordItems.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QStandardItemModel>
#include <QTest>

// The same function stands in AssociationLoadersTest.cpp; inline lets both be linked into one
// program as long as the two definitions stay identical.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using namespace canton_testing::page_rows;

// A hand-over record of the fields in order.
QString record(std::initializer_list<const char*> fields) {
  QString text;
  // The separator follows the last field too. A field is known only by its position, so an empty
  // string must hold the place of a value that is not given.
  for (const char* field : fields) text += QString::fromLatin1(field) + kSep;
  return text;
}

class AssociationWindowComputation : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    // Selects German, the language of the texts and messages expected below.
    core::gProjekt().Sprachwahl = 1;
  }
  void TearDown() override {
    core::gProjekt().setKanton(QStringLiteral("GE"));
    core::gProjekt().Verein = false;
    core::gProjekt().Korporation = false;
    core::gProjekt().Sprachwahl = 0;
    CoreFixture::TearDown();
  }
  // Adds a municipality as a loader would and selects it. The columns are name, cantonal,
  // municipal and church multiplier, and id. The model takes ownership of the items.
  static void municipality(canton::frmBerechnungVerein& w, const QStringList& columns) {
    QList<QStandardItem*> row;
    for (const QString& column : columns) row << new QStandardItem(column);
    w.CmboModel->appendRow(row);
    w.Cmbo->setCurrentIndex(w.CmboModel->rowCount() - 1);
  }
  void shoot(QWidget& w, const QString& name) { testing_support::saveScreenshot(w, name); }
};

TEST_F(AssociationWindowComputation, ReadsTheCantonsHandOverRecord) {
  // Each group carries a different profit, so the amount that appears in the window tells which
  // record was read.
  const std::pair<const char*, const char*> records[] = {{"GAS", "1000"}, {"GCS", "2000"}, {"VEA", "3000"}, {"GJS", "4000"},
                                                          {"VES", "5000"}, {"VJA", "6000"}, {"VJS", "7000"}};
  for (const auto& [group, profit] : records) core::setCachedUebergabe(QString::fromLatin1(group), QStringLiteral("A"), record({profit}));
  // The flags matter only for some cantons: Jura reads GAS for an association and GCS otherwise,
  // and Graubünden reads VEA for an association or a corporation and GJS otherwise.
  struct Case {
    const char* canton;
    bool verein;
    bool korporation;
    const char* profit;
  } cases[] = {{"JU", true, false, "1000"}, {"JU", false, false, "2000"}, {"FR", false, false, "3000"},
               {"GR", true, false, "3000"}, {"GR", false, true, "3000"},  {"GR", false, false, "4000"},
               {"VD", false, false, "5000"}, {"AG", false, false, "6000"}, {"BL", false, false, "6000"},
               {"ZH", false, false, "6000"}, {"BE", false, false, "7000"}, {"SG", true, false, "7000"}};
  for (const Case& c : cases) {
    core::Projekt& p = core::gProjekt();
    p.setKanton(QString::fromLatin1(c.canton));
    p.Verein = c.verein;
    p.Korporation = c.korporation;
    canton::frmBerechnungVerein w;
    w.Kalk_LESEN_Verein();
    EXPECT_EQ(w.VN[0]->text(), QString::fromLatin1(c.profit)) << c.canton << c.verein << c.korporation;
    // The records have one field only, so the federal profit has no item of its own to read.
    EXPECT_EQ(w.VN[1]->text(), QString::fromLatin1(c.profit)) << "federal profit falls back to the cantonal";
  }
}

TEST_F(AssociationWindowComputation, TakesEachFieldOfTheRecordAsItsCantonReadsIt) {
  // Profits lose their decimals: 12399.80 becomes 12399. The federal profit is cut to full
  // hundreds, 8765 to 8700, and a 2 falls to zero and stays blank. Negative amounts are blank as
  // well. Vaud uses its capital of 300 also as the rate-determining one, and the rate-determining
  // profit is item 6 in St. Gallen but item 5 in Basel-Landschaft.
  struct Case {
    const char* canton;
    const char* group;
    QString fields;
    std::array<const char*, 6> inputs;
    bool rateCapitalShown;
    bool rateProfitShown;
  } cases[] = {
      {"BE", "VJS", record({"12399.80", "", "-5", "77", "88", "99"}), {"12399", "12300", "", "", "", ""}, false, false},
      {"BE", "VJS", record({"-50", "8765", "1000"}), {"", "8700", "1000", "", "", ""}, false, false},
      // Out of the canton: the taxable capital is item 4, the rate-determining one item 5.
      {"GR", "GJS", record({"1", "2", "300", "400", "500"}), {"1", "", "400", "", "500", ""}, true, false},
      {"VD", "VES", record({"1", "2", "300", "400", "500"}), {"1", "", "300", "", "300", ""}, true, false},
      {"SG", "VJS", record({"1", "2", "300", "400", "500", "600"}), {"1", "", "300", "", "", "600"}, false, true},
      {"BL", "VJA", record({"1", "2", "300", "400", "500", "600"}), {"1", "", "300", "", "", "500"}, false, true},
      {"BS", "VJS", record({"1", "2", "300", "1000000.50"}), {"1", "", "300", "1000000.50", "", ""}, false, false},
  };
  for (const Case& c : cases) {
    core::gProjekt().setKanton(QString::fromLatin1(c.canton));
    core::setCachedUebergabe(QString::fromLatin1(c.group), QStringLiteral("A"), c.fields);
    canton::frmBerechnungVerein w;
    w.Kalk_LESEN_Verein();
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(w.VN[i]->text(), QString::fromLatin1(c.inputs[i])) << c.canton << " VN(" << i << ")";
    // Tests isHidden because the window is never shown: isVisible would be false for each child,
    // whatever the canton.
    EXPECT_EQ(!w.VN[4]->isHidden(), c.rateCapitalShown) << c.canton;
    EXPECT_EQ(!w.Label1[16]->isHidden(), c.rateCapitalShown) << c.canton;
    EXPECT_EQ(!w.VN[5]->isHidden(), c.rateProfitShown) << c.canton;
    EXPECT_EQ(!w.Label1[17]->isHidden(), c.rateProfitShown) << c.canton;
  }
}

TEST_F(AssociationWindowComputation, AMissingTariffIsReportedOncePerOpening) {
  core::gProjekt().setKanton(QStringLiteral("SG"));
  core::setCachedUebergabe(QStringLiteral("VJS"), QStringLiteral("A"), record({"100000", "100000", "", "", "", "100000"}));
  // One answer for each of the two boxes expected, the first window's and the second's.
  dialogs().msgBoxAnswers = {1, 1};
  canton::frmBerechnungVerein w;
  w.Form_Load();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  const QString shown = dialogs().msgBoxes[0].text;
  EXPECT_TRUE(shown.startsWith(QStringLiteral("Die Tarifdatei "))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(dir() + QStringLiteral("Stv/SG/trfa15.txt")))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QStringLiteral("die davon abhängigen Steuern werden nicht berechnet."))) << shown.toStdString();
  // The profit tax and the total stay blank instead of showing zero, while the federal tax needs
  // no tariff file: 4.25 % of 100'000 is 4'250.00.
  EXPECT_TRUE(w.VR[0]->text().isEmpty());
  EXPECT_TRUE(w.VR[10]->text().isEmpty());
  EXPECT_EQ(w.VR[9]->text(), QStringLiteral("4'250.00"));
  // Computing again in the same window must stay silent; a newly opened window reports the missing
  // file once more.
  w.Kalk();
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u) << "once per opening";

  canton::frmBerechnungVerein again;
  again.Form_Load();
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);

  // With the shipped sample in place the profit tax is computed.
  writeFile(QStringLiteral("Stv/SG/trfa15.txt"), "Titel\r\n0|0|0.05\r\n999999999|0|0\r\n");
  // The file now exists, so no third box appears. Its rate of 0.05 on 100'000 gives 5'000.00.
  canton::frmBerechnungVerein loaded;
  loaded.Form_Load();
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(loaded.VR[0]->text(), QStringLiteral("5'000.00"));
}

// The FR build's own rate of associations: 5 % from a rate-determining profit of 10,000.
class FribourgRates final : public core::CantonLayer {
 public:
  double SteuersatzVereinFR(core::Currency profit) override { return profit >= core::Currency::fromInt(10000) ? 0.05 : 0; }
};

TEST_F(AssociationWindowComputation, TheFribourgProfitRateComesFromTheCantonLayer) {
  core::gProjekt().setKanton(QStringLiteral("FR"));
  // Item 5 is Fribourg's rate-determining profit. Its 10'000 just reaches the 5 %, which is then
  // applied to the taxable 20'000 and gives 1'000.00; taking the rate from the wrong amount would
  // not show in this step but in the next one.
  core::setCachedUebergabe(QStringLiteral("VEA"), QStringLiteral("A"), record({"20000", "", "", "", "10000"}));
  // The layer is global, so the previous one is kept and put back further down.
  auto previous = core::setCantonLayer(std::make_unique<FribourgRates>());
  canton::frmBerechnungVerein w;
  w.Form_Load();
  EXPECT_EQ(w.VR[0]->text(), QStringLiteral("1'000.00"));
  EXPECT_EQ(w.SatzGewinnText, QStringLiteral("5.0"));
  // One franc below the threshold, with the taxable profit unchanged: the tax falls to 0.00, which
  // proves that the rate follows this field. A rate of zero shows an amount, not a blank.
  w.VN[5]->setText(QStringLiteral("9'999"));
  w.Kalk();
  EXPECT_EQ(w.VR[0]->text(), QStringLiteral("0.00"));
  core::setCantonLayer(std::move(previous));
  // Without the FR build the rate is 0.
  w.VN[5]->setText(QStringLiteral("10000"));
  // The field is back at 10'000, where the test layer would give 5 %, so the zero can only come
  // from the layer's absence.
  w.Kalk();
  EXPECT_EQ(w.VR[0]->text(), QStringLiteral("0.00"));
}

TEST_F(AssociationWindowComputation, TheMunicipalityListOpensWhenTheUserComesToIt) {
  core::gProjekt().setKanton(QStringLiteral("BE"));
  canton::frmBerechnungVerein w;
  w.Form_Load();
  // A QComboBox without entries does not open its list, so one row is needed.
  municipality(w, {QStringLiteral("Bern"), QStringLiteral("3.06"), QStringLiteral("1.54"), QStringLiteral("0.2"), QStringLiteral("351")});
  w.show();
  // Focus reaches a widget only in the active window, hence the wait before the combo is given the
  // focus as if by the Tab key.
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.Cmbo->setFocus(Qt::TabFocusReason);
  // Runs the event loop for a moment, so that an opening that is delayed until after the focus
  // event can still happen.
  QTest::qWait(20);
  EXPECT_TRUE(w.Cmbo->view()->isVisible());
  // Its own list closing gives the focus back without opening it again.
  w.Cmbo->hidePopup();
  QTest::qWait(20);
  EXPECT_FALSE(w.Cmbo->view()->isVisible());
}

TEST_F(AssociationWindowComputation, TheMessageHasAllThreeLanguages) {
  // The placeholder must survive in each translation, since the window puts the path of the
  // missing tariff file in its place.
  for (const std::int16_t language : {1, 2, 3}) {
    const QString message = core::GetSprachText(QStringLiteral("Tarifdatei fehlt"), language);
    EXPECT_TRUE(message.contains(QStringLiteral("<Pfad>"))) << language;
  }
}

TEST_F(AssociationWindowComputation, EditsRecomputeAndResultsShowGrouped) {
  core::gProjekt().setKanton(QStringLiteral("BE"));
  // Start and end cover the whole year, which counts as 360 days, so the capital tax below is not
  // reduced.
  core::gFelder().Add(QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014"));
  core::gFelder().Add(QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014"));
  core::setCachedUebergabe(QStringLiteral("VJS"), QStringLiteral("A"), record({"85400", "", "250000"}));
  canton::frmBerechnungVerein w;
  w.Form_Load();
  // The row is added after Form_Load, so the next Kalk is the first computation that sees its
  // multipliers.
  municipality(w, {QStringLiteral("Bern"), QStringLiteral("3.06"), QStringLiteral("1.54"), QStringLiteral("0.207"), QStringLiteral("351")});
  w.Kalk();
  EXPECT_EQ(w.VN[0]->text(), QStringLiteral("85'400"));
  EXPECT_EQ(w.VN[2]->text(), QStringLiteral("250'000"));
  // Berne takes 2 % of 85'400, which is 1'708.00, and the federal 4.25 % gives 3'629.50. The
  // capital tax is 0.3‰ of 250'000, so 75.00.
  EXPECT_EQ(w.VR[0]->text(), QStringLiteral("1'708.00"));
  EXPECT_EQ(w.VR[1]->text(), QStringLiteral("3'629.50"));
  EXPECT_EQ(w.VR[2]->text(), QStringLiteral("75.00"));
  EXPECT_EQ(w.VR[4]->text(), QStringLiteral("1'708.00"));
  // The caption shows the municipal multiplier 1.54 as a percentage, together with the chosen
  // municipality's name.
  EXPECT_EQ(w.Label1[10]->text(), QStringLiteral("Gemeindesteuer, Bern (154.0%)"));
  EXPECT_EQ(w.VR[5]->alignment() & Qt::AlignRight, Qt::AlignRight);
  EXPECT_EQ(w.SatzGewinnText, QStringLiteral("2.0"));

  // Leaving an amount recomputes from the text with its apostrophes.
  w.VN[0]->setText(QStringLiteral("12'345"));
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  // The event is sent straight to the field, so the window need not be shown or active. The field
  // keeps 12'345, but the tax is 2 % of the 12'300 cut to full hundreds: 246.00.
  QApplication::sendEvent(w.VN[0], &leave);
  EXPECT_EQ(w.VN[0]->text(), QStringLiteral("12'345"));
  EXPECT_EQ(w.VR[0]->text(), QStringLiteral("246.00"));

  // Typing the days recomputes at every key.
  w.txt[0]->clear();
  // The capital tax is taken by days out of 360: 75 × 18 / 360 = 3.75, and after the next key 75 ×
  // 180 / 360 = 37.50.
  QTest::keyClicks(w.txt[0], QStringLiteral("18"));
  EXPECT_EQ(w.VR[2]->text(), QStringLiteral("3.75"));
  QTest::keyClicks(w.txt[0], QStringLiteral("0"));
  EXPECT_EQ(w.VR[2]->text(), QStringLiteral("37.50"));

  // Goes back to a full year and the first profit, so that the screenshot shows the amounts
  // checked at the start.
  w.txt[0]->setText(QStringLiteral("360"));
  w.VN[0]->setText(QStringLiteral("85400"));
  w.Kalk();
  shoot(w, QStringLiteral("association-window-BE-computed.png"));
}

}  // namespace
