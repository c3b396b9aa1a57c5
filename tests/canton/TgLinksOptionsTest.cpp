// The Thurgau field links and option directives: the rows of the fields that matter, the link
// states several fields share, the pages without rows, the pages left to the federal routines,
// and the option table with its pages that answer nothing.
#include "ThurgauFixture.h"
#include "LinkTableFixture.h"

#include "core/LinkedFields.h"
#include "forms/PageGlobals.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// The tests work on the layer's shared state: the current page's link table and the page globals.
// The federal object records the calls passed on to it, which lets a test prove that a page was
// answered by the canton alone.
class TgLinksOptions : public canton_testing::LinkTableFixture<canton_testing::ThurgauFixture> {
 protected:
  // Asks for one field's directive. OptionCheck returns nothing here; its answer is read from
  // gFieldAttribute afterwards. The page must be opened first. openSheet adds no link-table call
  // to the federal record, as the exact list at the end of the directive test shows.
  static QString option(const char* sheet, const char* kind, int index) {
    openSheet(sheet);
    // The page code is the last three letters of the sheet name: GHS GHA gives GHA.
    core::cantonLayer().OptionCheck(QString::fromLatin1(sheet).mid(4, 3), QLatin1String(kind), static_cast<std::int16_t>(index));
    return forms::pageGlobals().gFieldAttribute;
  }
  // The keys of the link table of the page opened last. Items count from 1, so the loop runs up to
  // and including Count().
  static QStringList keys() {
    QStringList out;
    core::LinkedFields& links = core::gLinkedFields();
    for (int i = 1; i <= links.Count(); ++i) out << links.Item(i).key;
    return out;
  }
};

