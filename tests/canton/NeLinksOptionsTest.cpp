// The Neuchâtel field links and option directives: the rows of the fields that matter, the link
// states several fields share, the securities sheets' totals on the first and on a later sheet,
// the pages left to the federal routines, and the option table with its pairs that answer
// nothing.
#include "NeuchatelFixture.h"
#include "LinkTableFixture.h"

#include "core/LinkedFields.h"
#include "forms/PageGlobals.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

class NeLinksOptions : public canton_testing::LinkTableFixture<canton_testing::NeuchatelFixture> {
 protected:
  static QString option(const char* sheet, const char* kind, int index) {
    openSheet(sheet);
    forms::pageGlobals().gFieldAttribute = QStringLiteral("left over");
    forms::pageGlobals().gScheduleLink = QStringLiteral("left over");
    core::cantonLayer().OptionCheck(QString::fromLatin1(sheet).mid(4, 3), QLatin1String(kind), static_cast<std::int16_t>(index));
    EXPECT_EQ(forms::pageGlobals().gScheduleLink, QString());
    return forms::pageGlobals().gFieldAttribute;
  }
  static QStringList keys() {
    QStringList out;
    core::LinkedFields& links = core::gLinkedFields();
    for (int i = 1; i <= links.Count(); ++i) out << links.Item(i).key;
    return out;
  }
};

