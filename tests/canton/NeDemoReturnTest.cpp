// The Neuchâtel demo on the demo folder: the profit dialog of the canton column shows the demo's
// separate statement; the association's tax window taxes at the Neuchâtel rate. Bad stored
// input: a page value string with too few fields and a text outside Windows-1252 lose nothing
// else. Last year's return without its supplementary information carries it empty at the first
// start. The shared checks of the table of builds open every page and try the damaged files.
#include "tests/canton/CarryOverFixture.h"

#include "canton/common/frmBerechnungVerein.h"
#include "canton/ne/NeHelperDialogs.h"
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "forms/Eingaben.h"
#include "forms/PageContent.h"
#include "forms/PageCurrentField.h"
#include "shell/MenuModel.h"
#include "tests/canton/RecordItems.h"
#include "tests/support/TestFiles.h"
#include "transfer/frmDatenUebernahme.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

using namespace canton_testing::page_rows;

constexpr QChar kSep(0xFF);

class NeDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  NeDemoReturn() : DemoBuildFixture("NE") {}
  void start() { ASSERT_NO_FATAL_FAILURE(openDemoReturn()); }
  // The stored value string of a page of the open return.
  static QString storedPage(const char* letter, const char* group) {
    const auto rows = must(core::gProjDB()->select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                                   {QLatin1String(letter) + QString::number(demodata::kPouillerelReturn),
                                                    QLatin1String(group)}));
    return rows.rows.empty() ? QString() : core::fnEnDeCr(rows.rows.front().at(0));
  }
  static void storePage(const char* letter, const char* group, const QString& value) {
    must(core::gProjDB()->execute(QStringLiteral("UPDATE FORMULARE SET Wert = ? WHERE Kunde_Nr = ? AND DBField = ?"),
                                  {core::fnEnDeCr(value), QLatin1String(letter) + QString::number(demodata::kPouillerelReturn),
                                   QLatin1String(group)}));
  }
};

TEST_F(NeDemoReturn, TheProfitDialogShowsTheSeparateStatementOfTheCantonColumn) {
  ASSERT_NO_FATAL_FAILURE(start());
  openPage("GHS GHB");
  core::TaxForm& form = core::gTaxForm();
  form.page = QStringLiteral("B");
  form.SelVD = 2;
  canton::ne::DLGGJVR004_1 d;
  EXPECT_EQ(d.SSDBCombo2().currentText(), QStringLiteral("Relevé"));
  EXPECT_EQ(d.SE(0).text(), QStringLiteral("815000"));
  EXPECT_EQ(d.SETotal(0).text(), QStringLiteral("815000"));
  EXPECT_EQ(d.SSDBCombo3().currentText(), QStringLiteral("Bénéfice"));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

TEST_F(NeDemoReturn, TheAssociationsTaxWindowTaxesAtTheNeuchatelRate) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kNeAssociationReturn, true));
  core::gProjekt().menus().Clear();
  core::resetTaxForms();
  shell::resetMenuState();
  core::cantonLayer().MakeMenuFormulare();
  // The association window taxes the record's association profit at the Neuchâtel rate (6 % up
  // to 10,000) and the capital at 2.5 per mille.
  canton::frmBerechnungVerein w;
  w.Form_Load();
  EXPECT_EQ(w.VN[5]->text(), "8'500");
  EXPECT_EQ((QStringList{w.VR[0]->text(), w.VR[2]->text(), w.VR[10]->text()}), (QStringList{"510.00", "160.00", "1'701.25"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// A stored page cut short opens with the values it still holds and the others empty; saved again
// it is whole. A text outside Windows-1252 is stored and read back as typed.
TEST_F(NeDemoReturn, BadStoredInputLosesNothingElse) {
  ASSERT_EQ(startBuild(), std::nullopt);
  const QString whole = storedPage("B", "GHS");
  ASSERT_FALSE(whole.isEmpty());
  // The counts, the texts and the first eight numbers of page B.
  const QStringList fields = whole.split(kSep);
  ASSERT_GT(fields.size(), 40);
  storePage("B", "GHS", QStringList(fields.mid(0, 20)).join(kSep));
  ASSERT_TRUE(clients::KundeInit(demodata::kPouillerelReturn, true));
  forms::Formular& b = openPage("GHS GHB");
  EXPECT_EQ(field("N000").Text, "860'000.00");
  EXPECT_EQ(field("N013").Text.trimmed(), QString());
  EXPECT_EQ(core::GHVN()(kB, 13), QString());
  // The linked canton column follows the federal one that the page still holds.
  EXPECT_EQ(core::GHVN()(kB, 25), core::GHVN()(kB, 2));
  typeOver(b, "N023", QStringLiteral("1234"));
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), true, true, true, true);
  EXPECT_EQ(storedPage("B", "GHS").split(kSep).size(), fields.size());

  const QString outside = QString::fromUtf8("Łódź Zegarki 😀 ſ");
  openPage("GHS GHA");
  core::GHVA()(kA, 10) = outside;
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), true, true, true, true);
  openPage("GHS GHA");
  EXPECT_EQ(field("A010").Text, outside);
  EXPECT_EQ(field("A002").Text, "Horlogerie Pouillerel SA");
}

class NeCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  NeCarryOverFlow() : CarryOverFixture("NE") {}

  std::optional<core::ValueArrays> page(qint64 id, const char* group, const char* letter) {
    const auto found = must(formData().select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                              {QLatin1String(letter) + QString::number(id), QLatin1String(group)}));
    if (found.rows.empty()) return std::nullopt;
    core::resetValueStore();
    core::ValueArrays arrays = core::valueStore().pages;
    core::Parse(core::fnEnDeCr(found.rows.front().at(0)), core::valueStore().gFieldSep, 1, {}, arrays);
    return arrays;
  }
};

// Last year's return without its supplementary information: the form is carried empty and the
// main return as ever.
TEST_F(NeCarryOverFlow, LastYearWithoutSupplementaryInformationCarriesItEmpty) {
  {
    auto last = must(platform::Database::open(dataFolder() + QStringLiteral("NE/NE14J.MDB")));
    must(last.execute(QStringLiteral("DELETE FROM FORMULARE WHERE DBField = 'ARS'")));
  }
  const canton_tests::CarriedReturn carried = carryAtFirstStart();
  ASSERT_NE(carried.id, 0);
  const auto a = page(carried.id, "ARS", "A");
  if (a) {
    EXPECT_EQ(a->VA(0, 1), QString());
  }
  EXPECT_EQ(page(carried.id, "GHS", "D")->VN(0, 6), "140000");
}

}  // namespace
