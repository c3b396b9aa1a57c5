// The Neuchâtel forms menu, catalogue and page tables: what each kind of return sees in the forms
// menu, in order, and which entries it hides; where it starts; the page records with their
// captions, sizes, next sheets and takeover marks; the keys that register nothing; the value
// counts; the keyboard's first and last fields; the pages without an original; the helper
// dialogs the field icons open.
#include "NeuchatelFixture.h"
#include "tests/canton/CatalogueFixture.h"
#include "Recorders.h"

#include "core/FederalForms.h"
#include "core/Globals.h"
#include "forms/PageWindowState.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using canton_testing::CaseFlags;
using canton_testing::install;
using canton_testing::RecordingFederalForms;

class NeCatalogue : public canton_testing::MenuRowsFixture<canton_testing::NeuchatelFixture> {
 protected:
  static QStringList shownRows(const CaseFlags& flags) { return MenuRowsFixture::shownRows(flags, canton::ne::neMenuRows); }
  // Every entry, shown or hidden, with " hidden" behind a hidden one.
  static QStringList allRows(const CaseFlags& flags) {
    setFlags(flags);
    QStringList rows;
    for (const canton::FormsMenuRow& row : canton::ne::neMenuRows()) {
      QString name = !row.federal.isEmpty() ? row.federal : row.key == QLatin1String("Trenner") ? QStringLiteral("-") : row.key;
      rows << (row.shown ? name : name + QStringLiteral(" hidden"));
    }
    return rows;
  }
};

// Every entry of the menu in order; `hide` marks those of the main return, of the association
// return and of the company's forms.
QStringList expectedRows(bool kapital, bool verein) {
  const auto mark = [](QStringList rows, bool shown) {
    if (!shown)
      for (QString& row : rows) row += QStringLiteral(" hidden");
    return rows;
  };
  QStringList r{"Forms"};
  r << mark(QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "-"}, kapital);
  r << mark(QStringList{"VJS", "VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD", "-"}, verein);
  r << QStringList{"WJ", "-", "ARS", "ARS ARA", "ARS ARB", "ARS ARC", "ARS ARD", "-"};
  r << mark(QStringList{"CPA CPA", "-", "AB", "-"}, kapital);
  r << QStringList{"BLA", "LA", "-", "RVA", "DA2", "D3L", "-", "G2", "VSA", "VTA", "PGA", "M8A", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

TEST_F(NeCatalogue, EachKindOfReturnSeesItsEntriesInOrderAndStartsOnItsMainPage) {
  struct Case {
    const char* kind;
    CaseFlags flags;
    const char* startPage;
  };
  const Case cases[] = {
      {"company", canton_testing::kNeCompany, "GHS GHA"},
      {"association", canton_testing::kNeAssociation, "VJS VJA"},
      // Without a main return of its own the return keeps the shared start page.
      {"partnership", canton_testing::kNePartnership, "GHS GHA"},
      {"none", canton_testing::kNeNone, "GHS GHA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const QStringList all = expectedRows(c.flags.Kapital, c.flags.Verein);
    EXPECT_EQ(allRows(c.flags), all);
    QStringList shown;
    for (const QString& row : all)
      if (!row.endsWith(QLatin1String(" hidden"))) shown << row;
    EXPECT_EQ(shownRows(c.flags), shown);
    core::runState().gMainFormKey = QStringLiteral("unchanged");
    buildCatalogue(c.flags);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    // Every Neuchâtel page is registered whatever the kind; those of hidden entries invisible.
    for (const char* key : {"GHS GHD", "VJS VJD", "ARS ARD", "CPA CPA", "WJ0 WJB", "WJ3 WJA"})
      EXPECT_NE(core::gTaxForms().Item(QLatin1String(key)), nullptr) << key;
    EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("GHS GHA"))->Invisible, !c.flags.Kapital);
    EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("VJS VJC"))->Invisible, !c.flags.Verein);
    EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("CPA CPA"))->Invisible, !c.flags.Kapital);
    EXPECT_FALSE(core::gTaxForms().Item(QStringLiteral("ARS ARB"))->Invisible);
  }
  buildCatalogue(canton_testing::kNeCompany);
  EXPECT_EQ(menuCaption("GHS"), QString::fromUtf8("&Formulaire principal sociétés"));
  EXPECT_EQ(menuCaption("ARS"), QString::fromUtf8("&Renseignements complémentaires relatifs ..."));
  EXPECT_EQ(menuCaption("CPA CPA"), QString::fromUtf8("&Capital propre dissimulé"));
  EXPECT_EQ(menuCaption("GHS GHC"), QStringLiteral("Page &3"));
  buildCatalogue(canton_testing::kNeAssociation);
  EXPECT_EQ(menuCaption("VJS"), QString::fromUtf8("Formulaire &principal associations"));
}