TEST_F(NeLinksOptions, TheRowsOfTheFieldsThatMatter) {
  struct Case {
    const char* sheet;
    const char* field;
    int vd;
    const char* source;
    bool masterCaption;
    bool overwrite;
  };
  const char* K = "KUNDEN";
  const char* D = "DIALOG";
  const char* sheets = "WJ1 WJA¦WJ2 WJA¦WJ3 WJA";
  const Case cases[] = {
      {"GHS GHA", "A000", 0, K, true, false},          {"GHS GHA", "A005", 0, K, true, false},
      {"GHS GHA", "A036", 0, K, true, false},          {"GHS GHA", "A020", 0, K, true, false},
      {"GHS GHA", "N012", 0, K, false, false},         {"GHS GHA", "A006", 1, D, true, true},
      {"GHS GHA", "A009", 1, D, true, true},           {"GHS GHB", "R003", 1, "", false, false},
      {"GHS GHB", "R004", 2, "", false, false},        {"GHS GHB", "N043", 0, K, false, false},
      {"GHS GHB", "N022", 3, "ABA ABB", false, true},  {"GHS GHB", "N044", 4, "ABA ABB", false, true},
      // N006 and N029 share one state, both carried from the hidden equity.
      {"GHS GHB", "N006", 7, "CPA CPA", false, true},  {"GHS GHB", "N029", 7, "CPA CPA", false, true},
      {"GHS GHB", "N023", 23, "", false, true},        {"GHS GHB", "N028", 28, "", false, true},
      {"GHS GHB", "N030", 30, "", false, true},        {"GHS GHB", "N041", 41, "", false, true},
      {"GHS GHC", "N001", 4, "GHS GHB", false, true},  {"GHS GHC", "N029", 1, "", false, false},
      {"GHS GHC", "N018", 0, K, false, false},         {"GHS GHC", "N046", 3, "CPA CPA", false, true},
      // N038 and N048 share state 38.
      {"GHS GHC", "N038", 38, "", false, true},        {"GHS GHC", "N048", 38, "", false, true},
      {"GHS GHC", "N045", 45, "", false, true},        {"GHS GHD", "N008", 0, "", false, true},
      {"GHS GHD", "N015", 7, "", false, true},         {"GHS GHD", "N007", 8, "", false, true},
      {"WJ0 WJA", "A040", 0, K, true, false},          {"WJ0 WJA", "N080", 80, sheets, false, true},
      {"WJ0 WJA", "N082", 80, sheets, false, true},    {"WJ1 WJA", "N080", 100, K, false, false},
      {"WJ3 WJA", "N082", 100, K, false, false},       {"ARS ARA", "A000", 0, K, true, false},
      {"ABA ABA", "A000", 0, D, true, false},          {"VJS VJA", "A034", 0, K, true, false},
      {"VJS VJA", "A021", 0, K, true, false},          {"VJS VJA", "N012", 0, K, false, false},
      {"VJS VJA", "A008", 1, D, true, true},           {"VJS VJB", "N048", 100, K, false, false},
      {"VJS VJB", "N024", 1, "", false, true},         {"VJS VJB", "N049", 2, "", false, true},
      {"VJS VJB", "N026", 26, "", false, true},        {"VJS VJB", "N046", 46, "", false, true},
      {"VJS VJC", "N046", 100, K, false, false},       {"VJS VJC", "N015", 1, "WJ0 WJA", false, true},
      {"VJS VJC", "N017", 2, "WJ0 WJB", false, true},  {"VJS VJC", "N001", 101, "", false, true},
      {"VJS VJC", "N013", 113, "", false, true},       {"VJS VJC", "N019", 119, "", false, true},
      {"VJS VJC", "N043", 143, "", false, true},       {"VJS VJD", "N010", 2, "", false, true},
      {"VJS VJD", "N007", 8, "", false, true},         {"CPA CPA", "A000", 0, K, true, false},
      {"CPA CPA", "N001", 0, K, false, false},         {"CPA CPA", "N033", 0, K, false, false},
      {"CPA CPA", "N037", 1, "", false, true},         {"CPA CPA", "N039", 2, "", false, true},
      {"CPA CPA", "N040", 3, "", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.field);
    open(c.sheet);
    const core::LinkedField* l = link(c.field);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->IndexOfVD, c.vd);
    EXPECT_EQ(l->RelatedForms, QString::fromUtf8(c.source));
    EXPECT_EQ(l->Caption, c.masterCaption ? QStringLiteral("KUNDENSTAMM") : QString());
    EXPECT_TRUE(l->Linked);
    EXPECT_EQ(l->Overwrite, c.overwrite);
    EXPECT_EQ(l->IndexOfTab, 0);
    EXPECT_EQ(l->BitInVD(), 1);
    EXPECT_EQ(l->IndexOfPage, -1);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Fields without a row (GHB N029 is not on its own state, the range stops at N041, VJC N015 and
// N017 have no state beyond 100); no key of a table occurs twice; every row's state lies on its
// page; federal pages and the Neuchâtel pages outside the table get the federal rows.
TEST_F(NeLinksOptions, FieldsWithoutARowAndTablesBuiltAfresh) {
  const std::pair<const char*, const char*> cases[] = {
      {"GHS GHA", "A010"}, {"GHS GHB", "N005"}, {"GHS GHB", "N021"}, {"GHS GHC", "N030"}, {"GHS GHD", "N016"},
      {"VJS VJC", "N002"}, {"VJS VJC", "N045"}, {"CPA CPA", "N002"}, {"CPA CPA", "N038"}, {"WJ0 WJA", "N079"},
  };
  for (const auto& [sheet, field] : cases) {
    open(sheet);
    EXPECT_EQ(link(field), nullptr) << sheet << ' ' << field;
  }
  open("GHS GHB");
  EXPECT_EQ(link("N029")->IndexOfVD, 7);
  open("VJS VJC");
  EXPECT_EQ(link("N015")->IndexOfVD, 1);
  const std::pair<const char*, int> highestState[] = {{"GHS GHA", 160}, {"GHS GHB", 160}, {"GHS GHC", 160}, {"GHS GHD", 160},
                                                     {"VJS VJA", 160}, {"VJS VJB", 160}, {"VJS VJC", 160}, {"VJS VJD", 160},
                                                     {"WJ0 WJA", 160}, {"WJ2 WJA", 160}, {"ARS ARA", 6}, {"CPA CPA", 3}};
  for (const auto& [sheet, highest] : highestState) {
    open(sheet);
    const QStringList all = keys();
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size()) << sheet;
    for (int i = 1; i <= core::gLinkedFields().Count(); ++i)
      EXPECT_LE(core::gLinkedFields().Item(i).IndexOfVD, highest) << sheet << ' ' << core::gLinkedFields().Item(i).key.toStdString();
  }
  open("GHS GHA");
  EXPECT_EQ(core::gLinkedFields().Count(), 9 + 1 + 4);
  open("CPA CPA");
  EXPECT_EQ(core::gLinkedFields().Count(), 1 + 17 + 3);
  open("WJ0 WJA");
  EXPECT_EQ(core::gLinkedFields().Count(), 4);
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* sheet : {"ARS ARB", "ARS ARD", "WJ0 WJB", "ABA ABB", "BLA BLA", "ZIA ZIA"}) open(sheet);
  EXPECT_EQ(federal->calls, (QStringList{"DefineFederalLinkedFields(ARB,0)", "DefineFederalLinkedFields(ARD,0)",
                                         "DefineFederalLinkedFields(WJB,0)", "DefineFederalLinkedFields(ABB,0)",
                                         "DefineFederalLinkedFields(BLA,0)", "DefineFederalLinkedFields(ZIA,0)"}));
}

