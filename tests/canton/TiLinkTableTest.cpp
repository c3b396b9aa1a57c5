// The Ticino field links: the rows of the fields that matter on every kind of page, the page
// counts, the first sheets of Allegato 6 and 8 against their later sheets, flags shared by
// several fields, Allegato 5's line per salary certificate, every row within its page, and the
// pages left to the federal table.
#include "LinkTableFixture.h"
#include "TicinoFixture.h"

#include "core/LinkedFields.h"
#include "federal/FederalCatalogue.h"

#include <gtest/gtest.h>

namespace {

class TiLinkTable : public canton_testing::LinkTableFixture<canton_testing::TicinoFixture> {
 protected:
  // The fields whose link keeps its state in the flag, in the table's order.
  static QStringList sharing(int vd) {
    QStringList fields;
    core::LinkedFields& links = core::gLinkedFields();
    for (int i = 1; i <= links.Count(); ++i)
      if (links.Item(i).IndexOfVD == vd) fields << links.Item(i).key;
    return fields;
  }
};

TEST_F(TiLinkTable, TheRowsOfTheFieldsThatMatter) {
  struct Case {
    const char* sheet;
    const char* field;
    int vd;
    const char* source;
    const char* caption;
    bool overwrite;
  };
  const char* K = "KUNDEN";
  const char* D = "DIALOG";
  const char* KS = "KUNDENSTAMM";
  const char* allegato3 = "A00 AMA¦A01 AMA¦A02 AMA¦A03 AMA¦A04 AMA¦A05 AMA¦A06 AMA¦A07 AMA";
  const Case cases[] = {
      {"GHS GHA", "A036", 0, K, KS, false},
      {"GHS GHA", "A035", 1, D, KS, true},
      {"GMS GMA", "A012", 0, K, KS, false},
      {"VJS VJA", "A028", 1, D, KS, true},
      {"GHS GHB", "N026", 0, "", "", true},
      {"GHS GHB", "N049", 23, "", "", true},
      {"GHS GHB", "N001", 31, allegato3, "", true},
      {"GHS GHB", "N014", 33, "A00 AMB¦A00 AMA¦A01 AMA¦A02 AMA¦A03 AMA¦A04 AMA¦A05 AMA¦A06 AMA¦A07 AMA", "", true},
      {"GHS GHB", "N024", 28, "SA0 SAB", "", true},
      {"GHS GHB", "N050", 30, "B00 B2A", "", true},
      {"GHS GHC", "N026", 26, "", "", true},
      {"GHS GHC", "N036", 5, "A00 AMB", "", true},
      {"GHS GHC", "N043", 27, "SA0 SAA", "", true},
      {"GHS GHD", "N015", 7, "", "", true},
      {"GHS GHD", "N007", 8, "", "", true},
      {"GHS GHD", "N028", 9, "B00 B2B¦B01 B2B¦B02 B2B¦B03 B2B¦B04 B2B¦B05 B2B¦B06 B2B¦B07 B2B¦B08 B2B¦B09 B2B", "", true},
      {"VJS VJD", "N008", 0, "", "", true},
      {"GMS GMB", "N022", 4, "GMS GMD", "", true},
      {"GMS GMC", "N010", 9, "", "", true},
      {"GMS GMD", "N007", 2, "", "", true},
      {"VJS VJB", "N038", 18, "", "", true},
      {"VJS VJB", "N041", 21, "", "", true},
      {"VJS VJB", "N042", 19, K, "", false},
      {"VJS VJC", "N041", 20, "", "", true},
      {"VJS VJC", "A004", 24, "WJV WJB", "", true},
      {"COA COA", "A006", 0, K, KS, false},
      {"COA COA", "A012", 1, D, KS, true},
      {"COA COB", "N032", 2, "", "", true},
      {"COA COB", "A006", 0, K, "", false},
      {"COA COC", "N049", 0, K, KS, false},
      {"COA COC", "N027", 1, "WK0 WKA", "", true},
      {"COA COD", "A009", 3, "", "", true},
      {"COA COD", "N017", 2, "", "", true},
      {"WJV WJA", "A037", 0, K, KS, false},
      {"WJV WJB", "A001", 0, K, KS, false},
      {"A04 AMA", "N064", 1, "", "", true},
      {"A04 AMA", "N063", 0, K, "", false},
      {"A00 AMB", "N028", 0, K, "", false},
      {"B00 B2A", "N067", 1, "GHS GHB", "", true},
      {"B00 B2A", "N068", 2, "GHS GHB", "", true},
      {"B04 B2A", "N067", 0, K, "", false},
      {"B04 B2A", "N057", 5, "", "", true},
      {"B07 B2A", "N064", 0, K, "", false},
      {"B02 B2B", "A001", 0, K, KS, false},
      {"SA0 SAA", "N064", 4, "GHS GHC", "", true},
      {"SA0 SAA", "A002", 0, K, "", false},
      {"SA3 SAA", "N064", 0, K, "", false},
      {"SA3 SAA", "A055", 0, K, "", false},
      {"SA3 SAA", "N051", 5, "", "", true},
      {"SA0 SAB", "N070", 3, "GHS GHB", "", true},
      {"SA0 SAB", "N072", 4, "B00 B2A", "", true},
      {"SA0 SAB", "N075", 5, "", "", true},
      {"SA4 SAB", "N075", 0, K, "", false},
      {"SA4 SAB", "N106", 0, K, "", false},
      {"SA4 SAB", "N065", 0, K, "", false},
      {"SA4 SAB", "N100", 8, "", "", true},
      {"BLA BLA", "A000", 1, "L00 LAA", "", true},
      {"BLA BLA", "A045", 23, "L22 LAA", "", true},
      {"BLA BLA", "N022", 23, "L22 LAA", "", true},
      {"BLA BLA", "A047", 0, K, KS, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.field);
    open(c.sheet);
    const core::LinkedField* l = link(c.field);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->IndexOfVD, c.vd);
    EXPECT_EQ(l->RelatedForms, QString::fromUtf8(c.source));
    EXPECT_EQ(l->Caption, QLatin1String(c.caption));
    EXPECT_TRUE(l->Linked);
    EXPECT_EQ(l->Overwrite, c.overwrite);
    EXPECT_EQ(l->IndexOfTab, 0);
    EXPECT_EQ(l->BitInVD(), 1);
    EXPECT_EQ(l->IndexOfPage, -1);
    EXPECT_EQ(l->fieldcolS, 0);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(TiLinkTable, PageCountsAndTheFieldsThatHaveNoLink) {
  const std::pair<const char*, int> counts[] = {
      {"GHS GHB", 30}, {"GHS GHA", 16}, {"VJS VJA", 16}, {"GHS GHC", 25}, {"GHS GHD", 10}, {"VJS VJD", 9}, {"BLA BLA", 71},
      {"A02 AMA", 2 + 20 + 5}, {"B00 B2A", 2 + 2 + 15 + 20}, {"B06 B2A", 2 + 15 + 20 + 4}, {"WJV WJB", 2}, {"COA COB", 12},
  };
  for (const auto& [sheet, count] : counts) {
    open(sheet);
    EXPECT_EQ(core::gLinkedFields().Count(), count) << sheet;
  }
  open("GHS GHB");
  for (const char* none : {"N046", "N000", "N023", "N051"}) EXPECT_EQ(link(none), nullptr) << none;
  open("B00 B2A");
  EXPECT_EQ(link("N065"), nullptr);
  open("SA0 SAA");
  EXPECT_EQ(link("A046"), nullptr);
  open("SA1 SAA");
  EXPECT_EQ(link("A002"), nullptr);
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Overwriting one field unlinks every field that keeps its state in the same flag.
TEST_F(TiLinkTable, FieldsThatShareOneFlag) {
  open("GHS GHB");
  EXPECT_EQ(sharing(22), (QStringList{"N022", "N048"}));
  open("VJS VJC");
  EXPECT_EQ(sharing(24), (QStringList{"A004", "N036"}));
  open("SA2 SAB");
  EXPECT_EQ(sharing(8), (QStringList{"N097", "N098", "N099", "N100"}));
  open("A00 AMA");
  EXPECT_EQ(sharing(1), (QStringList{"N012", "N025", "N038", "N051", "N064"}));
  open("COA COD");
  EXPECT_EQ(sharing(2), (QStringList{"N001", "N005", "N009", "N013", "N017"}));
  open("BLA BLA");
  EXPECT_EQ(sharing(5), (QStringList{"A008", "A009", "N004"}));
}

// Every row of every Ticino page names a field the page holds and a flag among its hidden
// values (Allegato 5's from the federal page definition).
TEST_F(TiLinkTable, EveryRowLiesWithinItsPage) {
  core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  buildCatalogue(canton_testing::kTiCompany);
  // The federal pages' rows are the federal table's.
  const canton_testing::FederalCallsScope scope;
  int rows = 0;
  for (int i = 1; i <= core::gTaxForms().Count(); ++i) {
    const core::TaxForm& form = core::gTaxForms().Item(i);
    const QString code = form.Name + form.page;
    core::gTaxForm() = form;
    scope.federal->calls.clear();
    core::cantonLayer().MakeLinkedFields(code, form.IsGH);
    if (!scope.federal->calls.isEmpty()) continue;
    const core::LinkedFields& links = core::gLinkedFields();
    for (int j = 1; j <= links.Count(); ++j, ++rows) {
      const core::LinkedField& row = links.Item(j);
      SCOPED_TRACE((form.key + QLatin1Char(' ') + row.key).toStdString());
      const int index = row.key.mid(1).toInt();
      const QChar kind = row.key.at(0);
      EXPECT_EQ(row.key.size(), 4);
      EXPECT_TRUE(kind == QLatin1Char('A') || kind == QLatin1Char('N'));
      EXPECT_LE(index, kind == QLatin1Char('A') ? form.AnzVA : form.AnzVN);
      EXPECT_GE(row.IndexOfVD, 0);
      EXPECT_LE(row.IndexOfVD, form.AnzVD);
    }
  }
  EXPECT_GT(rows, 1000);
}

TEST_F(TiLinkTable, PagesLeftToTheFederalTable) {
  for (const char* key : {"RVA RVA", "L03 LAA", "BLA BLB", "WK0 WKA"}) {
    open(key);
    EXPECT_EQ(core::gLinkedFields().Count(), 0) << key;
  }
  EXPECT_EQ(federal->calls, (QStringList{"DefineFederalLinkedFields(RVA,0)", "DefineFederalLinkedFields(LAA,0)",
                                         "DefineFederalLinkedFields(BLB,0)", "DefineFederalLinkedFields(WKA,0)"}));
}

}  // namespace
