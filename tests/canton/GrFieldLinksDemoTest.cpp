// The Graubünden pages on the demo folder as a user meets them: the schedules the options icons
// open load from the shipped definitions, and the main form shows the master data it follows.
#include "core/DelimitedFields.h"
#include "core/Fragen.h"
#include "core/LinkedFields.h"
#include "core/ValueStore.h"
#include "core/LesenDB.h"
#include "core/Speichern.h"
#include "forms/Formular.h"
#include "forms/PageContent.h"
#include "forms/PageWindowState.h"
#include "tests/canton/DemoBuildFixture.h"

#include "schedules/frmAufstellung.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace {

class GrFieldLinksDemo : public canton_tests::DemoBuildFixture {
 protected:
  GrFieldLinksDemo() : DemoBuildFixture("GR") {}
  // A fatal failure in SetUp keeps the test body from running, so each test can count on a started
  // build and the open demo return.
  void SetUp() override {
    DemoBuildFixture::SetUp();
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
  }
};

// The Graubünden layer, recording the entries the page window calls while it loads a page.
class RecordingGrLayer final : public canton::gr::GrCantonLayer {
 public:
  QStringList calls;
  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override {
    calls << QStringLiteral("MakeLinkedFields ") + pageCode;
    GrCantonLayer::MakeLinkedFields(pageCode, isMainForm);
  }
  void KantonLesen(const QString& formKey, const QString& pages) override {
    calls << QStringLiteral("KantonLesen %1 %2").arg(formKey, pages);
    GrCantonLayer::KantonLesen(formKey, pages);
  }
  void LesenHauptformular() override {
    calls << QStringLiteral("LesenHauptformular");
    GrCantonLayer::LesenHauptformular();
  }
  // Only recorded, not passed on: the main form's calculation itself is left out, while the other
  // entries still do their real work.
  void KalkHauptformular() override { calls << QStringLiteral("KalkHauptformular"); }
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override {
    calls << QStringLiteral("KantonKalk ") + formCode;
    GrCantonLayer::KantonKalk(drawOnlyFields, refresh, noRedraw, formCode);
  }
};

// Counts the separators, not the items between them: "a¦b¦" gives 2, and "a¦b" gives 1.
int itemCount(const QString& list) { return static_cast<int>(list.count(QStringLiteral("¦"))); }

TEST_F(GrFieldLinksDemo, TheIconsSchedulesLoadWithTheirColumns) {
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  // Maps a schedule's key to its number of columns. The map orders these pointers by address,
  // which does no harm, as each entry is checked by itself.
  const std::map<const char*, int> columns = {
      {"HJ0HJAVA104", 19}, {"HJ0HJAVN018", 19}, {"HJ0HJBVN045", 19}, {"KJAKJAVA033", 22},
      {"KJAKJDVN049", 22}, {"KJAKJDVN105", 22}, {"KJAKJDVN154", 22}, {"WJVWJAVN039", 7},
      {"D3LD3AVN084", 7},  {"D2LD2AVN060", 15}, {"K00KBAVA012", 12}, {"K00KBAVN035", 12}};
  const schedules::ScheduleState& state = schedules::scheduleState();
  for (const auto& [key, count] : columns) {
    const schedules::Aufstellung* schedule = state.gAufstellungen.Item(QLatin1String(key));
    ASSERT_NE(schedule, nullptr) << key;
    for (const QString* list : {&schedule->Breite, &schedule->Datentyp, &schedule->FixedAlign, &schedule->MaxLength})
      EXPECT_EQ(itemCount(*list), count) << key;
    // The captions carry one separator more than the other lists, for example 8 against 7 for
    // WJVWJAVN039.
    EXPECT_EQ(itemCount(schedule->Caption), count + 1) << key;
    EXPECT_FALSE(schedule->Titel.isEmpty()) << key;
  }
  for (const char* question : {"K00KBAVD002", "K00KBAVD003", "K00KBAVD004"})
    EXPECT_TRUE(state.gAufFragen.Contains(QLatin1String(question))) << question;
}

TEST_F(GrFieldLinksDemo, TheMainFormShowsTheMasterDataItFollows) {
  openPage("GHS GHA");
  EXPECT_EQ(field("A006").Text, QStringLiteral("440123"));
  EXPECT_EQ(field("A044").Text, QStringLiteral("01.01.2014"));
  EXPECT_EQ(field("A045").Text, QStringLiteral("31.12.2014"));
  const core::LinkedFields& links = core::gLinkedFields();
  EXPECT_EQ(links.Count(), 18);
  EXPECT_EQ(links.Item(QStringLiteral("A040")).IndexOfTab, 2);
  // A new main return starts with its automatic switches on.
  EXPECT_EQ(core::GHVD()(1, 0), QStringLiteral("1"));
  EXPECT_EQ(core::GHVD()(3, 9), QStringLiteral("1"));
}

