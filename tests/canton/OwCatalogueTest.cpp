// The Obwalden forms menu, catalogue and page tables: what each kind of return sees and where
// it starts, the pages every menu registers (also hidden), the page records with their
// captions, sizes, next sheets and takeover marks, the value counts, the keyboard's first and
// last fields, the tables of the list pages with the two of the debts page, the pages without
// an original.
#include "ObwaldenFixture.h"
#include "Recorders.h"

#include "core/Globals.h"
#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"
#include "forms/PageWindowState.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::CaseFlags;
using canton_testing::install;
using canton_testing::MenuFederalForms;
using canton_testing::RecordingFederalForms;

class OwCatalogue : public canton_testing::ObwaldenFixture {
 protected:
  void SetUp() override {
    ObwaldenFixture::SetUp();
    federal = &install<MenuFederalForms>(core::setFederalForms);
  }
  MenuFederalForms* federal = nullptr;
};

QStringList sheets(const char* prefix, const char* page, int count) {
  QStringList keys;
  for (int n = 0; n < count; ++n) keys << QLatin1String(prefix) + QString::number(n) + QLatin1Char(' ') + QLatin1String(page);
  return keys;
}

const QStringList kMain{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"};
const QStringList kAssociation{"VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD", "WJ0 WJA", "WJ0 WJB"};
const QStringList kCompanyForms = sheets("BT", "BTA", 4) + QStringList{"VKL VKA", "SRA SRA", "SRA SRB"};
const QStringList kAlways = sheets("BL", "BLA", 5) + QStringList{"FRA FRA", "BCA BCA"};

TEST_F(OwCatalogue, EachKindOfReturnSeesItsFormsInMenuOrderAndStartsOnItsReturn) {
  struct Case {
    const char* kind;
    CaseFlags flags;
    QStringList shown;
    const char* startPage;
    QStringList federal;
  };
  const QStringList always{"LA", "RVA", "VL", "DA2", "D3L", "G2", "VSA", "VTA", "PGA", "M8A", "EP", "ZIA", "HFO"};
  const QStringList partnershipHidden{"KK hidden", "BU hidden", "WK hidden", "SK hidden", "MA hidden"};
  const Case cases[] = {
      {"company", canton_testing::kOwCompany, kMain + kCompanyForms + kAlways, "GHS GHA",
       partnershipHidden + QStringList{"AB", "NA"} + always},
      {"association", canton_testing::kOwAssociation, kAssociation + kAlways, "VJS VJA",
       partnershipHidden + QStringList{"AB hidden", "NA hidden"} + always},
      {"partnership", canton_testing::kOwPartnership, kAlways, "GHS GHA",
       QStringList{"KK start", "BU", "WK", "SK", "MA", "AB hidden", "NA hidden"} + always},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    federal->groups.clear();
    core::runState().gMainFormKey = QStringLiteral("GHS GHA");
    buildCatalogue(c.flags);
    EXPECT_EQ(shownPages(), c.shown);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    EXPECT_EQ(federal->groups, c.federal);
    // Every Obwalden page is registered whatever the kind, the hidden ones invisible; the
    // participations form is registered by its federal entries.
    EXPECT_EQ(core::gTaxForms().Count(), 4 + 4 + 2 + 16 + 2 + 1 + 1 + 5 + 1);
    for (int i = 1; i <= core::gTaxForms().Count(); ++i) {
      const core::TaxForm& form = core::gTaxForms().Item(i);
      const bool entryShown = c.shown.contains(form.key) || c.shown.contains(form.key.left(6) + QLatin1Char('A'));
      EXPECT_EQ(form.Invisible, !entryShown) << form.key.toStdString();
    }
  }
}

TEST_F(OwCatalogue, ThePageRecords) {
  buildCatalogue(canton_testing::kOwCompany);
  core::CantonLayer& layer = core::cantonLayer();
  // The participations form comes with the federal menu; its first entry registers both pages.
  layer.MakeTaxForms(QStringLiteral("ABA ABA"), QStringLiteral("Blatt &1"), 0);
  struct Case {
    const char* key;
    const char* caption;
    const char* caption2;
    const char* pattern;
    int width, height, style, takeover, highestHidden;
    const char* next;
    std::array<int, 3> counts;
  };
  const Case cases[] = {
      {"GHS GHA", "Steuererklärung", "(S. 1)", "ABCD", 210, 297, 0, 1, 2, "", {46, -1, -1}},
      {"GHS GHD", "Steuererklärung", "(S. 4)", "ABCD", 210, 297, 0, 0, 9, "", {22, 30, 3}},
      {"VJS VJA", "Steuererklärung für Vereine", "(S. 1)", "ABCD", 210, 297, 0, 1, 4, "", {49, -1, -1}},
      {"VJS VJB", "Steuererklärung für Vereine", "(S. 2)", "ABCD", 210, 297, 0, 0, 160, "", {2, 47, 11}},
      {"WJ0 WJA", "Wertschriften- und Schuldenverzeichnis", "Wertschriftenverzeichnis", "AB--", 210, 297, -1, 1, 2, "",
       {53, 101, 2}},
      {"WJ0 WJB", "Wertschriften- und Schuldenverzeichnis", "Wertschriftenverzeichnis", "AB--", 210, 297, -1, 0, 3, "",
       {88, 31, 3}},
      {"BT0 BTA", "Beilagebogen 1", "Wertschriftenverzeichnis", "ABCD", 210, 297, -1, 1, 1, "BT1 BT", {53, 101, 2}},
      {"BT0 BTB", "Beilagebogen 1", "Schuldenverzeichnis", "ABCD", 210, 297, 0, 0, 3, "", {63, 48, 3}},
      {"BT2 BTC", "Beilagebogen 3", "Bilanzpositionen", "ABCD", 210, 297, 0, 0, 0, "", {14, 30, 8}},
      {"BT2 BTA", "Beilagebogen 3", "Wertschriftenverzeichnis", "ABCD", 210, 297, -1, 0, 1, "BT3 BT", {53, 101, 2}},
      {"BT3 BTA", "Beilagebogen 4", "Wertschriftenverzeichnis", "ABCD", 210, 297, -1, 0, 1, "", {53, 101, 2}},
      {"BT3 BTD", "Beilagebogen 4", "Abschreibungen", "ABCD", 210, 297, 0, 0, -1, "", {21, 112, 35}},
      {"SRA SRB", "Spartenrechnung", "(S. 2)", "AB--", 210, 297, 0, 0, 1, "", {0, -1, -1}},
      {"VKL VKA", "Verdecktes Eigenkapital", " ", "A---", 210, 297, 0, 0, 1, "", {0, 88, 3}},
      {"FRA FRA", "Fristenersteckungsgesuch", " ", "A---", 210, 297, 0, 0, 2, "", {15, -1, -1}},
      {"BL0 BLA", "Formular 12", "Blatt 1", "A---", 210, 297, 0, 1, 3, "BL1 BL", {74, 77, 2}},
      {"BL3 BLA", "Formular 12", "Blatt 4", "A---", 210, 297, 0, 0, 3, "BL4 BL", {74, 77, 2}},
      {"BL4 BLA", "Formular 12", "Blatt 5", "A---", 210, 297, 0, 0, 3, "", {74, 77, 2}},
      {"ABA ABA", "Angaben über Beteiligungen", "(S. 1)", "AB--", 210, 297, 0, 1, 160, "", {6, -1, -1}},
      {"ABA ABB", "Angaben über Beteiligungen", "(S. 2)", "AB--", 297, 210, 0, 0, 160, "", {22, 62, 3}},
      {"BCA BCA", "Datenblatt für die kantonale Steuerverwaltung", "", "A---", 210, 297, 0, 0, 0, "", {10, -1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    EXPECT_EQ(form.Pages, QLatin1String(c.pattern));
    EXPECT_EQ(form.Width, c.width);
    EXPECT_EQ(form.Height, c.height);
    EXPECT_EQ(form.FormStyle, c.style);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, c.highestHidden);
    EXPECT_EQ(form.AnzFPF, 59);
    EXPECT_FALSE(form.Colored);
    EXPECT_EQ(form.DialogForm, QLatin1String(c.next));
    EXPECT_EQ((std::array<int, 3>{form.AnzVA, form.AnzVN, form.AnzVR}), c.counts);
  }
  // The supplementary sheets are listed together in the takeover.
  EXPECT_EQ(page("BT0 BTA").CaptionDU, QStringLiteral("Beilagebögen"));
  EXPECT_EQ(page("GHS GHA").CaptionDU, QStringLiteral("Steuererklärung"));
}

// A form registers from its page-A entry only; other groups reach the federal catalogue with
// the takeover mark on the page A of the listed groups.
TEST_F(OwCatalogue, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "VJS VJD", "WJ0 WJB", "SRA SRB", "ABA ABB"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->pages.isEmpty());
  layer.MakeTaxForms(QStringLiteral("GHS GHA"), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 4);
  for (const char* key : {"L00 LAA", "L01 LAA", "N00 NAA", "N01 NAA", "VL0 VLA", "SJ0 SJA", "AB1 ABA", "KKA KKB", "HFO BBA"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->pages, (QStringList{"L00 LAA|Cap|1", "L01 LAA|Cap|0", "N00 NAA|Cap|1", "N01 NAA|Cap|0", "VL0 VLA|Cap|1",
                                         "SJ0 SJA|Cap|1", "AB1 ABA|Cap|0", "KKA KKB|Cap|0", "HFO BBA|Cap|0"}));
}

class OwPageTables : public canton_testing::ObwaldenFixture {
 protected:
  void SetUp() override {
    ObwaldenFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  void TearDown() override {
    forms::setCurrentField(nullptr);
    ObwaldenFixture::TearDown();
  }
  RecordingFederalForms* federal = nullptr;
};

TEST_F(OwPageTables, CountsAndFirstAndLastFieldsOfOwnAndFederalPages) {
  core::CantonLayer& layer = core::cantonLayer();
  using Counts = std::array<std::int16_t, 3>;
  EXPECT_EQ(layer.AnzahlFelder(QStringLiteral("BTD")), (Counts{21, 112, 35}));
  EXPECT_EQ(layer.AnzahlFelder(QStringLiteral("ABB")), (Counts{22, 62, 3}));
  EXPECT_EQ(layer.AnzahlFelder(QStringLiteral("KKC")), (Counts{5, 159, 15}));
  EXPECT_EQ(layer.AnzahlFelder(QStringLiteral("NAA")), (Counts{12, 84, 4}));
  EXPECT_EQ(layer.AnzahlFelder(QStringLiteral("LAA")), (Counts{37, 19, 1}));
  for (const char* unknown : {"XYZ", "", "GHE", "VKB"}) EXPECT_FALSE(layer.AnzahlFelder(QLatin1String(unknown))) << unknown;

  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"GHA", "A023", "A037"}, {"GHD", "N001", "A011"}, {"VJA", "A022", "A021"}, {"WJB", "A007", "A088"},
      {"BLA", "A004", "A071"}, {"SRB", "A000", "A000"}, {"FRA", "A009", "A015"}, {"BCA", "A008", "A010"},
  };
  for (const auto& [code, first, last] : cases) {
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(code)), -1) << code;
    EXPECT_EQ(forms::pageWindowState().gFirstField, QLatin1String(first)) << code;
    EXPECT_EQ(forms::pageWindowState().gLastField, QLatin1String(last)) << code;
  }
  federal->status = 7;
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("KKA")), 7);
  EXPECT_EQ(federal->calls, QStringList{"ErsteLetzte(KKA)"});
}