// Checks sampled rows attribute by attribute. A wrong state index would tie a field to another
// field's switch, so that cutting one link would cut or keep the wrong one.
TEST_F(TgLinksOptions, TheRowsOfTheFieldsThatMatter) {
  struct Case {
    const char* sheet;
    const char* field;
    // The hidden value that holds the link's state. Fields may share one: on BVA BVA both N001 and
    // N033 use 1. The rows with the KUNDEN source all name 100.
    int vd;
    const char* source;
    // Among these rows, those fed from another form's page are not linked but may be overwritten,
    // the KUNDEN rows are neither, and the DIALOG rows are linked, with overwriting differing by
    // field.
    bool linked;
    bool overwrite;
  };
  const char* K = "KUNDEN";
  const char* D = "DIALOG";
  // On GHS GHD the state does not follow the field number: N008 has state 0 and N015 state 7,
  // while N007, which comes before them, has state 8. Renumbering them in field order would swap
  // the switches of the two loss rows.
  const Case cases[] = {
      {"GHS GHA", "A000", 0, D, true, false},         {"GHS GHA", "A009", 0, D, true, false},
      {"GHS GHA", "A028", 1, D, true, true},          {"GHS GHA", "A049", 1, D, true, true},
      // N018 and N040 share one state, both carried from page D.
      {"GHS GHB", "N018", 0, "GHS GHD", false, true}, {"GHS GHB", "N040", 0, "GHS GHD", false, true},
      {"GHS GHB", "N022", 22, "ABA ABC", false, true}, {"GHS GHB", "N023", 23, "", true, true},
      {"GHS GHB", "N039", 39, "", true, true},        {"GHS GHB", "N041", 41, "", true, true},
      {"GHS GHB", "N042", 42, "A2A A2B", false, true}, {"GHS GHC", "N001", 1, "", false, true},
      {"GHS GHC", "N033", 100, K, false, false},      {"GHS GHC", "N035", 35, "BVA BVA", false, true},
      {"GHS GHC", "N050", 50, "", true, true},        {"GHS GHC", "N055", 55, "", true, true},
      {"GHS GHC", "N057", 57, "", false, true},       {"GHS GHC", "N072", 72, "", true, true},
      {"GHS GHD", "N008", 0, "", true, true},         {"GHS GHD", "N015", 7, "", true, true},
      {"GHS GHD", "N007", 8, "", true, true},         {"GHS GHD", "A028", 100, K, false, false},
      {"GAS GAA", "A004", 0, D, true, false},         {"GAS GAA", "A031", 1, D, true, true},
      {"GAS GAB", "N016", 0, "GAS GAD", false, true}, {"GAS GAB", "N019", 1, "ABA ABC", false, true},
      {"GAS GAC", "N035", 100, K, false, false},      {"GAS GAD", "N015", 7, "", true, true},
      {"GAS GAD", "N007", 8, "", true, true},         {"GAS GAD", "A022", 100, K, false, false},
      {"HJ2 HJA", "A004", 0, D, true, false},         {"HJ2 HJA", "N005", 100, K, false, false},
      {"SAA SAA", "N026", 100, K, false, false},      {"HVA HVA", "A000", 0, D, true, false},
      {"HVA HVC", "N049", 100, K, false, false},      {"AA1 AAA", "A000", 0, D, true, false},
      {"ABA ABA", "A002", 0, D, true, false},         {"ABA ABB", "A026", 100, K, false, false},
      {"ABA ABB", "N083", 100, K, false, false},      {"ABA ABC", "N017", 100, K, false, false},
      {"ABA ABC", "N026", 1, "", true, true},         {"ABA ABC", "N027", 2, "", true, true},
      {"ABA ABC", "N045", 0, "GHS GHB", false, true}, {"NS3 NSA", "A001", 0, D, true, true},
      {"ND8 NDA", "N079", 1, "", true, true},         {"ND0 NDA", "N089", 2, "", true, true},
      {"BVA BVA", "A000", 0, D, true, true},          {"BVA BVA", "N001", 1, "", true, true},
      {"BVA BVA", "N033", 1, "", true, true},         {"BVA BVA", "N039", 100, K, false, false},
      {"BVA BVA", "N044", 2, "", true, true},         {"BVA BVA", "N048", 4, "", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.field);
    open(c.sheet);
    const core::LinkedField* l = link(c.field);
    // Stops the test at a missing row, since the checks below read through the pointer.
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->IndexOfVD, c.vd);
    EXPECT_EQ(l->RelatedForms, QLatin1String(c.source));
    // Only rows with the DIALOG source carry a caption; the KUNDEN rows have an empty one like the
    // rest.
    EXPECT_EQ(l->Caption, QLatin1String(c.source) == QLatin1String(D) ? QStringLiteral("KUNDENSTAMM") : QString());
    EXPECT_EQ(l->Linked, c.linked);
    EXPECT_EQ(l->Overwrite, c.overwrite);
    // These three values are the same for every sampled row, so they stand here and not in the
    // cases.
    EXPECT_EQ(l->IndexOfTab, 0);
    EXPECT_EQ(l->BitInVD(), 1);
    EXPECT_EQ(l->IndexOfPage, -1);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Fields without a row; no key of a table occurs twice; a page opened after another holds only
// its own rows; pages of the Thurgau forms outside the table get none; federal pages get only the
// federal rows.
TEST_F(TgLinksOptions, FieldsWithoutARowAndTablesBuiltAfresh) {
  // Some of these are neighbours of fields that do have a row, such as N056 between N055 and N057
  // on GHS GHC, so a range drawn too wide would show.
  const std::pair<const char*, const char*> cases[] = {
      {"GHS GHA", "A005"}, {"GHS GHB", "N021"}, {"GHS GHC", "N002"}, {"GHS GHC", "N056"}, {"GHS GHD", "N016"},
      {"GAS GAD", "N008"}, {"BVA BVA", "N002"}, {"BVA BVA", "N035"}, {"ABA ABC", "N036"},
  };
  for (const auto& [sheet, field] : cases) {
    open(sheet);
    EXPECT_EQ(link(field), nullptr) << sheet << ' ' << field;
  }
  for (const char* sheet : {"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "GAS GAC", "ABA ABB", "BVA BVA"}) {
    open(sheet);
    const QStringList all = keys();
    // The set drops repeated keys, so equal sizes mean that no key came twice.
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size()) << sheet;
  }
  open("BVA BVA");
  // 25 rows in all. The page opened next must count 12; if rows were carried over it would count
  // 37.
  EXPECT_EQ(core::gLinkedFields().Count(), 1 + 17 + 4 + 3);
  open("GHS GHA");
  EXPECT_EQ(core::gLinkedFields().Count(), 12);
  // N044 has a row on BVA BVA, the page opened just before, so finding it here would mean the old
  // table was still in place.
  EXPECT_EQ(link("N044"), nullptr);
  for (const char* sheet : {"HJ0 HJB", "HVA HVB", "HVA HVD", "AA0 AAB", "ABA ABD", "SAA SAB", "NS0 NSB"}) {
    open(sheet);
    EXPECT_EQ(core::gLinkedFields().Count(), 0) << sheet;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* sheet : {"VJS VJA", "A2A A2B", "KKA KKB", "WJ0 WJA", "BLA BLA", "LAA LAA", "ZIA ZIA"}) open(sheet);
  // Seven pages are opened but five calls are recorded, in the order of opening: LAA LAA and ZIA
  // ZIA ask the federal routine for nothing.
  EXPECT_EQ(federal->calls, (QStringList{"DefineFederalLinkedFields(VJA,0)", "DefineFederalLinkedFields(A2B,0)",
                                         "DefineFederalLinkedFields(KKB,0)", "DefineFederalLinkedFields(WJA,0)",
                                         "DefineFederalLinkedFields(BLA,0)"}));
}

// Covers three outcomes: a directive, an empty answer given by the canton layer itself, and a
// question passed on to the federal routine. An empty text alone does not tell the last two apart,
// so the recorded calls are checked too.
TEST_F(TgLinksOptions, TheOptionDirectives) {
  struct Case {
    const char* sheet;
    const char* kind;
    int index;
    const char* directive;
  };
  // Several rows sit on both sides of a limit, such as VA 28 and 29 or 45 and 46 on GHS GHA. A
  // link row does not imply a directive: N040 on GHS GHB and N007 on GAS GAD have a row yet answer
  // nothing.
  const Case cases[] = {
      {"GHS GHA", "VA", 0, "#OL"},     {"GHS GHA", "VA", 28, "#OL"},    {"GHS GHA", "VA", 29, ""},
      {"GHS GHA", "VA", 34, "#C1,C1"}, {"GHS GHA", "VA", 45, "#C1,C1"}, {"GHS GHA", "VA", 46, ""},
      {"GHS GHA", "VA", 50, "#C1,C1"}, {"GHS GHB", "VN", 18, "#OL"},    {"GHS GHB", "VN", 39, "#OL"},
      {"GHS GHB", "VN", 40, ""},       {"GHS GHB", "VN", 42, "#OL"},    {"GHS GHC", "VN", 35, "#OL"},
      {"GHS GHC", "VN", 51, ""},       {"GHS GHC", "VN", 72, "#OL"},    {"GHS GHD", "VA", 34, "#C2,C1"},
      {"GHS GHD", "VA", 35, "#C2,C2"}, {"GHS GHD", "VA", 36, ""},       {"GHS GHD", "VN", 7, "#OL"},
      {"GHS GHD", "VN", 16, ""},       {"GAS GAA", "VA", 0, "#OL"},     {"GAS GAA", "VA", 39, ""},
      {"GAS GAA", "VA", 44, "#C1,C1"}, {"GAS GAB", "VN", 19, "#OL"},    {"GAS GAD", "VA", 33, "#C2,C1"},
      {"GAS GAD", "VA", 34, "#C2,C2"}, {"GAS GAD", "VN", 7, ""},        {"GAS GAD", "VN", 15, "#OL"},
      {"BVA BVA", "VA", 0, "#OL"},     {"NS4 NSA", "VA", 0, "#OL"},     {"ND1 NDA", "VN", 85, "#OL"},
      {"ABA ABC", "VN", 27, "#OL"},    {"BVA BVA", "VN", 48, "#OL"},    {"BVA BVA", "VN", 2, ""},
      // The participation form's pages B to D answer nothing and are not passed on.
      {"ABA ABB", "VA", 0, ""},        {"ABA ABB", "VN", 38, ""},       {"ABA ABC", "VA", 0, ""},
      {"ABA ABD", "VA", 0, ""},        {"ABA ABD", "VN", 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(option(c.sheet, c.kind, c.index), QLatin1String(c.directive)) << c.sheet << ' ' << c.kind << ' ' << c.index;
  EXPECT_TRUE(federal->calls.isEmpty());
  // The returned directive is ignored here, as the recorded call is what counts. On GHS GHA the
  // kind decides: VA 29 was answered with nothing by the canton, while VN 18 goes on to the
  // federal routine.
  option("GHS GHA", "VN", 18);
  option("ABA ABA", "VN", 0);
  option("A2A A2B", "VN", 38);
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(GHA,VN,18)", "FederalFieldAttribute(ABA,VN,0)",
                                         "FederalFieldAttribute(A2B,VN,38)"}));
}

}  // namespace
