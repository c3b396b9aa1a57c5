// The Basel-Landschaft forms menu, catalogue and page tables: what each kind of return sees and
// where it starts, the pages every menu registers (also hidden), the page records with their
// sheet captions, next sheets and takeover marks, the value counts, the keyboard's first and
// last fields, the three tables of EB 04, the field options, the option icons' dialogs and the
// pages without an original.
#include "BaselLandFixture.h"
#include "Recorders.h"

#include "core/Globals.h"
#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"
#include "forms/PageWindowState.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::CaseFlags;
using canton_testing::install;
using canton_testing::MenuFederalForms;
using canton_testing::RecordingFederalForms;

class BlCatalogue : public canton_testing::BaselLandFixture {
 protected:
  void SetUp() override {
    BaselLandFixture::SetUp();
    federal = &install<MenuFederalForms>(core::setFederalForms);
  }

  // The keys of the menu entries that open a page, in menu order.
  static QStringList shownPages() {
    QStringList pages;
    core::Menus& menus = core::gProjekt().menus();
    for (int i = 1; i <= menus.Count(); ++i) {
      const core::Menu& entry = menus.Item(i);
      const bool opensPage = entry.Style == shell::kCommand || entry.Style == shell::kSubCommand;
      if (opensPage && entry.key.size() == 7 && entry.key.at(3) == QLatin1Char(' ')) pages << entry.key;
    }
    return pages;
  }

  MenuFederalForms* federal = nullptr;
};

QStringList sheets(const char* prefix, const char* page, int count) {
  QStringList keys;
  for (int n = 0; n < count; ++n) keys << QLatin1String(prefix) + QString::number(n) + QLatin1Char(' ') + QLatin1String(page);
  return keys;
}