TEST_F(NeLinksOptions, TheOptionDirectives) {
  struct Case {
    const char* sheet;
    const char* kind;
    int index;
    const char* directive;
  };
  const Case cases[] = {
      {"GHS GHA", "VA", 0, "#OL"},     {"GHS GHA", "VA", 6, "#OL"},     {"GHS GHA", "VA", 19, "#OL"},
      {"GHS GHA", "VA", 20, ""},       {"GHS GHB", "VR", 3, "#OL"},     {"GHS GHB", "VR", 4, "#OL"},
      {"GHS GHB", "VR", 5, ""},        {"GHS GHB", "VN", 6, "#OL"},     {"GHS GHB", "VN", 22, "#OL"},
      {"GHS GHB", "VN", 28, "#OL"},    {"GHS GHB", "VN", 29, ""},       {"GHS GHB", "VN", 41, "#OL"},
      {"GHS GHB", "VN", 42, ""},       {"GHS GHB", "VN", 44, "#OL"},    {"GHS GHC", "VN", 1, "#OL"},
      {"GHS GHC", "VN", 29, "#OL"},    {"GHS GHC", "VN", 30, ""},       {"GHS GHC", "VN", 45, "#OL"},
      {"GHS GHC", "VN", 48, "#OL"},    {"GHS GHD", "VN", 7, "#OL"},     {"GHS GHD", "VN", 15, "#OL"},
      {"GHS GHD", "VN", 16, ""},       {"WJ0 WJA", "VA", 40, "#OL"},    {"WJ2 WJA", "VA", 39, ""},
      {"ARS ARA", "VA", 0, "#OL"},     {"ARS ARB", "VA", 30, "#C2,C1"}, {"ARS ARB", "VA", 31, "#C2,C2"},
      {"ARS ARB", "VA", 32, "#C2,C1"}, {"ARS ARB", "VA", 33, "#C2,C2"}, {"ARS ARB", "VA", 29, ""},
      {"ARS ARC", "VA", 45, "#C2,C1"}, {"ARS ARC", "VA", 48, "#C2,C2"}, {"ARS ARD", "VA", 35, "#C2,C1"},
      {"ARS ARD", "VA", 36, "#C2,C2"}, {"ABA ABA", "VA", 0, "#OL"},     {"VJS VJA", "VA", 20, "#OL"},
      {"VJS VJA", "VA", 19, ""},       {"VJS VJB", "VN", 24, "#OL"},    {"VJS VJB", "VN", 46, "#OL"},
      {"VJS VJB", "VN", 23, ""},       {"VJS VJC", "VN", 13, "#OL"},    {"VJS VJC", "VN", 14, "#OL"},
      {"VJS VJC", "VN", 15, ""},       {"VJS VJC", "VN", 16, "#OL"},    {"VJS VJC", "VN", 17, ""},
      {"VJS VJC", "VN", 19, "#OL"},    {"VJS VJC", "VN", 43, "#OL"},    {"VJS VJC", "VN", 44, ""},
      {"VJS VJD", "VN", 7, "#OL"},     {"CPA CPA", "VA", 0, "#OL"},     {"CPA CPA", "VN", 37, "#OL"},
      {"CPA CPA", "VN", 38, ""},       {"CPA CPA", "VN", 40, "#OL"},
      // These pairs answer nothing and are not passed on.
      {"VJS VJA", "VN", 12, ""},       {"VJS VJB", "VA", 0, ""},        {"VJS VJC", "VA", 3, ""},
      {"VJS VJD", "VA", 16, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(option(c.sheet, c.kind, c.index), QLatin1String(c.directive)) << c.sheet << ' ' << c.kind << ' ' << c.index;
  EXPECT_TRUE(federal->calls.isEmpty());
  option("GHS GHA", "VN", 12);
  option("GHS GHB", "VA", 0);
  option("WJ0 WJB", "VN", 3);
  option("WJ0 WJA", "VN", 80);
  option("ARS ARA", "VN", 0);
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(GHA,VN,12)", "FederalFieldAttribute(GHB,VA,0)",
                                         "FederalFieldAttribute(WJB,VN,3)", "FederalFieldAttribute(WJA,VN,80)",
                                         "FederalFieldAttribute(ARA,VN,0)"}));
}

}  // namespace