// Sheets K01 to K09 have the schedules of sheet K00 as their own: the icon of sheet K03 opens
// the capital gain lists of that sheet.
TEST_F(GrFieldLinksDemo, AnIconOfAFurtherSheetOpensItsOwnSchedule) {
  openPage("K03 KBA");
  QString opened;
  // ShowFieldDialog returns only after the window has closed, so a timer has to read and close it
  // from inside the window's own event loop. Ticks before the window is up find no modal widget
  // and do nothing.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [&opened] {
    if (auto* window = QApplication::activeModalWidget()) {
      opened = window->windowTitle();
      window->close();
    }
  });
  poll->start(10);
  dialogs().msgBoxes.clear();
  // The key names no sheet number; that K03 is the open page is what picks the sheet.
  core::cantonLayer().ShowFieldDialog(QStringLiteral("DLGKBVN016_0"));
  QApplication::processEvents();
  delete poll;
  EXPECT_TRUE(opened.startsWith(QStringLiteral("Kapitalgewinne aus Beteiligungen"))) << opened.toStdString();
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(GrFieldLinksDemo, TheBoxesOfAGroupExcludeEachOther) {
  forms::Formular& page = openPage("GHS GHA");
  const QString tick(QChar(252));
  for (const char* box : {"A033", "A034"}) {
    // FeldClicken makes the box the current field, and Eing_Checks then ticks it. A033 goes first,
    // so ticking A034 has to clear it.
    page.FeldClicken(QLatin1String(box));
    page.Eing_Checks();
  }
  // The first index is the page, with A as 0, the second the field number: A034 is (0, 34).
  EXPECT_EQ(core::GHVA()(0, 34), tick);
  EXPECT_EQ(core::GHVA()(0, 33), QString());
  page.FeldClicken(QStringLiteral("A038"));
  page.Eing_Checks();
  EXPECT_EQ(core::GHVA()(0, 38), tick);
  EXPECT_EQ(core::GHVA()(0, 34), tick) << "another group";
}

TEST_F(GrFieldLinksDemo, ANewPageIsSavedWithItsSwitchesOn) {
  openPage("HBL HBA");
  core::Speichern(false, QStringLiteral("HB"), QStringLiteral("HBL"), QStringLiteral("AB--"), false, true, true, true);
  window_->Unload();
  window_.reset();
  // Drops the values in memory, so that what is read next can only come from the saved record.
  core::resetValueStore();
  // The stored values alone, without the reader's defaults.
  core::LesenDB(QStringLiteral("HBL HB"), QStringLiteral("AB--"));
  for (const auto& [page, index] : {std::pair{0, 0}, {0, 2}, {1, 0}, {1, 2}})
    EXPECT_EQ(core::VD()(page, index), QStringLiteral("1")) << page << ' ' << index;
}

TEST_F(GrFieldLinksDemo, AFirstLoadReadsTheMainFormComputesItThenReadsItsOwnForm) {
  auto owned = std::make_unique<RecordingGrLayer>();
  // The reference is taken before ownership moves to the core, and it stays valid while this layer
  // is the installed one.
  RecordingGrLayer& layer = *owned;
  core::setCantonLayer(std::move(owned));
  // With the flag cleared, opening WJA counts as a first load, which reads and computes the main
  // form before the page's own form.
  forms::pageWindowState().gMainFormLoaded = false;
  openPage("WJV WJA");
  // The last entry ends in a space because KantonKalk is called with an empty form code.
  EXPECT_EQ(layer.calls, (QStringList{"MakeLinkedFields WJA", "KantonLesen GHS GH ABCD", "LesenHauptformular",
                                      "KalkHauptformular", "KantonLesen WJV WJ AB--", "KantonKalk "}));
}

TEST_F(GrFieldLinksDemo, ASmallMagnificationOpensAt79) {
  core::gTaxForm() = *core::gTaxForms().Item(QStringLiteral("GHS GHB"));
  // Set after the assignment above, which overwrites the whole form entry. The window is built by
  // hand because openPage would set the magnification to 100.
  core::gTaxForm().Magnification = core::Currency::fromInt(15);
  window_ = std::make_unique<forms::Formular>();
  window_->resize(1000, 760);
  window_->show();
  ASSERT_TRUE(window_->Load());
  EXPECT_EQ(core::gProjekt().Magnification, 79);
}

TEST_F(GrFieldLinksDemo, WjasIconOpensTheSecuritiesListWithItsEntries) {
  openPage("WJV WJA");
  int rows = 0;
  QString title;
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, &rows, &title] {
    auto* window = dynamic_cast<schedules::frmAufstellung*>(QApplication::activeModalWidget());
    if (!window || !window->isVisible()) return;
    // Stopped before the click, so that no further tick handles the window again while it closes.
    poll->stop();
    poll->deleteLater();
    title = window->windowTitle();
    rows = window->grids().data.Rows();
    QTest::mouseClick(window->closeButton(2), Qt::LeftButton);
  });
  poll->start(5);
  core::cantonLayer().ShowFieldDialog(QStringLiteral("DLGWJVA000_0"));
  ASSERT_FALSE(title.isEmpty()) << "the schedule window shows";
  EXPECT_TRUE(title.contains(QStringLiteral("Wertschriften und Guthaben"))) << title.toStdString();
  // The heading, the 52 securities and the input row.
  EXPECT_EQ(rows, 54);
  // Inhalt begins with the number of entries, then holds the entries between ¦ signs, their
  // columns split by tabs; its 52 agrees with the 54 grid rows less the heading and the input row.
  const QString content = schedules::scheduleState().gAufstellungen.Item(QStringLiteral("WJVWJAVN039"))->Inhalt;
  EXPECT_TRUE(content.startsWith(QStringLiteral("52¦¦Graubündner Kantonalbank PS\t"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("¦Obl. Kanton Graubünden 1 %\t3456789\t20000\tCHF\t20000\tZ\t200¦")));
}

}  // namespace
