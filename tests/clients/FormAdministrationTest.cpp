/*
 * Covers two windows that change stored form data: the list from which whole forms are deleted,
 * and the choice whether a linked field is overwritten. The first part registers its own tax
 * forms, opens a return and compares the rows of FORMULARE, ZUSTAND and UEBERGABE, which must
 * change together. The second part puts a recording canton layer in place, so that a recalculation
 * shows up as an entry in a list. Both need KundeInit to have opened the return first, and both
 * work on global state that the fixtures set before each test.
 */
#include "clients/FormAdministration.h"
#include "clients/KundeInit.h"
#include "clients/frmDeleteForm.h"
#include "core/CantonLayer.h"
#include "core/FormRows.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/clients/ReturnFixture.h"

#include <QImage>
#include <QPainter>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

class FormAdministrationTest : public testing_support::ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    add("GHS", "GH", "A", "ABCD", 0, QStringLiteral("Déclaration"), QStringLiteral("(S.1)"));
    add("GHS", "GH", "B", "ABCD", 0, QStringLiteral("Déclaration"), QStringLiteral("(S.2)"));
    add("EBL", "EB", "A", "AB--", 1, QStringLiteral("Bilan"), QStringLiteral("Actifs"));
    add("EBL", "EB", "B", "AB--", 2, QStringLiteral("Bilan"), QStringLiteral("Passifs"));
    add("BCX", "BC", "A", "A---", 0, QStringLiteral("BC"), QString());
    ASSERT_TRUE(clients::KundeInit(kCompany, true));
  }
  // Registers a form under a key such as "GHS GHA", made of group, code and page letter. The
  // reference returned is the registered form itself, so a caller can go on setting its fields.
  core::TaxForm& add(const char* group, const char* code, const char* letter, const char* pages, int menuIndex,
                     const QString& caption, const QString& caption2) {
    core::TaxForm& form = core::gTaxForms().Add(QString::fromLatin1(group) + QLatin1Char(' ') +
                                                QString::fromLatin1(code) + QString::fromLatin1(letter));
    form.DBField = QString::fromLatin1(group);
    form.Name = QString::fromLatin1(code);
    form.page = QString::fromLatin1(letter);
    form.Pages = QString::fromLatin1(pages);
    form.MenuIndex = menuIndex;
    form.Caption = caption;
    form.Caption2 = caption2;
    return form;
  }
  QString stored(const char* table, const char* kunde, const char* group) {
    auto db = openFormData();
    const QVariant value = cell(db, QStringLiteral("SELECT Wert FROM %1 WHERE Kunde_Nr = ? AND DBField = ?").arg(QLatin1String(table)),
                                {QString::fromLatin1(kunde), QString::fromLatin1(group)});
    return value.isValid() ? core::fnEnDeCr(value) : QStringLiteral("<none>");
  }
};

TEST_F(FormAdministrationTest, TheListShowsStoredFormsWithTheirStates) {
  const auto rows = clients::FillFormList();
  // Five forms are registered but three rows come back: the two GHS forms, both with menu index 0,
  // share one row, each EBL page has its own, and BCX does not appear.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].caption, QString::fromUtf8("Déclaration"));
  EXPECT_EQ(rows[0].caption2, "");
  EXPECT_EQ(rows[0].seite, " ");
  EXPECT_EQ(rows[0].zustand, "Saisi");
  EXPECT_EQ(rows[1].caption, "Bilan");
  EXPECT_EQ(rows[1].caption2, "Actifs");
  EXPECT_EQ(rows[1].seite, "Page 1");
  EXPECT_EQ(rows[1].zustand, QString::fromUtf8("Imprimé"));
  // The caption stands only in the first row of a group; further pages leave it blank.
  EXPECT_EQ(rows[2].caption, "");
  EXPECT_EQ(rows[2].seite, "Page 2");
  EXPECT_EQ(rows[2].zustand, QString::fromUtf8("Envoyé"));
  EXPECT_EQ(rows[2].key, "EBL EBB");
}