TEST_F(NeCatalogue, ThePageRecords) {
  buildCatalogue(canton_testing::kNeCompany);
  struct Case {
    const char* key;
    const char* caption;
    const char* caption2;
    const char* pattern;
    bool landscape;
    int style, takeover, hidden;
    const char* next;
    std::array<int, 3> counts;
  };
  const char* gh = "Déclaration d'impôt";
  const char* vj = "Déclaration d'impôt des associations";
  // The page caption keeps its own spelling; the menu entry reads "complémentaires".
  const char* ar = "Renseignements complàmentaires relatifs ...";
  const char* wj = "Etat des titres";
  const Case cases[] = {
      {"GHS GHA", gh, "(P. 1)", "ABCD", false, 0, 1, 160, "", {48, 12, -1}},
      {"GHS GHD", gh, "(P. 4)", "ABCD", false, 0, 0, 160, "", {13, 21, 3}},
      {"VJS VJA", vj, "(P. 1)", "ABCD", false, 0, 1, 160, "", {46, 12, -1}},
      {"VJS VJB", vj, "(P. 2)", "ABCD", false, 0, 0, 160, "", {4, 49, 9}},
      {"ARS ARA", ar, "(P. 1)", "ABCD", false, 0, 1, 6, "", {18, 37, 3}},
      {"ARS ARB", ar, "(P. 2)", "ABCD", false, 0, 0, 2, "", {33, 26, 4}},
      {"ARS ARC", ar, "(P. 3)", "ABCD", false, 0, 0, 0, "", {51, 34, 21}},
      {"ARS ARD", ar, "(P. 4)", "ABCD", false, 0, 0, 1, "", {44, 29, 15}},
      {"CPA CPA", "Capital propre dissimulé", "", "A---", false, 0, 0, 3, "", {0, 40, 4}},
      {"WJ0 WJA", wj, "Page  1", "AB--", true, -1, 1, 160, "WJ1 WJ", {40, 82, 2}},
      {"WJ0 WJB", wj, "Page  1", "AB--", true, -1, 0, 160, "WJ1 WJ", {42, 85, 2}},
      {"WJ1 WJA", wj, "Page  2", "AB--", true, -1, 0, 160, "WJ2 WJ", {40, 82, 2}},
      {"WJ2 WJB", wj, "Page  3", "AB--", true, -1, 0, 160, "WJ3 WJ", {42, 85, 2}},
      {"WJ3 WJA", wj, "Page  4", "AB--", true, -1, 0, 160, "", {40, 82, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    // The page's caption drops a trailing "..."; the takeover's keeps it.
    QString shown = QString::fromUtf8(c.caption);
    if (shown.endsWith(QLatin1String("..."))) shown.chop(3);
    EXPECT_EQ(form.Caption, shown);
    EXPECT_EQ(form.CaptionDU, QString::fromUtf8(c.caption));
    EXPECT_EQ(form.Caption2, QLatin1String(c.caption2));
    EXPECT_EQ(form.Pages, QLatin1String(c.pattern));
    EXPECT_EQ(form.Width, c.landscape ? 297 : 210);
    EXPECT_EQ(form.Height, c.landscape ? 210 : 297);
    EXPECT_EQ(form.FormStyle, c.style);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, c.hidden);
    EXPECT_FALSE(form.OnlyDruck);
    EXPECT_FALSE(form.OnlyOriginalDruck);
    EXPECT_FALSE(form.HiddenDruck);
    EXPECT_EQ(form.DialogForm, QLatin1String(c.next));
    EXPECT_EQ((std::array<int, 3>{form.AnzVA, form.AnzVN, form.AnzVR}), c.counts);
  }
}

class NeCatalogueRouting : public canton_testing::NeuchatelFixture {
 protected:
  void SetUp() override {
    NeuchatelFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  RecordingFederalForms* federal = nullptr;
};

// The entries of the later pages of a form register nothing; "GHS GHA" registers the four pages;
// keys of other groups, separators among them, reach the federal catalogue with the takeover
// mark of the first page of the groups the takeover offers.
TEST_F(NeCatalogueRouting, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "GHS GHD", "VJS VJC", "ARS ARB", "WJ1 WJB", "WJ3 WJB"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  layer.MakeTaxForms(QStringLiteral("GHS GHA"), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 4);
  layer.MakeTaxForms(QStringLiteral("CPA CPA"), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 5);
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* key : {"ABA ABA", "ABA ABB", "Trenner", "RVA RVA", "L00 LAA", "WJ4 WJA", "D3L D3A", "HFO HFO", "GAS GAA"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->calls,
            (QStringList{"DefineFederalPages(ABA ABA,Cap,0,1)", "DefineFederalPages(ABA ABB,Cap,0,0)",
                         "DefineFederalPages(Trenner,Cap,0,0)", "DefineFederalPages(RVA RVA,Cap,0,1)",
                         "DefineFederalPages(L00 LAA,Cap,0,1)", "DefineFederalPages(WJ4 WJA,Cap,0,0)",
                         "DefineFederalPages(D3L D3A,Cap,0,1)", "DefineFederalPages(HFO HFO,Cap,0,0)",
                         "DefineFederalPages(GAS GAA,Cap,0,0)"}));
}

TEST_F(NeCatalogueRouting, CountsAndFirstAndLastFieldsOfOwnAndFederalPages) {
  core::CantonLayer& layer = core::cantonLayer();
  using Counts = std::array<std::int16_t, 3>;
  const std::pair<const char*, Counts> counts[] = {
      {"GHA", {48, 12, -1}}, {"GHB", {10, 44, 8}},  {"GHD", {13, 21, 3}}, {"VJC", {9, 46, 5}},  {"WJA", {40, 82, 2}},
      {"WJB", {42, 85, 2}},  {"CPA", {0, 40, 4}},   {"ARC", {51, 34, 21}}, {"ABA", {0, -1, -1}}, {"ABB", {22, 62, 3}},
      {"RVB", {0, -1, -1}},  {"VSC", {1, 0, -1}},   {"D3B", {13, 4, -1}}, {"ZIA", {52, 45, 1}},
  };
  for (const auto& [code, expected] : counts) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(code)), expected) << code;
  for (const char* unknown : {"XYZ", "", "GHE", "WJC", "gha"}) EXPECT_FALSE(layer.AnzahlFelder(QLatin1String(unknown))) << unknown;

  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"GHA", "A006", "A035"}, {"GHD", "N000", "A010"}, {"VJA", "A006", "A033"}, {"VJD", "N000", "A016"},
      {"WJA", "A000", "N082"}, {"ABA", "A000", "A000"}, {"ARA", "A001", "N037"}, {"ARD", "A000", "A044"},
      {"CPA", "N000", "N039"},
  };
  for (const auto& [code, first, last] : cases) {
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(code)), -1) << code;
    EXPECT_EQ(forms::pageWindowState().gFirstField, QLatin1String(first)) << code;
    EXPECT_EQ(forms::pageWindowState().gLastField, QLatin1String(last)) << code;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  federal->status = 7;
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("WJB")), 7);
  EXPECT_EQ(federal->calls, QStringList{"ErsteLetzte(WJB)"});
}

