// The Valais field links and option directives: the rows of the fields that matter, the loss
// table's states counted up field by field, the allocation sheets' four columns, the pages left
// to the federal routines, and the option table with the combinations that answer nothing.
#include "ValaisFixture.h"
#include "LinkTableFixture.h"

#include "core/LinkedFields.h"
#include "forms/PageGlobals.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

class VsLinksOptions : public canton_testing::LinkTableFixture<canton_testing::ValaisFixture> {
 protected:
  static QString option(const char* sheet, const char* kind, int index) {
    openSheet(sheet);
    core::cantonLayer().OptionCheck(QString::fromLatin1(sheet).mid(4, 3), QLatin1String(kind), static_cast<std::int16_t>(index));
    return forms::pageGlobals().gFieldAttribute;
  }
  static QStringList keys() {
    QStringList out;
    core::LinkedFields& links = core::gLinkedFields();
    for (int i = 1; i <= links.Count(); ++i) out << links.Item(i).key;
    return out;
  }
};

TEST_F(VsLinksOptions, TheRowsOfTheFieldsThatMatter) {
  struct Case {
    const char* sheet;
    const char* field;
    int vd;
    const char* source;
    bool masterData;
    bool linked;
    bool overwrite;
    int tab;
  };
  const char* K = "KUNDEN";
  const char* D = "DIALOG";
  const char* SA = "SAA SAA";
  const Case cases[] = {
      {"GHS GHA", "A000", 100, K, true, true, false, 0},    {"GHS GHA", "A006", 100, K, true, true, false, 0},
      {"GHS GHA", "A033", 100, K, true, true, false, 0},    {"GHS GHA", "A019", 1, D, true, true, true, 0},
      {"GHS GHA", "A034", 1, D, true, true, true, 0},       {"GHS GHA", "A021", 2, D, true, true, true, 2},
      {"GHS GHA", "A031", 2, D, true, true, true, 2},       {"GHS GHB", "A007", 100, K, false, true, false, 0},
      {"GHS GHB", "N022", 100, K, false, true, false, 0},   {"GHS GHB", "N023", 23, "", false, true, true, 0},
      {"GHS GHB", "N027", 27, "", false, true, true, 0},    {"GHS GHB", "N026", 26, SA, false, true, true, 0},
      {"GHS GHB", "N028", 28, SA, false, true, true, 0},    {"GHS GHC", "A004", 100, K, false, true, false, 0},
      {"GHS GHC", "N012", 12, SA, false, true, true, 0},    {"GHS GHC", "N001", 1, "GHS GHD", false, true, true, 0},
      {"GHS GHC", "N004", 4, "GHS GHD", false, true, true, 0}, {"GHS GHC", "N007", 6, "GHS GHD", false, true, true, 0},
      {"GHS GHC", "N011", 11, "GHS GHD", false, true, true, 0}, {"GHS GHD", "N011", 0, "", false, true, true, 0},
      {"GHS GHD", "N013", 2, "", false, true, true, 0},     {"GHS GHD", "N018", 7, "", false, true, true, 0},
      {"GHS GHD", "N026", 8, "", false, true, true, 0},     {"GHS GHD", "N027", 100, K, false, true, false, 0},
      {"VJS VJA", "A000", 0, K, true, true, false, 0},      {"VJS VJA", "A034", 100, K, true, true, false, 0},
      {"VJS VJA", "A035", 1, D, true, true, true, 0},       {"VJS VJA", "A032", 2, D, true, true, true, 2},
      {"VJS VJB", "N027", 0, K, false, true, false, 0},     {"VJS VJB", "N025", 1, "", false, true, true, 0},
      {"VJS VJB", "N023", 2, "", false, true, true, 0},     {"VJS VJB", "N026", 26, SA, false, true, true, 0},
      {"VJS VJC", "N015", 0, K, false, true, false, 0},     {"VJS VJC", "N014", 14, SA, false, true, true, 0},
      {"VJS VJD", "N000", 0, "", false, true, true, 0},     {"VJS VJD", "N014", 7, "", false, true, true, 0},
      {"VJS VJD", "N015", 8, "", false, true, true, 0},     {"AAA AAA", "A000", 100, K, true, true, false, 0},
      {"AAA AAA", "N053", 100, K, false, true, false, 0},   {"AAA AAB", "A036", 100, K, true, true, false, 0},
      {"AAA AAB", "N037", 100, K, false, true, false, 0},   {"KKA KKC", "N152", 100, K, false, false, false, 0},
      {"KKA KKC", "N150", 3, "", false, false, true, 0},    {"KKA KKC", "N151", 4, "", false, false, true, 0},
      // The allocation sheets: column 3 repeats column 0 66 numeric fields on.
      {"ISA ISA", "N016", 0, K, false, false, false, 0},    {"ISA ISA", "N100", 9, "", false, false, true, 0},
      {"ISA ISA", "N057", 1, "", false, false, true, 0},    {"ISA ISA", "N108", 2, "", false, false, true, 0},
      {"ISA ISA", "N065", 5, "", false, false, true, 0},    {"ISA ISA", "N088", 6, "", false, false, true, 0},
      {"ISA ISA", "N112", 7, "", false, false, true, 0},    {"ISA ISA", "N111", 0, K, false, false, false, 0},
      {"ISA ISA", "N018", 3, "", false, true, true, 0},     {"ISA ISA", "N009", 8, "", false, true, true, 0},
      {"ISA ISA", "N113", 4, "", false, true, true, 0},     {"ISA ISA", "N114", 0, K, false, true, false, 0},
      {"SAA SAA", "N034", 9, "", false, false, true, 0},    {"SAA SAA", "A000", 0, K, false, true, false, 0},
      {"SAA SAA", "A006", 0, K, true, true, false, 0},      {"SAA SAA", "A010", 0, K, true, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.field);
    open(c.sheet);
    const core::LinkedField* l = link(c.field);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->IndexOfVD, c.vd);
    EXPECT_EQ(l->RelatedForms, QLatin1String(c.source));
    EXPECT_EQ(l->Caption, c.masterData ? QStringLiteral("KUNDENSTAMM") : QString());
    EXPECT_EQ(l->Linked, c.linked);
    EXPECT_EQ(l->Overwrite, c.overwrite);
    EXPECT_EQ(l->IndexOfTab, c.tab);
    EXPECT_EQ(l->BitInVD(), 1);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

// The loss table's eight years on hidden values 0 to 7 in field order, its total on 8; fields
// without a row; no key twice; the address block of the intercantonal sheet only there; pages
// of other forms to the federal links.
TEST_F(VsLinksOptions, TheLossTableTheColumnsAndTheFederalPages) {
  open("GHS GHD");
  for (int year = 0; year < 8; ++year) {
    const QString field = QStringLiteral("N%1").arg(11 + year, 3, 10, QLatin1Char('0'));
    ASSERT_NE(link(field.toLatin1().constData()), nullptr) << field.toStdString();
    EXPECT_EQ(link(field.toLatin1().constData())->IndexOfVD, year) << field.toStdString();
  }
  EXPECT_EQ(core::gLinkedFields().Count(), 8 + 1 + 6);
  const std::pair<const char*, const char*> without[] = {
      {"GHS GHA", "A007"}, {"GHS GHB", "N024"}, {"GHS GHC", "N002"}, {"GHS GHD", "N010"}, {"GHS GHD", "N019"},
      {"ISA ISA", "A006"}, {"ISA ISA", "N036"}, {"SAA SAA", "N047"}, {"VJS VJD", "N001"},
  };
  for (const auto& [sheet, field] : without) {
    open(sheet);
    EXPECT_EQ(link(field), nullptr) << sheet << ' ' << field;
  }
  for (const char* sheet : {"GHS GHA", "GHS GHC", "VJS VJB", "ISA ISA", "SAA SAA", "KKA KKC"}) {
    open(sheet);
    const QStringList all = keys();
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size()) << sheet;
  }
  open("ISA ISA");
  EXPECT_EQ(core::gLinkedFields().Count(), 16 + 7 * 4 + 3 + 7);
  open("SAA SAA");
  EXPECT_EQ(core::gLinkedFields().Count(), 16 + 7 * 4 + 3 + 7 + 1 + 5);
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* sheet : {"ABA ABA", "ABA ABB", "KKA KKB", "WJ0 WJA", "BLA BLA", "RVA RVA"}) open(sheet);
  EXPECT_EQ(federal->calls, (QStringList{"DefineFederalLinkedFields(ABA,0)", "DefineFederalLinkedFields(ABB,0)",
                                         "DefineFederalLinkedFields(KKB,0)", "DefineFederalLinkedFields(WJA,0)",
                                         "DefineFederalLinkedFields(BLA,0)", "DefineFederalLinkedFields(RVA,0)"}));
}