TEST_F(OwPageTables, PagesWithoutAnOriginal) {
  for (const char* code : {"BBA", "NOA", "VSC", "PGC"}) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"BCA", "G2C", "VSA", "GHA", "BLA"}) EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

// The securities tables; on the debts page the active field's kind and index choose one of two
// tables, tested in order, and other fields (or none) choose none.
TEST_F(OwPageTables, TheLineTablesAndTheActiveFieldOnTheDebtsPage) {
  struct Case {
    const char* page;
    const char* kind;  // "" no active field
    int index;
    std::array<int, 5> region;  // lines, VA run, VN run
  };
  const std::array<int, 5> first{8, 0, 46, 0, 15};
  const std::array<int, 5> second{8, 47, 86, 16, 31};
  const std::array<int, 5> none{0, 0, 0, 0, 0};
  const std::array<int, 5> securities{24, 0, 47, 0, 95};
  const Case cases[] = {
      {"WJB", "VA", 46, first},  {"WJB", "VA", 47, second}, {"WJB", "VA", 86, second}, {"WJB", "VA", 87, none},
      {"WJB", "VN", 15, first},  {"WJB", "VN", 16, second}, {"WJB", "VN", 20, second}, {"WJB", "VN", 31, second},
      {"WJB", "VN", 32, none},   {"WJB", "VN", 40, none},   {"WJB", "VR", 2, none},    {"WJB", "", 0, none},
      {"WJA", "", 0, securities}, {"BTA", "VN", 3, securities},
  };
  forms::Eingaben field;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.kind + std::to_string(c.index));
    forms::Grids& grids = forms::pageGrids();
    grids.NoOfLines = 99;
    grids.VDsFirst = grids.ArtsFirst = 7;
    field.Name = QLatin1String(c.kind);
    field.Index = static_cast<std::int16_t>(c.index);
    forms::setCurrentField(*c.kind != '\0' ? &field : nullptr);
    core::cantonLayer().MakeGrids(QLatin1String(c.page));
    const forms::Grids& g = forms::pageGrids();
    EXPECT_EQ((std::array<int, 5>{g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast}), c.region);
    EXPECT_EQ(g.VDsFirst, -1);
    EXPECT_EQ(g.ArtsFirst, -1);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  // An empty code means the open page; other pages get the federal regions.
  forms::setCurrentField(nullptr);
  openSheet("BT1 BTA");
  core::cantonLayer().MakeGrids();
  EXPECT_EQ(forms::pageGrids().NoOfLines, 24);
  core::cantonLayer().MakeGrids(QStringLiteral("D2A"));
  EXPECT_EQ(federal->calls, QStringList{"SetFederalGridRegions(D2A)"});
}

}  // namespace