TEST_F(FormAdministrationTest, TickingAWholeFormEmptiesAllItsPages) {
  auto rows = clients::FillFormList();
  rows[0].ticked = true;
  const auto after = clients::DeleteTickedForms(rows);
  EXPECT_EQ(after.size(), 2u);
  // The letters are those of the form's Pages, "ABCD". Row E12 belongs to the same group but not
  // to these pages, so it must survive.
  for (const char* kunde : {"A12", "B12", "C12", "D12"}) {
    EXPECT_EQ(stored("FORMULARE", kunde, "GHS"), "") << kunde;
    EXPECT_EQ(stored("ZUSTAND", kunde, "GHS"), "") << kunde;
    EXPECT_EQ(stored("UEBERGABE", kunde, "GHS"), "") << kunde;
  }
  EXPECT_EQ(stored("FORMULARE", "E12", "GHS"), "werte E12");
  EXPECT_EQ(stored("FORMULARE", "A12", "EBL"), "ebl a");

  // With nothing ticked, the same call changes nothing.
  rows = clients::FillFormList();
  EXPECT_EQ(clients::DeleteTickedForms(rows).size(), 2u);
  EXPECT_EQ(stored("FORMULARE", "A12", "EBL"), "ebl a");
}

TEST_F(FormAdministrationTest, AChainOfThreeMovesUpByOne) {
  for (int i = 1; i <= 3; ++i) {
    core::TaxForm& form = add(QStringLiteral("AN%1").arg(i).toLatin1().constData(), "AN", "A", "A---", 0,
                              QStringLiteral("Annexe %1").arg(i), QString());
    // Each form names the next one, without a page letter. The third names none, which ends the
    // chain.
    if (i < 3) form.DialogForm = QStringLiteral("AN%1 AN").arg(i + 1);
    std::int32_t id = 0;
    for (const char* table : {"FORMULARE", "ZUSTAND", "UEBERGABE"})
      core::SaveRecForm("A", table, core::fnEnDeCr(QStringLiteral("E daten %1").arg(i)), form.DBField, id);
  }
  // The first form is emptied, then the followers move up: AN1 gets the data of AN2, AN2 that of
  // AN3, and AN3 is left empty. Each of the three tables is checked at a different link.
  clients::ClearFormData("AN1 ANA");
  clients::ShiftDialogChain("AN1 ANA");
  EXPECT_EQ(stored("FORMULARE", "A12", "AN1"), "E daten 2");
  EXPECT_EQ(stored("ZUSTAND", "A12", "AN2"), "E daten 3");
  EXPECT_EQ(stored("UEBERGABE", "A12", "AN3"), "");
  // The copy in memory has to move along with the database, or the old data would still be found
  // there.
  EXPECT_EQ(core::gUebergabeForms().Item(QStringLiteral("AN1 A"))->Uebergabe, "E daten 2");
}

TEST_F(FormAdministrationTest, AMissingFormDataFileGivesAnEmptyList) {
  // This return opens without a form data file, so the list has to be empty instead of failing.
  ASSERT_TRUE(clients::KundeInit(kZurich, true));
  EXPECT_TRUE(clients::FillFormList().empty());
}

TEST_F(FormAdministrationTest, DeleteFormWindowScreenshot) {
  clients::frmDeleteForm dialog;
  dialog.show();
  ASSERT_EQ(dialog.Grid1().rowCount(), 3);
  EXPECT_EQ(dialog.Grid1().item(1, 4)->text(), QString::fromUtf8("Imprimé"));
  EXPECT_TRUE(dialog.grab().save(dir() + QStringLiteral("DeleteForm.png")));
  // The window reads the ticks from the check boxes in column 0. The handler is then called
  // directly and refills the grid, which drops from three rows to two.
  dialog.Grid1().item(1, 0)->setCheckState(Qt::Checked);
  dialog.Command1_Click(1);
  EXPECT_EQ(dialog.Grid1().rowCount(), 2);
  EXPECT_EQ(stored("FORMULARE", "A12", "EBL"), "");
}