const QStringList kMain{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"};
const QStringList kAssociation{"VJA VJA", "VJA VJB", "VJA VJC", "VJA VJD"};
const QStringList kEb12{"BLA BLA", "BLA BLB"};

TEST_F(BlCatalogue, EachKindOfReturnSeesItsFormsInMenuOrderAndStartsOnItsReturn) {
  struct Case {
    const char* kind;
    CaseFlags flags;
    QStringList shown;
    const char* startPage;
    QStringList federal;
  };
  const QStringList always{"DA2", "RVA", "D3L", "G2", "VSA", "VTA", "PGA", "M8A", "EP", "ZIA", "HFO"};
  const QStringList partnershipHidden{"KK hidden", "BU hidden", "WK hidden", "SK hidden", "MA hidden"};
  const QStringList shared = sheets("E3", "E3A", 6) + sheets("EE", "EEA", 6);
  const QStringList later = sheets("WJ", "WJA", 4) + QStringList{"E6A E6A", "E6A E6B"} + sheets("SA", "SAA", 6) +
                            sheets("BE", "BEA", 4) + kEb12;
  const Case cases[] = {
      {"company", canton_testing::kBlCompany,
       kMain + sheets("E1", "E1A", 4) + QStringList{"E20 E2A"} + shared + QStringList{"E40 E4A"} + later +
           QStringList{"SRA SRA", "VVA VVA", "FRA FRA"},
       "GHS GHA", partnershipHidden + QStringList{"LA"} + always},
      {"association", canton_testing::kBlAssociation,
       kAssociation + sheets("V1", "V1A", 4) + QStringList{"V20 V2A"} + shared + QStringList{"V40 V4A"} + later +
           QStringList{"VVA VVA", "FRA FRA"},
       "VJA VJA", partnershipHidden + QStringList{"LA"} + always},
      {"partnership", canton_testing::kBlPartnership, QStringList{"VVA VVA", "FRA FRA"}, "GHS GHA",
       QStringList{"KK start", "BU", "WK", "SK", "MA", "LA hidden"} + always},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    federal->groups.clear();
    core::runState().gMainFormKey = QStringLiteral("GHS GHA");
    buildCatalogue(c.flags);
    EXPECT_EQ(shownPages(), c.shown);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    EXPECT_EQ(federal->groups, c.federal);
    // Every Basel-Landschaft page is registered whatever the kind, the hidden ones invisible
    // (a second page with the entry of its first); EB 12 is a federal form.
    EXPECT_EQ(core::gTaxForms().Count(), 4 + 4 + 4 + 4 + 1 + 1 + 6 + 6 + 1 + 1 + 8 + 2 + 12 + 8 + 1 + 1 + 1);
    for (int i = 1; i <= core::gTaxForms().Count(); ++i) {
      const core::TaxForm& form = core::gTaxForms().Item(i);
      const bool entryShown = c.shown.contains(form.key) || c.shown.contains(form.key.left(6) + QLatin1Char('A'));
      EXPECT_EQ(form.Invisible, !entryShown) << form.key.toStdString();
    }
  }
}

TEST_F(BlCatalogue, ThePageRecords) {
  buildCatalogue(canton_testing::kBlCompany);
  struct Case {
    const char* key;
    const char* caption;
    const char* caption2;
    const char* pattern;
    int style, takeover, highestHidden;
    const char* next;
    std::array<int, 3> counts;
  };
  const char* eb01 = "EB 01 Abschreibungen und Aufwertungen auf Anlagevermögen";
  const char* eb03a = "EB 03a Leistungen an Verwaltungsräte, Aktionäre/Gesellschafter und ";
  const char* eb05 = "EB 05 Verzeichnis der Wertschriften und Kapitalanlagen ";
  const Case cases[] = {
      {"GHS GHA", "Steuererklärung", "(S. 1)", "ABCD", 0, 1, 160, "", {55, -1, -1}},
      {"GHS GHD", "Steuererklärung", "(S. 4)", "ABCD", 0, 0, 10, "", {39, 34, 3}},
      {"VJA VJB", "Steuererklärung für Vereine", "(S. 2)", "ABCD", 0, 0, 24, "", {4, 36, 10}},
      {"E10 E1A", eb01, "Blatt 1", "A---", -1, 1, 8, "E11 E1", {14, 79, 25}},
      {"E13 E1A", eb01, "Blatt 4", "A---", -1, 0, 8, "", {14, 79, 25}},
      {"V12 V1A", "EB 01.1 Abschreibungen und Aufwertungen auf Anlagevermögen", "Blatt 3", "A---", -1, 0, 8, "V13 V1",
       {14, 79, 25}},
      {"E20 E2A", "EB 02 Rückstellungen und Wertberichtigungen", "", "A---", -1, 1, 9, "", {20, 107, 3}},
      {"V20 V2A", "EB 02.1 Rückstellungen und Wertberichtigungen", "", "A---", -1, 0, 9, "", {20, 107, 3}},
      {"E30 E3A", eb03a, "Blatt 1", "A---", 0, 1, 2, "E31 E3", {65, 65, 2}},
      {"E35 E3A", eb03a, "Blatt 6", "A---", 0, 0, 2, "", {65, 65, 2}},
      {"EE4 EEA", "EB 03b Leistungen an/von Mutter-, Tochter-, Schwester- und ", "Blatt 5", "A---", 0, 0, 2, "EE5 EE",
       {14, 62, -1}},
      {"E40 E4A", "EB 04 Angaben über transistorischen Passive, verbuchte Steuern, ", "", "A---", -1, 1, 3, "", {31, 48, 8}},
      {"WJ0 WJA", eb05, "Blatt 1", "AB--", -1, 1, 3, "WJ1 WJ", {60, 59, 5}},
      {"WJ0 WJB", eb05, "Blatt 1", "AB--", -1, 0, 3, "", {59, 62, 8}},
      {"WJ3 WJA", eb05, "Blatt 4", "AB--", -1, 0, 3, "", {60, 59, 5}},
      {"E6A E6A", "EB 06 Berechnung des verdeckten EK", "(S. 1)", "AB--", 0, 0, 5, "", {9, 47, 2}},
      {"E6A E6B", "EB 06 Berechnung des verdeckten EK", "(S. 2)", "AB--", 0, 0, 3, "", {42, 43, 15}},
      {"SA0 SAA", "EB 07 Steuerausscheidung", "(S. 1)", "AB--", 0, 1, 5, "SA1 SA", {30, 70, 79}},
      {"SA4 SAB", "EB 07 Steuerausscheidung", "(S. 2)", "AB--", 0, 0, 9, "SA5 SA", {49, 98, 78}},
      {"SA5 SAB", "EB 07 Steuerausscheidung", "(S. 2)", "AB--", 0, 0, 9, "", {49, 98, 78}},
      {"BE0 BEA", "EB 08 Beteiligungsabzug", "Blatt1", "AB--", 0, 1, 130, "BE1 BE", {52, 72, 6}},
      {"BE2 BEB", "EB 08 Beteiligungsabzug", "Blatt3", "AB--", 0, 0, 4, "", {30, 33, 13}},
      {"SRA SRA", "EB SR Spartenrechnung", "", "A---", 0, 0, 6, "", {6, 71, 37}},
      {"VVA VVA", "Vertretungsvollmacht", "", "A---", 0, 0, 6, "", {19, -1, -1}},
      {"FRA FRA", "Gesuch um Fristenerstreckung", "", "A---", 0, 0, 0, "", {31, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    EXPECT_EQ(form.CaptionDU, form.Caption);
    EXPECT_EQ(form.Pages, QLatin1String(c.pattern));
    EXPECT_EQ(form.Width, 210);
    EXPECT_EQ(form.Height, 297);
    EXPECT_EQ(form.FormStyle, c.style);
    EXPECT_EQ(form.MenuIndex, 0);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, c.highestHidden);
    EXPECT_FALSE(form.Colored);
    EXPECT_EQ(form.DialogForm, QLatin1String(c.next));
    EXPECT_EQ((std::array<int, 3>{form.AnzVA, form.AnzVN, form.AnzVR}), c.counts);
  }
}

// A multi-page form with one entry registers from its page-A entry only, EB 12 and the other
// groups reach the federal catalogue with the takeover mark of their first page.
TEST_F(BlCatalogue, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "VJA VJD", "E6A E6B", "SA2 SAB", "BE1 BEB"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->pages.isEmpty());
  for (const char* key : {"BLA BLA", "BLA BLB", "L00 LAA", "L01 LAA", "KKA KKA", "WK0 WKA", "DA2 D2A", "SJV SJA", "Trenner"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->pages, (QStringList{"BLA BLA|Cap|1", "BLA BLB|Cap|0", "L00 LAA|Cap|1", "L01 LAA|Cap|0", "KKA KKA|Cap|1",
                                         "WK0 WKA|Cap|1", "DA2 D2A|Cap|1", "SJV SJA|Cap|0", "Trenner|Cap|0"}));
}

class BlPageTables : public canton_testing::BaselLandFixture {
 protected:
  void SetUp() override {
    BaselLandFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  void TearDown() override {
    forms::setCurrentField(nullptr);
    forms::setPageSchedules(nullptr);
    BaselLandFixture::TearDown();
  }
  static QString option(const char* page, const char* kind, int index) {
    core::cantonLayer().OptionCheck(QLatin1String(page), QLatin1String(kind), static_cast<std::int16_t>(index));
    return forms::pageGlobals().gFieldAttribute;
  }
  RecordingFederalForms* federal = nullptr;
};

TEST_F(BlPageTables, CountsAndFirstAndLastFieldsOfOwnAndFederalPages) {
  core::CantonLayer& layer = core::cantonLayer();
  using Counts = std::array<std::int16_t, 3>;
  EXPECT_EQ(layer.AnzahlFelder(QStringLiteral("SAB")), (Counts{49, 98, 78}));
  EXPECT_EQ(layer.AnzahlFelder(QStringLiteral("KKC")), (Counts{5, 178, 18}));
  EXPECT_EQ(layer.AnzahlFelder(QStringLiteral("BLB")), (Counts{30, 25, -1}));
  EXPECT_EQ(layer.AnzahlFelder(QStringLiteral("RVB")), (Counts{0, -1, -1}));
  for (const char* unknown : {"XYZ", "", "GHE", "E5A"}) EXPECT_FALSE(layer.AnzahlFelder(QLatin1String(unknown))) << unknown;

  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"GHA", "A014", "A054"}, {"GHD", "N017", "A016"}, {"V2A", "A004", "N107"},
      {"SAB", "N000", "A044"}, {"BLB", "A027", "A030"}, {"FRA", "A003", "A023"},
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

TEST_F(BlPageTables, PagesWithoutAnOriginal) {
  for (const char* code : {"BBA", "NOA", "VSC", "PGC"}) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"BCA", "G2C", "VSA", "PGB", "GHA", "BLA"})
    EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

// The list pages' tables; on EB 04 the active field's kind and index choose one of three
// tables, tested in order, and fields between them (or none) choose none.
TEST_F(BlPageTables, TheLineTablesAndTheActiveFieldOnEb04) {
  struct Case {
    const char* page;
    const char* kind;  // "" no active field
    int index;
    std::array<int, 5> region;  // lines, VA run, VN run
  };
  const std::array<int, 5> accruals{11, 4, 14, 0, 10};
  const std::array<int, 5> further{6, 15, 20, 11, 16};
  const std::array<int, 5> taxes{6, 23, 28, 19, 48};
  const std::array<int, 5> none{0, 0, 0, 0, 0};
  const Case cases[] = {
      {"E4A", "VA", 14, accruals}, {"E4A", "VA", 15, further}, {"V4A", "VA", 20, further}, {"E4A", "VA", 21, none},
      {"E4A", "VA", 22, none},     {"E4A", "VA", 23, taxes},   {"E4A", "VN", 10, accruals}, {"E4A", "VN", 16, further},
      {"E4A", "VN", 17, none},     {"E4A", "VN", 18, none},    {"V4A", "VN", 19, taxes},    {"E4A", "VR", 2, none},
      {"E4A", "", 0, none},        {"E1A", "VA", 0, {8, 4, 11, 0, 79}}, {"V2A", "", 0, {11, 4, 14, 0, 54}},
      {"WJA", "", 0, {19, 4, 60, 0, 56}}, {"WJB", "", 0, {18, 0, 53, 0, 53}},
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
    EXPECT_EQ(g.VDsLast, -1);
    EXPECT_EQ(g.ArtsFirst, -1);
    EXPECT_EQ(g.ArtsLast, -1);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  // An empty code means the open page; any other page gets the federal regions of the open one.
  forms::setCurrentField(nullptr);
  openSheet("E40 E4A");
  core::cantonLayer().MakeGrids();
  EXPECT_EQ(forms::pageGrids().NoOfLines, 0);
  openSheet("DA2 D2A");
  core::cantonLayer().MakeGrids(QStringLiteral("D2A"));
  EXPECT_EQ(federal->calls, QStringList{"SetFederalGridRegions(D2A)"});
}

TEST_F(BlPageTables, FieldOptionsOnEverySheetAndOnTheFirstOnly) {
  struct Case {
    const char* sheet;
    const char* page;
    const char* kind;
    int index;
    const char* attribute;
  };
  const Case cases[] = {
      {"GHS GHA", "GHA", "VA", 34, "#OL"},   {"GHS GHA", "GHA", "VA", 55, "#C1,C1"}, {"GHS GHA", "GHA", "VA", 35, ""},
      {"GHS GHB", "GHB", "VN", 18, "#OL"},   {"GHS GHB", "GHB", "VN", 19, ""},       {"GHS GHD", "GHD", "VA", 7, "#C2,C2"},
      {"E10 E1A", "E1A", "VN", 76, "#OL"},   {"E10 E1A", "E1A", "VN", 77, ""},       {"E30 E3A", "E3A", "VA", 46, "#C2,C2"},
      {"E30 E3A", "E3A", "VA", 48, "#C1,C1"}, {"WJ0 WJB", "WJB", "VN", 57, "#OL"},   {"WJ1 WJB", "WJB", "VN", 57, ""},
      {"WJ0 WJA", "WJA", "VN", 57, "#OL"},   {"WJ2 WJA", "WJA", "VN", 57, ""},       {"E6A E6A", "E6A", "VA", 9, "#C3,C3"},
      {"SA0 SAA", "SAA", "VA", 7, "#C4,C4"}, {"SA0 SAA", "SAA", "VN", 70, "#OL"},    {"SA3 SAA", "SAA", "VN", 70, ""},
      {"SA1 SAB", "SAB", "VN", 88, "#OL"},   {"SA1 SAB", "SAB", "VN", 97, ""},       {"BE0 BEB", "BEB", "VN", 33, "#OL"},
      {"BE1 BEB", "BEB", "VN", 33, ""},      {"BLA BLB", "BLB", "VA", 0, "#OL"},     {"BLA BLB", "BLB", "VA", 25, "#OL"},
      {"BLA BLB", "BLB", "VA", 26, ""},      {"BLA BLB", "BLB", "VA", 27, "#C1,C1"}, {"FRA FRA", "FRA", "VA", 28, "#OL"},
  };
  for (const Case& c : cases) {
    openSheet(c.sheet);
    EXPECT_EQ(option(c.page, c.kind, c.index), QLatin1String(c.attribute)) << c.sheet << ' ' << c.kind << c.index;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  // Pairs the table names answer nothing and are not passed on; every other pair is.
  openSheet("VJA VJB");
  for (const char* page : {"VJB", "VJC", "VJD"}) EXPECT_EQ(option(page, "VA", 0), QString()) << page;
  EXPECT_EQ(option("E6B", "VA", 0), QString());
  EXPECT_TRUE(federal->calls.isEmpty());
  EXPECT_EQ(option("BLA", "VN", 0), QString());
  EXPECT_EQ(option("KKA", "VA", 3), QString());
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(BLA,VN,0)", "FederalFieldAttribute(KKA,VA,3)"}));
}

class RecordingSchedules final : public forms::PageSchedules {
 public:
  QStringList opened;
  void OpenSchedule(const QString& key, bool&, bool&, bool&) override { opened << key; }
};

TEST_F(BlPageTables, TheProvisionsIconsOpenTheirSchedulesAndAnyOtherGoesToTheFederalDialogs) {
  auto schedules = std::make_unique<RecordingSchedules>();
  RecordingSchedules& opened = *schedules;
  forms::setPageSchedules(std::move(schedules));
  core::CantonLayer& layer = core::cantonLayer();
  layer.ShowFieldDialog(QStringLiteral("dlgE2VA004_0"));
  layer.ShowFieldDialog(QStringLiteral("DLGV2VA004_0"));
  layer.ShowFieldDialog(QStringLiteral("DLGE2VA004_1"));
  layer.ShowFieldDialog(QStringLiteral("dlgGHVA000_0"));
  EXPECT_EQ(opened.opened, (QStringList{"E20E2AVA015", "V20V2AVA015"}));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGE2VA004_1)", "OpenDialogSchedule(DLGGHVA000_0)"}));
}

}  // namespace