TEST_F(NeCatalogueRouting, PagesWithoutAnOriginal) {
  for (const char* code : {"BBA", "NOA", "VSC", "PGC"}) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"VLB", "RVB", "VTA", "G2C", "GHA", "CPA"})
    EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

// Records which helper dialog the dispatcher opened.
class RecordingDialogs final : public canton::ne::NeHelperDialogs {
 public:
  explicit RecordingDialogs(QStringList& shown) : shown_(shown) {}
  void ShowDLGGJVR003_1() override { shown_ << QStringLiteral("DLGGJVR003_1"); }
  void ShowDLGGJVR004_1() override { shown_ << QStringLiteral("DLGGJVR004_1"); }

 private:
  QStringList& shown_;
};

TEST_F(NeCatalogueRouting, TheFieldIconsOpenTheHelperDialogsOrTheFederalOnes) {
  auto& layer = dynamic_cast<canton::ne::NeCantonLayer&>(core::cantonLayer());
  QStringList shown;
  layer.setHelperDialogs(std::make_unique<RecordingDialogs>(shown));
  for (const char* name : {"DLGGHVR003_1", "dlgghvr003_1", "DLGGJVN029_2", "DLGGHVR004_1", "DlgGjVr008_1", "DLGGHVR008_1",
                           "dlgwjavn005_1", "DLGGJVR003_1"})
    layer.ShowFieldDialog(QLatin1String(name));
  EXPECT_EQ(shown, (QStringList{"DLGGJVR003_1", "DLGGJVR003_1", "DLGGJVR003_1", "DLGGJVR004_1", "DLGGJVR004_1"}));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGGHVR008_1)", "OpenDialogSchedule(DLGWJAVN005_1)",
                                         "OpenDialogSchedule(DLGGJVR003_1)"}));
}

}  // namespace