TEST_F(VsLinksOptions, TheOptionDirectives) {
  struct Case {
    const char* sheet;
    const char* kind;
    int index;
    const char* directive;
  };
  const Case cases[] = {
      {"GHS GHA", "VA", 1, "#OL"},     {"GHS GHA", "VA", 21, "#OL"},    {"GHS GHA", "VA", 0, ""},
      {"GHS GHB", "VN", 23, "#OL"},    {"GHS GHB", "VN", 24, ""},       {"GHS GHB", "VN", 28, "#OL"},
      {"GHS GHC", "VN", 7, "#OL"},     {"GHS GHC", "VN", 12, "#OL"},    {"GHS GHC", "VN", 2, ""},
      {"GHS GHD", "VA", 3, "#C2,C1"},  {"GHS GHD", "VA", 4, "#C2,C2"},  {"GHS GHD", "VA", 5, ""},
      {"GHS GHD", "VN", 11, "#OL"},    {"GHS GHD", "VN", 18, "#OL"},    {"GHS GHD", "VN", 26, "#OL"},
      {"GHS GHD", "VN", 19, ""},       {"AAA AAA", "VA", 0, "#OL"},     {"AAA AAB", "VA", 36, "#OL"},
      {"KKA KKC", "VN", 122, "#OL"},   {"KKA KKC", "VN", 124, ""},      {"ISA ISA", "VN", 113, "#OL"},
      {"ISA ISA", "VN", 45, ""},       {"SAA SAA", "VN", 46, "#OL"},    {"SAA SAA", "VA", 7, "#OL"},
      {"SAA SAA", "VA", 6, ""},        {"VJS VJA", "VA", 20, "#OL"},    {"VJS VJB", "VN", 26, "#OL"},
      {"VJS VJC", "VN", 14, "#OL"},    {"VJS VJD", "VN", 14, "#OL"},    {"VJS VJD", "VN", 15, "#OL"},
      {"VJS VJD", "VN", 1, ""},
      // Combinations that answer nothing whatever the index, and are not passed on.
      {"ISA ISA", "VA", 0, ""},        {"ISA ISA", "VA", 7, ""},        {"VJS VJA", "VN", 0, ""},
      {"VJS VJB", "VA", 1, ""},        {"VJS VJC", "VA", 0, ""},        {"VJS VJD", "VA", 3, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(option(c.sheet, c.kind, c.index), QLatin1String(c.directive)) << c.sheet << ' ' << c.kind << ' ' << c.index;
  EXPECT_TRUE(federal->calls.isEmpty());
  option("GHS GHB", "VA", 1);
  option("AAA AAB", "VN", 3);
  option("GHS GHA", "VN", 0);
  option("ABA ABB", "VN", 5);
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(GHB,VA,1)", "FederalFieldAttribute(AAB,VN,3)",
                                         "FederalFieldAttribute(GHA,VN,0)", "FederalFieldAttribute(ABB,VN,5)"}));
}

}  // namespace
