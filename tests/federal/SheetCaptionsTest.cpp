// The captions of the salary-certificate and partnership sheets in the menu and the page titles.
#include "FederalFixture.h"

#include "core/ValueStore.h"
#include "federal/CertificatesBS.h"

#include <QAction>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace {

// The fixture lends its own window to the global project for the length of a test, so menus and
// captions can be built without the real shell.
class SheetCaptions : public federal_testing::FederalFixture {
 protected:
  // The window is in place before MenuInitialize runs. The project keeps a plain pointer to it and
  // does not own it.
  void SetUp() override {
    FederalFixture::SetUp();
    core::gProjekt().hwnd = &window_;
    core::gProjekt().MenuInitialize();
  }
  // The pointer is cleared here because window_ is destroyed with the fixture object, after
  // TearDown. Otherwise the global project would keep a dangling address between tests.
  void TearDown() override {
    core::gProjekt().hwnd = nullptr;
    FederalFixture::TearDown();
  }

  // The forms menu of the canton with the federal codes, and a help menu after it.
  static void menuOf(const QString& kanton, std::initializer_list<const char*> codes) {
    build(kanton);
    shell::MakeMenu(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, shell::kGroupForms, 0, 0, 0);
    std::int16_t group = shell::kGroupForms;
    for (const char* code : codes) core::federalForms().BuildFederalFormsMenu(QLatin1String(code), group, 0, 0);
    shell::MakeMenu(QStringLiteral("&Hilfe"), QStringLiteral("Help"), shell::kTopMenu, shell::kGroupHelp, 0, 0, 0);
  }
  // The menu item's text and the page's title.
  static std::pair<QString, QString> shown(const QString& key) {
    // Menu entry and page share one key. A missing one yields a placeholder text, so a wrong key
    // shows up as a failed comparison and not as a null access.
    const std::int32_t id = shell::FindMenu(key, true);
    const QAction* action = core::gProjekt().menuAction(id);
    const core::TaxForm* page = core::gTaxForms().Item(key);
    return {action ? action->text() : QStringLiteral("<no entry>"), page ? page->Caption2 : QStringLiteral("<no page>")};
  }
  // Stores a record as another form would leave it for page A: each item is followed by character
  // 255, the last one too. {"1", "Muster", "Anna"} becomes three items with three separators.
  static void handOver(const QString& group, const QStringList& items) {
    core::TaxForm& entry = core::gUebergabeForms().Add(core::uebergabeKey(group, QStringLiteral("A")));
    entry.Uebergabe = items.join(QChar(255)) + QChar(255);
  }
  // With FB set, the caption update takes this sheet's name from the page arrays and not from a
  // record.
  static void openSheet(const QString& key) {
    open(key);
    core::gProjekt().FB = true;
  }

 private:
  QMainWindow window_;
};

TEST_F(SheetCaptions, SalaryCertificatesFollowTheirEmployees) {
  menuOf(QStringLiteral("ZH"), {"LA"});
  const QString blatt = T("Blatt");
  // The name is made of items 2 and 3; item 1 does not appear in the caption.
  handOver(QStringLiteral("L03"), {"1", "Muster", "Anna"});
  handOver(QStringLiteral("L04"), {"1", " ", ""});
  federalForms().UpdateSalaryCertificateCaptions(0);
  EXPECT_EQ(shown(QStringLiteral("L03 LAA")), std::pair(QStringLiteral("Muster Anna"), QStringLiteral("Muster Anna")));
  // The sheet number is one above the number in the key, so L04 is sheet 05. The menu text carries
  // the & of the shortcut, the page title does not.
  EXPECT_EQ(shown(QStringLiteral("L04 LAA")), std::pair(blatt + " &05", blatt + " 05")) << "blank names keep the first caption";

  // The argument -1 puts the first captions back although the records still exist.
  federalForms().UpdateSalaryCertificateCaptions(-1);
  EXPECT_EQ(shown(QStringLiteral("L03 LAA")), std::pair(blatt + " &04", blatt + " 04"));

  // The open sheet is named from its own fields: 13 and 14, else 8 and 9.
  core::gUebergabeForms().Remove(core::uebergabeKey(QStringLiteral("L03"), QStringLiteral("A")));
  core::ValueArray& texts = core::valueStore().pages.VA;
  // The blanks around Keller must disappear: " Keller " and "Urs" give "Keller Urs".
  texts(0, 8) = QStringLiteral(" Keller ");
  texts(0, 9) = QStringLiteral("Urs");
  openSheet(QStringLiteral("L05 LAA"));
  federalForms().UpdateSalaryCertificateCaptions(0);
  EXPECT_EQ(shown(QStringLiteral("L05 LAA")).first, "Keller Urs");
  // Fields 8 and 9 stay filled, which shows that 13 and 14 take precedence.
  texts(0, 13) = QStringLiteral("Meier");
  texts(0, 14) = QStringLiteral("Eva");
  federalForms().UpdateSalaryCertificateCaptions(0);
  EXPECT_EQ(shown(QStringLiteral("L05 LAA")), std::pair(QStringLiteral("Meier Eva"), QStringLiteral("Meier Eva")));
  EXPECT_EQ(core::gTaxForm().Caption2, "Meier Eva") << "the open page's title";
  EXPECT_EQ(shown(QStringLiteral("L03 LAA")).first, blatt + " &04") << "only the open sheet is renamed";
}

