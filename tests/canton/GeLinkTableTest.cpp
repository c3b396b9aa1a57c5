/*
 * Checks the table of field links that the Geneva layer builds for a page: the row count for a
 * page code under a given group and return kind, the contents of selected rows, the initial linked
 * state, and the handing on of codes the table does not hold. The tests choose the kind and the
 * open form, call MakeLinkedFields through the canton layer and read the rows from the shared
 * core::gLinkedFields(). A further call replaces those rows, so a test has to read what it needs
 * before it asks for the next page.
 */
#include "canton/ge/GeCantonLayer.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "tests/canton/GenevaFixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace canton_testing;

namespace {

class GeLinkTable : public GenevaFixture {
 protected:
  // The link rows of the page opened in the group, with the settings of the return kind.
  static core::LinkedFields& rows(const char* group, const char* page, Kind kind = Kind::Kapital) {
    // Kind and open form are set before the rows are built, because both decide the result: VEB
    // gives 28 rows for Verein and 57 for Steuerbefreit, and EAB gives 64 under EA1 but 60 under
    // EAL.
    setKind(kind);
    open(QLatin1String(group) + QLatin1Char(' ') + QLatin1String(page));
    // Only the page code is passed; the group reaches the layer through the form opened above. The
    // flag stays false for the GHS pages too, and GHA, GHB and GHC still give the 7, 33 and 24
    // rows that GeLinkedPagesTest.cpp gets with true.
    core::cantonLayer().MakeLinkedFields(QLatin1String(page), false);
    return core::gLinkedFields();
  }
};

TEST_F(GeLinkTable, EveryPageCodeAndConditionGivesItsRowCount) {
  struct Case {
    const char* group;
    const char* page;
    Kind kind;
    int rows;
  } const cases[] = {
      {"GHS", "GHA", Kind::Kapital, 7},   {"VES", "VEA", Kind::Verein, 7},   {"GHS", "GHB", Kind::Kapital, 33},
      {"GHS", "GHC", Kind::Kapital, 24},  {"GHS", "GHD", Kind::Kapital, 19}, {"CAA", "CAA", Kind::Kapital, 6},
      {"VES", "VEB", Kind::Verein, 28},   {"VES", "VEB", Kind::Steuerbefreit, 57},
      {"VES", "VEC", Kind::Verein, 26},   {"VES", "VEC", Kind::Steuerbefreit, 55},
      {"VES", "VED", Kind::Verein, 13},   {"VES", "VED", Kind::Steuerbefreit, 29},
      {"SJV", "SJA", Kind::Kapital, 2},   {"QEA", "QEA", Kind::Kapital, 2},  {"BLL", "BLA", Kind::Kapital, 2},
      {"VPL", "VPA", Kind::Verein, 2},    {"WJV", "WJA", Kind::Kapital, 21}, {"EA1", "EAA", Kind::Kapital, 39},
      {"VA1", "VAA", Kind::Verein, 39},   {"EA1", "EAB", Kind::Kapital, 64}, {"EAL", "EAB", Kind::Kapital, 60},
      {"VA2", "VAB", Kind::Verein, 50},   {"VAL", "VAB", Kind::Verein, 46},  {"EBL", "EBA", Kind::Kapital, 49},
      {"VBL", "VBA", Kind::Verein, 49},   {"EBL", "EBB", Kind::Kapital, 49}, {"EB2", "EBB", Kind::Kapital, 55},
      {"VBL", "VBB", Kind::Verein, 49},   {"VB2", "VBB", Kind::Verein, 55},  {"HJS", "HJA", Kind::Kapital, 136},
      {"HJS", "HJB", Kind::Kapital, 38},  {"HJS", "HJC", Kind::Kapital, 45}, {"HJS", "HJD", Kind::Kapital, 18},
      {"TRL", "TRA", Kind::Kapital, 167}, {"TRL", "TRB", Kind::Kapital, 194}, {"TRL", "TRC", Kind::Kapital, 170},
      {"AAL", "AAA", Kind::Kapital, 36},  {"H00", "HHA", Kind::Kapital, 62}, {"V00", "VHA", Kind::Verein, 62},
      {"B00", "B2A", Kind::Kapital, 17},  {"B3L", "B3A", Kind::Kapital, 76}, {"B31", "B3A", Kind::Kapital, 77},
      {"SML", "SMA", Kind::Kapital, 14},  {"IFS", "IFA", Kind::Kapital, 12}, {"IFS", "VIA", Kind::Verein, 12},
      {"IBS", "IBA", Kind::Kapital, 74},  {"IBS", "IVA", Kind::Kapital, 74}, {"IBS", "IBA", Kind::Verein, 75},
      {"IBS", "IVA", Kind::Verein, 75},   {"IBS", "IBB", Kind::Kapital, 108}, {"IR1", "IRA", Kind::Kapital, 108},
      {"IBS", "IVB", Kind::Verein, 108},  {"VV1", "VVA", Kind::Verein, 108}, {"IBS", "IBC", Kind::Kapital, 41},
      {"IBS", "IVC", Kind::Verein, 41},   {"IBS", "IBD", Kind::Kapital, 73}, {"IR1", "IRB", Kind::Kapital, 73},
      {"IBS", "IVD", Kind::Verein, 73},   {"VV1", "VVB", Kind::Verein, 73},  {"EDA", "EDA", Kind::Kapital, 2},
      {"EVA", "EVA", Kind::Verein, 2},    {"BCA", "BCA", Kind::Kapital, 2},  {"BVA", "BVA", Kind::Verein, 2},
      {"TTS", "TTA", Kind::Kapital, 3},   {"TTS", "TTB", Kind::Kapital, 2},
  };
  // EXPECT lets the loop go on after a wrong count, so one run reports all deviating pages. The
  // kind is printed as its enum number.
  for (const Case& c : cases)
    EXPECT_EQ(rows(c.group, c.page, c.kind).Count(), c.rows) << c.group << ' ' << c.page << ' ' << int(c.kind);
}

// The target is a page key, several keys, KUNDEN, DIALOG or empty, and the same field can change
// target with the sheet: N042 of EAB leads to B3L B3A at cell 8 under EAL, but to KUNDEN at cell 0
// under EA1.
TEST_F(GeLinkTable, SpotRowsCarryTheirTargetCellTabAndFlags) {
  // One row can lead to several sheets; their keys stand in a single string joined by a broken
  // bar. The comparison is on the whole string, so order and separators count.
  const QString vhaList = QStringLiteral("V00 VHA¦V01 VHA¦V02 VHA¦V03 VHA¦V04 VHA");
  struct Case {
    const char* group;
    const char* page;
    Kind kind;
    const char* key;
    QString target;
    int cell;
    bool overwrite;
    int tab;
    const char* caption;
  } const cases[] = {
      {"GHS", "GHB", Kind::Kapital, "N030", "GHS GHC", 33, true, 0, ""},
      {"GHS", "GHB", Kind::Kapital, "N032", "GHS GHC", 34, true, 0, ""},
      {"GHS", "GHB", Kind::Kapital, "N049", "B3L B3A", 0, false, 0, ""},
      {"EAL", "EAB", Kind::Kapital, "N042", "B3L B3A", 8, true, 0, ""},
      {"EAL", "EAB", Kind::Kapital, "N074", "B3L B3A", 8, true, 0, ""},
      {"EAL", "EAB", Kind::Kapital, "N076", "", 6, true, 0, ""},
      {"EAL", "EAB", Kind::Kapital, "N091", "", 11, true, 0, ""},
      {"EAL", "EAB", Kind::Kapital, "N045", "", 43, true, 0, ""},
      {"EA1", "EAB", Kind::Kapital, "N042", "KUNDEN", 0, true, 0, ""},
      {"EA1", "EAB", Kind::Kapital, "N076", "KUNDEN", 0, true, 0, ""},
      {"EA1", "EAB", Kind::Kapital, "A009", "KUNDEN", 0, false, 0, ""},
      {"EB2", "EBB", Kind::Kapital, "N069", "KUNDEN", 0, false, 0, ""},
      {"EBL", "EBB", Kind::Kapital, "N084", "", 11, true, 0, ""},
      {"VES", "VEC", Kind::Verein, "N000", vhaList, 26, true, 0, ""},
      {"GHS", "GHA", Kind::Kapital, "A035", "DIALOG", 1, true, 2, "KUNDENSTAMM"},
      {"GHS", "GHA", Kind::Kapital, "A008", "DIALOG", 0, true, 0, "KUNDENSTAMM"},
      {"WJV", "WJA", Kind::Kapital, "A001", "KUNDEN", 0, false, 0, "KUNDENSTAMM"},
      {"WJV", "WJA", Kind::Kapital, "N035", "KUNDEN", 0, false, 0, ""},
      {"TRL", "TRA", Kind::Kapital, "N281", "KUNDEN", 2, false, 0, ""},
      {"TRL", "TRA", Kind::Kapital, "N168", "KUNDEN", 1, false, 0, ""},
      {"HJS", "HJA", Kind::Kapital, "N159", "", 74, true, 0, ""},
      {"IFS", "IFA", Kind::Kapital, "N001", "GHS GHB", 1, false, 0, ""},
  };
  for (const Case& c : cases) {
    const core::LinkedFields& links = rows(c.group, c.page, c.kind);
    const QString where = QStringLiteral("%1 %2 %3").arg(QLatin1String(c.group), QLatin1String(c.page), QLatin1String(c.key));
    // ASSERT ends the test at a missing key, so the lookup below runs only for a row that exists.
    ASSERT_TRUE(links.Contains(QLatin1String(c.key))) << where.toStdString();
    const core::LinkedField& row = links.Item(QLatin1String(c.key));
    EXPECT_EQ(row.RelatedForms, c.target) << where.toStdString();
    EXPECT_EQ(row.IndexOfVD, c.cell) << where.toStdString();
    EXPECT_EQ(row.Overwrite, c.overwrite) << where.toStdString();
    EXPECT_EQ(row.IndexOfTab, c.tab) << where.toStdString();
    EXPECT_EQ(row.Caption, QLatin1String(c.caption)) << where.toStdString();
  }
  // Some rows exist on certain sheets only: N084 is found under EBL in the cases above and must be
  // absent under EB2.
  EXPECT_FALSE(rows("EB2", "EBB").Contains(QStringLiteral("N084")));
  EXPECT_FALSE(rows("EAL", "EAB").Contains(QStringLiteral("A007")));
}

// Every Geneva row starts linked, on every page under each group whose sheets choose their rows.
TEST_F(GeLinkTable, EveryRowStartsLinked) {
  int checked = 0;
  for (Kind kind : {Kind::Kapital, Kind::Verein, Kind::Steuerbefreit}) {
    // Each kind has its own catalogue, so it is rebuilt before its forms are walked. The forms and
    // the link rows are both counted from 1.
    buildCatalogue(kind);
    const core::TaxForms& forms = core::gTaxForms();
    for (int f = 1; f <= forms.Count(); ++f) {
      const core::TaxForm& form = forms.Item(f);
      const QString code = form.Name + form.page;
      // The groups come in pairs, a list sheet and a numbered sheet of the same series, which can
      // give different rows: B3A has 76 under B3L and 77 under B31.
      for (const char* group : {"EAL", "EA1", "VAL", "VA2", "EBL", "EB2", "B3L", "B31"}) {
        // Only the group of the current form is changed, without opening a page, so every page is
        // tried under every group whether or not it belongs there.
        core::gTaxForm().DBField = QLatin1String(group);
        core::cantonLayer().MakeLinkedFields(code, form.IsGH);
        const core::LinkedFields& links = core::gLinkedFields();
        for (int i = 1; i <= links.Count(); ++i) {
          const core::LinkedField& row = links.Item(i);
          EXPECT_TRUE(row.Linked) << (QLatin1String(group) + QLatin1Char(' ') + code + QLatin1Char(' ') + row.key).toStdString();
          ++checked;
        }
      }
    }
  }
  // The lower bound keeps the test from passing on an empty catalogue or empty link lists, where
  // the loops would check nothing.
  EXPECT_GT(checked, 2000);
}

TEST_F(GeLinkTable, CodesTheTableDoesNotHoldGoToTheFederalTable) {
  // A federal table that records its calls and knows the one page "VSA".
  class FederalLinks final : public core::FederalForms {
   public:
    QStringList calls;
    void DefineFederalLinkedFields(const QString& page, bool main) override {
      calls << QStringLiteral("%1,%2").arg(page).arg(main);
      // The list is emptied before the page is looked at, so an unknown code leaves no rows of the
      // page built before it.
      core::resetLinkedFields();
      if (page == QLatin1String("VSA"))
        core::gLinkedFields().Add(QStringLiteral("N007"), QStringLiteral("KUNDEN"), {}, 3, 1, true, 0, 0, false, 0);
    }
  };
  auto federal = std::make_unique<FederalLinks>();
  // The reference is taken after the move because the pointer is then given away; it may be used
  // only while the table stays installed, that is until the reset at the end of the test.
  FederalLinks& recorder = *federal;
  core::setFederalForms(std::move(federal));
  // Fills the list with the 33 rows of GHB, so that the zero count below shows they were removed.
  // The Geneva table answers this itself, and no call is recorded.
  rows("GHS", "GHB");
  // The lookup is case-sensitive: "ghb" is not GHB and goes to the federal table with its flag
  // unchanged, recorded as "ghb,1".
  core::cantonLayer().MakeLinkedFields(QStringLiteral("ghb"), true);
  EXPECT_EQ(core::gLinkedFields().Count(), 0);
  core::cantonLayer().MakeLinkedFields(QStringLiteral("VSA"), false);
  ASSERT_EQ(core::gLinkedFields().Count(), 1);
  EXPECT_EQ(core::gLinkedFields().Item(QStringLiteral("N007")).IndexOfVD, 3);
  // A Geneva page after a federal one: the single row of VSA is replaced by the 21 of WJA, and the
  // recorder still holds just two calls.
  core::cantonLayer().MakeLinkedFields(QStringLiteral("WJA"), false);
  EXPECT_EQ(core::gLinkedFields().Count(), 21);
  EXPECT_EQ(recorder.calls, (QStringList{"ghb,1", "VSA,0"}));
  core::setFederalForms(nullptr);
}

}  // namespace
