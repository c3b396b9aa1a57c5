// The Schwyz field links and option directives: the rows of the fields that matter, the link
// states several fields share, the first and the later sheets of the securities list, the pages
// without rows, the pages left to the federal routines, the option table and the helper-dialog
// key.
#include "SchwyzFixture.h"
#include "LinkTableFixture.h"
#include "Recorders.h"
#include "canton/common/BusinessYearDaysDialog.h"
#include "tests/shell/ModalScript.h"

#include "core/CantonServices.h"
#include "core/LinkedFields.h"
#include "forms/PageGlobals.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

class SzLinksOptions : public canton_testing::LinkTableFixture<canton_testing::SchwyzFixture> {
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

TEST_F(SzLinksOptions, TheRowsOfTheFieldsThatMatter) {
  struct Case {
    const char* sheet;
    const char* field;
    int vd;
    const char* source;
    bool masterData;
    int tab;
    bool overwrite;
  };
  const char* K = "KUNDEN";
  const char* followUps = "WJ1 WJA¦WJ2 WJA¦WJ3 WJA";
  const Case cases[] = {
      {"GHS GHA", "A000", 100, K, true, 0, false},        {"GHS GHA", "A007", 100, K, true, 0, false},
      {"GHS GHA", "A021", 100, K, true, 0, false},        {"GHS GHA", "A029", 127, K, true, 2, false},
      {"GHS GHB", "N021", 21, "AAA AAB", false, 0, true}, {"GHS GHB", "N023", 23, "ABA ABB", false, 0, true},
      {"GHS GHB", "N047", 47, "AAA AAB", false, 0, true}, {"GHS GHB", "N050", 50, "ABA ABB", false, 0, true},
      {"GHS GHB", "N000", 0, "", false, 0, true},         {"GHS GHB", "N020", 20, "", false, 0, true},
      {"GHS GHB", "N051", 51, "", false, 0, true},        {"GHS GHB", "N048", 48, "SS0 SSA", false, 0, true},
      // The field of the helper dialog, with its own state.
      {"GHS GHB", "N049", 49, "", false, 0, true},
      {"GHS GHC", "N006", 100, K, false, 0, false},       {"GHS GHC", "N007", 100, K, false, 0, false},
      // N037 and N038 share D037.
      {"GHS GHC", "N037", 37, "", false, 0, true},        {"GHS GHC", "N038", 37, "", false, 0, true},
      {"GHS GHC", "N039", 39, "SS0 SSA", false, 0, true}, {"GHS GHC", "N033", 33, "", false, 0, true},
      {"GHS GHC", "N035", 35, "", false, 0, true},        {"GHS GHC", "N023", 23, "", false, 0, true},
      {"GHS GHC", "N048", 48, "", false, 0, true},
      {"VJS VJA", "A019", 100, K, true, 0, false},        {"VJS VJA", "A025", 125, K, true, 2, false},
      {"VJS VJB", "N007", 7, "WJ0 WJA", false, 0, true},  {"VJS VJB", "N009", 9, "WJ0 WJB", false, 0, true},
      {"VJS VJB", "N045", 45, "SS0 SSA¦SRA SRB", false, 0, true},
      {"VJS VJB", "N004", 4, "", false, 0, true},         {"VJS VJB", "N040", 40, "", false, 0, true},
      {"VJS VJC", "N027", 27, "WJ0 WJB", false, 0, true}, {"VJS VJC", "N051", 51, "SS0 SSA", false, 0, true},
      {"AAA AAA", "A001", 100, K, true, 0, false},        {"AK3 AKA", "A000", 100, K, true, 0, false},
      {"SJ2 SJA", "A001", 100, K, true, 0, false},
      // Depreciation's loss-offset cells counted up from D001.
      {"AAA AAB", "N004", 1, "", false, 0, true},         {"AAA AAB", "N010", 4, "", false, 0, true},
      {"AAA AAB", "N016", 7, "", false, 0, true},         {"AAA AAB", "N020", 8, "", false, 0, true},
      {"AAA AAB", "N021", 9, "", false, 0, true},
      {"WJ0 WJA", "A081", 100, K, true, 0, false},        {"WJ0 WJA", "N061", 61, followUps, false, 0, true},
      {"WJ2 WJA", "A080", 100, K, true, 0, false},        {"WJ2 WJA", "N061", 100, K, false, 0, false},
      {"WJ0 WJB", "N055", 55, followUps, false, 0, true}, {"WJ0 WJB", "N058", 58, "DA2 D2A", false, 0, true},
      {"WJ3 WJB", "N058", 100, K, false, 0, false},
      {"SRA SRA", "A001", 0, K, true, 0, false},          {"SRA SRA", "A002", 0, K, false, 0, false},
      {"SRA SRB", "N060", 0, K, false, 0, false},         {"SRA SRB", "N107", 0, K, false, 0, false},
      {"SRA SRB", "N109", 0, K, false, 0, false},         {"SRA SRB", "N108", 1, "", false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.field);
    open(c.sheet);
    const core::LinkedField* l = link(c.field);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->IndexOfVD, c.vd);
    EXPECT_EQ(l->RelatedForms, QString::fromUtf8(c.source));
    EXPECT_EQ(l->Caption, c.masterData ? QStringLiteral("KUNDENSTAMM") : QString());
    EXPECT_EQ(l->IndexOfTab, c.tab);
    EXPECT_EQ(l->Overwrite, c.overwrite);
    EXPECT_EQ(l->BitInVD(), 1);
    EXPECT_EQ(l->IndexOfPage, -1);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Fields without a row; no key of a table occurs twice; the rows come in the table's order;
// the Schwyz pages without rows get none and do not fall through; federal pages get only the
// federal rows.
TEST_F(SzLinksOptions, FieldsWithoutARowAndTablesBuiltAfresh) {
  const std::pair<const char*, const char*> cases[] = {
      {"GHS GHA", "A005"}, {"GHS GHA", "A008"}, {"GHS GHB", "N024"}, {"GHS GHC", "N012"}, {"GHS GHC", "N000"},
      {"VJS VJB", "N001"}, {"VJS VJB", "N041"}, {"AAA AAB", "N005"}, {"WJ0 WJA", "N059"}, {"SRA SRB", "N000"},
  };
  for (const auto& [sheet, field] : cases) {
    open(sheet);
    EXPECT_EQ(link(field), nullptr) << sheet << ' ' << field;
  }
  for (const char* sheet : {"GHS GHA", "GHS GHB", "GHS GHC", "VJS VJB", "AAA AAB", "WJ0 WJB", "WJ1 WJB", "SRA SRB"}) {
    open(sheet);
    const QStringList all = keys();
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size()) << sheet;
  }
  open("GHS GHB");
  EXPECT_EQ(keys().mid(0, 6), (QStringList{"N021", "N023", "N047", "N050", "N000", "N001"}));
  EXPECT_EQ(keys().mid(25), (QStringList{"N052", "N053", "N051", "N022", "N048", "N049"}));
  open("GHS GHA");
  EXPECT_EQ(core::gLinkedFields().Count(), 12);
  EXPECT_EQ(link("N021"), nullptr);
  open("WJ0 WJA");
  EXPECT_EQ(core::gLinkedFields().Count(), 5);
  open("WJ3 WJA");
  EXPECT_EQ(core::gLinkedFields().Count(), 5);
  for (const char* sheet : {"GHS GHD", "VJS VJD", "SJ0 SJB", "SJ3 SJB"}) {
    open(sheet);
    EXPECT_EQ(core::gLinkedFields().Count(), 0) << sheet;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* sheet : {"ABA ABA", "KKA KKB", "BLA BLA", "ZIA ZIA"}) open(sheet);
  EXPECT_EQ(federal->calls, (QStringList{"DefineFederalLinkedFields(ABA,0)", "DefineFederalLinkedFields(KKB,0)",
                                         "DefineFederalLinkedFields(BLA,0)", "DefineFederalLinkedFields(ZIA,0)"}));
}

TEST_F(SzLinksOptions, TheOptionDirectives) {
  struct Case {
    const char* sheet;
    const char* kind;
    int index;
    const char* directive;
  };
  const Case cases[] = {
      {"GHS GHA", "VA", 0, "#OL"},     {"GHS GHA", "VA", 27, "#OL"},    {"GHS GHA", "VA", 28, ""},
      {"GHS GHB", "VN", 23, "#OL"},    {"GHS GHB", "VN", 24, ""},       {"GHS GHB", "VN", 46, ""},
      {"GHS GHB", "VN", 49, "#OL"},    {"GHS GHB", "VN", 53, "#OL"},    {"GHS GHC", "VN", 31, "#OL"},
      // N033 is an odd field of the linked range, but the calculation empties it.
      {"GHS GHC", "VN", 33, ""},       {"GHS GHC", "VN", 35, "#OL"},    {"GHS GHC", "VN", 36, ""},
      {"GHS GHC", "VN", 47, ""},       {"GHS GHC", "VN", 48, "#OL"},    {"GHS GHD", "VA", 6, "#C1,C1"},
      {"GHS GHD", "VA", 14, "#C1,C1"}, {"GHS GHD", "VA", 3, "#C2,C1"},  {"GHS GHD", "VA", 4, "#C2,C2"},
      {"GHS GHD", "VA", 21, "#C2,C1"}, {"GHS GHD", "VA", 22, "#C2,C2"}, {"GHS GHD", "VA", 15, ""},
      {"CGA CGA", "VA", 12, "#C1,C1"}, {"CSA CSA", "VA", 5, ""},        {"CVA CVA", "VA", 6, "#C1,C1"},
      {"AAA AAA", "VA", 0, "#OL"},     {"AAA AAB", "VN", 16, "#OL"},    {"AAA AAB", "VN", 17, ""},
      {"AK2 AKA", "VA", 0, "#OL"},     {"SJ1 SJA", "VA", 0, "#OL"},     {"VJS VJA", "VA", 25, "#OL"},
      {"VJS VJB", "VN", 10, "#OL"},    {"VJS VJB", "VN", 11, ""},       {"VJS VJB", "VN", 40, "#OL"},
      {"VJS VJC", "VN", 37, "#OL"},    {"VJS VJC", "VN", 38, ""},       {"VJS VJD", "VA", 6, "#C2,C1"},
      {"VJS VJD", "VA", 7, "#C2,C2"},  {"VJS VJD", "VA", 16, "#C1,C1"}, {"SRA SRA", "VA", 0, "#OL"},
      {"SRA SRB", "VN", 108, "#OL"},   {"WJ0 WJA", "VA", 80, "#OL"},    {"WJ2 WJA", "VA", 80, "#OL"},
      // The carried totals have an icon on the first sheet only.
      {"WJ0 WJA", "VN", 61, "#OL"},    {"WJ1 WJA", "VN", 61, ""},       {"WJ2 WJA", "VN", 61, ""},
      {"WJ0 WJB", "VN", 59, "#OL"},    {"WJ3 WJB", "VN", 54, ""},
      // Kinds of the Schwyz pages that carry nothing are not passed on.
      {"VJS VJA", "VN", 0, ""},        {"VJS VJB", "VA", 0, ""},        {"VJS VJC", "VA", 3, ""},
      {"VJS VJD", "VN", 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(option(c.sheet, c.kind, c.index), QLatin1String(c.directive)) << c.sheet << ' ' << c.kind << ' ' << c.index;
  EXPECT_TRUE(federal->calls.isEmpty());
  option("GHS GHA", "VN", 18);
  option("ABA ABB", "VN", 0);
  option("SRA SRB", "VA", 2);
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(GHA,VN,18)", "FederalFieldAttribute(ABB,VN,0)",
                                         "FederalFieldAttribute(SRB,VA,2)"}));
}