TEST_F(SheetCaptions, WithoutSalaryCertificateEntriesTheWalkStopsAtOnce) {
  menuOf(QStringLiteral("GE"), {"VSA"});
  const QString caption = core::gTaxForms().Item(QStringLiteral("VSA VSA"))->Caption2;
  federalForms().UpdateSalaryCertificateCaptions(-1);
  federalForms().UpdateSalaryCertificateCaptions(0);
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("VSA VSA"))->Caption2, caption);
  // The last number reads 15 although this menu holds none of the L sheets.
  EXPECT_EQ(federal::gLastSalaryCertificate(), 15);
}

TEST_F(SheetCaptions, PartnershipSheetsOnlyForAPartnership) {
  menuOf(QStringLiteral("AI"), {"MA"});
  const QString blatt = T("Blatt");
  handOver(QStringLiteral("MA1"), {" Huber & Co ", "x"});
  // The highest sheet number goes in and comes out: 0 is replaced by the canton's own value, here
  // 4, while a value such as the 9 further down is kept.
  std::int16_t highest = 0;
  federalForms().UpdateFormMACaptions(0, highest);
  EXPECT_EQ(highest, 4);
  EXPECT_EQ(shown(QStringLiteral("MA1 MAA")).first, blatt + " &2") << "no partnership";

  core::gProjekt().Kollektiv = true;
  federalForms().UpdateFormMACaptions(0, highest);
  // The menu keeps the ampersand, but the title drops it and leaves the blanks on both sides,
  // hence two spaces between Huber and Co.
  EXPECT_EQ(shown(QStringLiteral("MA1 MAA")), std::pair(QStringLiteral(" Huber & Co ").trimmed(), QStringLiteral("Huber  Co")));

  // GR offers MA0 … MA9: the missing entries are skipped.
  highest = 9;
  core::ValueArray& texts = core::valueStore().pages.VA;
  // An open MA sheet takes its name from field 7.
  texts(0, 7) = QStringLiteral("Graf");
  openSheet(QStringLiteral("MA3 MAA"));
  federalForms().UpdateFormMACaptions(0, highest);
  EXPECT_EQ(shown(QStringLiteral("MA3 MAA")).first, "Graf");
  federalForms().UpdateFormMACaptions(-1, highest);
  EXPECT_EQ(highest, 9);
  EXPECT_EQ(shown(QStringLiteral("MA1 MAA")).first, blatt + " &2");
  EXPECT_EQ(shown(QStringLiteral("MA3 MAA")), std::pair(blatt + " &4", blatt + " 4"));
}

TEST_F(SheetCaptions, CertificateSheetsFollowTheirParties) {
  menuOf(QStringLiteral("LU"), {"BS"});
  const QString first = shown(QStringLiteral("BSB BSA")).first;
  // The party's name is in items 6 and 7, so five empty items come first.
  handOver(QStringLiteral("BS0"), {"", "", "", "", "", " Muster ", "Anna "});
  handOver(QStringLiteral("BSB"), {"", "", "", "", "", "Keller", ""});
  handOver(QStringLiteral("BS1"), {"", "", "", "", "", " ", ""});
  federal::UpdateFormBSCaptions(0);
  EXPECT_EQ(shown(QStringLiteral("BS0 BSA")).first, "Muster Anna");
  EXPECT_EQ(shown(QStringLiteral("BSB BSA")).first, "Keller");
  EXPECT_EQ(shown(QStringLiteral("BS1 BSA")).first, T("Blatt") + " &2") << "blank party lines keep the first caption";

  // The open sheet is named from its own lines, the first one blank.
  core::ValueArray& texts = core::valueStore().pages.VA;
  texts(0, 4) = QStringLiteral("Muster");
  // The open page is set up by hand here: the key finds the menu entry, and the group and page
  // match those of the hand-over record.
  core::TaxForm& open = core::gTaxForm();
  open.key = QStringLiteral("BSB BSA");
  open.curName = QStringLiteral("BS");
  open.curPage = QStringLiteral("A");
  open.curDBField = QStringLiteral("BSB");
  core::gProjekt().FB = true;
  federal::UpdateFormBSCaptions(0);
  // The lines are joined by a space and not trimmed, so an empty first line leaves a leading
  // blank. Names from records are trimmed, as " Muster " and "Anna " above show.
  EXPECT_EQ(shown(QStringLiteral("BSB BSA")).first, " Muster");
  EXPECT_EQ(open.Caption2, " Muster") << "the open page's title";
  texts(0, 4).clear();
  federal::UpdateFormBSCaptions(0);
  // The BSB record with Keller still exists. For the open sheet its own lines decide, even when
  // they are empty.
  EXPECT_EQ(shown(QStringLiteral("BSB BSA")).first, first) << "back to the first caption";
}

TEST_F(SheetCaptions, CertificateWalkStopsAtTheFirstMissingEntry) {
  menuOf(QStringLiteral("ZH"), {"BS"});
  core::Menus& menus = core::gProjekt().menus();
  // Menu positions count from 1. Changing the key makes the lookup of BS5 fail while the entries
  // around it stay as they are.
  for (int position = 1; position <= menus.Count(); ++position)
    if (menus.Item(position).key == QLatin1String("BS5 BSA")) menus.Item(position).key = QStringLiteral("BS5 gone");
  handOver(QStringLiteral("BS4"), {"", "", "", "", "", "Vier", ""});
  handOver(QStringLiteral("BS6"), {"", "", "", "", "", "Sechs", ""});
  federal::UpdateFormBSCaptions(0);
  EXPECT_EQ(shown(QStringLiteral("BS4 BSA")).first, "Vier");
  // BS6 has a name in its record but lies behind the gap, so it keeps its first caption. The MA
  // sheets differ: there a missing entry is skipped.
  EXPECT_EQ(shown(QStringLiteral("BS6 BSA")).first, T("Blatt") + " &7");
}

}  // namespace