// Replaces the canton's recalculation with a note of its form code, so the tests can tell how
// often it was asked for.
struct RecordingCanton final : core::CantonLayer {
  QStringList calls;
  void KantonKalk(bool, bool, bool&, const QString& formCode) override { calls << QStringLiteral("kalk:") + formCode; }
};

class OverwriteTest : public testing_support::ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    ASSERT_TRUE(clients::KundeInit(kCompany, true));
    auto canton = std::make_unique<RecordingCanton>();
    // Ownership passes to the core in the next line, so the plain pointer is taken first. It is
    // valid only while this layer stays installed.
    canton_ = canton.get();
    core::setCantonLayer(std::move(canton));
    core::gTaxForm().page = QStringLiteral("B");
    // The 5 here and the 7 below are the places that linkState() and linked() read, so they have
    // to change together.
    core::gTaxForm().SelVD = 5;
    core::gTaxForm().IsGH = false;
    core::gTaxForm().SelFieldCols = 7;
  }
  QString linkState() { return core::VD()(1, 5); }
  core::Variant linked() { return core::gFelder().Item(7).Wert; }
  RecordingCanton* canton_ = nullptr;
};

TEST_F(OverwriteTest, TheChoiceSetsTheLinkStateAndTheMasterDataFlag) {
  // The link state is the reverse of the option number: option 1 stores "0" and option 0 stores
  // "1". With no choice the state is empty and the field still counts as overwritten.
  const struct {
    int option;
    const char* state;
    bool overwritten;
  } cases[] = {{1, "0", true}, {0, "1", false}, {-1, "", true}};
  for (const auto& c : cases) {
    // Reset in every round, or the flag from the first would satisfy the check in the later ones.
    core::valueStore().gPageChanged = false;
    clients::frmOverwrite dialog;
    if (c.option >= 0) dialog.choose(c.option);
    dialog.cmdOkEnd_Click(0);
    EXPECT_EQ(linkState(), QString::fromLatin1(c.state)) << c.option;
    EXPECT_EQ(linked(), core::Variant(c.overwritten)) << c.option;
    EXPECT_TRUE(core::valueStore().gPageChanged);
  }
  // Each OK asks for exactly one recalculation, with an empty form code.
  EXPECT_EQ(canton_->calls, (QStringList{"kalk:", "kalk:", "kalk:"}));
}

TEST_F(OverwriteTest, CancelChangesNothing) {
  // Starts from "1" because option 1 would turn it into "0", so a choice applied despite the
  // cancel would be noticed.
  core::VD()(1, 5) = QStringLiteral("1");
  const core::Variant before = linked();
  clients::frmOverwrite dialog;
  dialog.choose(1);
  dialog.cmdOkEnd_Click(1);
  EXPECT_EQ(linkState(), "1");
  EXPECT_EQ(linked(), before);
  EXPECT_TRUE(canton_->calls.isEmpty());
  EXPECT_FALSE(core::valueStore().gPageChanged);
}

TEST_F(OverwriteTest, OverwriteWindowScreenshot) {
  // The folder comes with backslashes, which are no separators outside Windows.
  const QString folder = core::gProjekt().BmpsPfad().replace(QLatin1Char('\\'), QLatin1Char('/'));
  QDir().mkpath(folder);
  for (int i = 0; i < 2; ++i) {
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(i == 0 ? Qt::darkGreen : Qt::darkRed);
    // The painter is a temporary that ends with this statement, so drawing is finished before the
    // picture is saved.
    QPainter(&picture).drawText(picture.rect(), Qt::AlignCenter, QString::number(i));
    ASSERT_TRUE(picture.save(folder + QStringLiteral("option%1.bmp").arg(i)));
  }
  clients::frmOverwrite dialog;
  dialog.show();
  EXPECT_TRUE(dialog.grab().save(dir() + QStringLiteral("frmOverwrite.png")));
  EXPECT_TRUE(dialog.SSOption1(0).isVisible());
}

}  // namespace