// The main return's dialog key, in any case, opens its helper dialog; every other key reaches
// the federal dialogs in upper case.
TEST_F(SzLinksOptions, TheHelperDialogKey) {
  auto& services = canton_testing::install<canton_testing::RecordingServices>(core::setCantonServices);
  QStringList titles;
  {
    shell_tests::ModalScript script;
    for (int i = 0; i < 2; ++i)
      script.then<canton::DLGGJVN014_1>([&titles](canton::DLGGJVN014_1& dialog) {
        titles << dialog.windowTitle();
        dialog.reject();
      });
    for (const char* key : {"DLGGHVN049_1", "dlgghvn049_1"}) core::cantonLayer().ShowFieldDialog(QLatin1String(key));
  }
  EXPECT_EQ(titles, (QStringList{"Satzbestimmender Reingewinn bzw. Verlust", "Satzbestimmender Reingewinn bzw. Verlust"}));
  EXPECT_TRUE(services.calls.isEmpty());
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* key : {"dlgghvn050_1", "DLGGHVN049_0", "DLGWJVN061_0"}) core::cantonLayer().ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGGHVN050_1)", "OpenDialogSchedule(DLGGHVN049_0)",
                                         "OpenDialogSchedule(DLGWJVN061_0)"}));
}

}  // namespace
