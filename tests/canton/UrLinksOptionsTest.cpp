// The Uri field links, option directives and helper-dialog dispatch: the rows and icons of the
// fields that matter, the participation sheets' rows that differ between the first sheet and
// the later ones, the link flags several fields share, the pages left to the federal routines
// and the dialog keys by their case.
#include "UriFixture.h"
#include "LinkTableFixture.h"

#include "core/LinkedFields.h"
#include "forms/PageGlobals.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// The layer with the helper dialogs recorded instead of shown.
class RecordingUri final : public canton::ur::UrCantonLayer {
 public:
  QStringList dialogs;

 protected:
  void ShowHelperDialog(const QString& name) override { dialogs << name; }
};

class UrLinksOptions : public canton_testing::LinkTableFixture<canton_testing::UriFixture> {
 protected:
  // The sheet of the key as the page window opens it: its group is also the loaded one.
  static void openPage(const char* key) {
    core::gTaxForm().curDBField = QString::fromLatin1(key).left(3);
    open(key);
  }
  static QString option(const char* sheet, const char* kind, int index) {
    openSheet(sheet);
    core::gTaxForm().curDBField = QString::fromLatin1(sheet).left(3);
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

TEST_F(UrLinksOptions, TheRowsOfTheFieldsThatMatter) {
  struct Case {
    const char* sheet;
    const char* field;
    int vd;
    const char* source;
    const char* caption;
    bool linked;
    bool overwrite;
    int tab;
  };
  const char* K = "KUNDEN";
  const char* D = "DIALOG";
  const char* KS = "KUNDENSTAMM";
  const Case cases[] = {
      {"GHS GHA", "A000", 0, K, KS, true, false, 0},
      {"GHS GHA", "A006", 0, K, KS, true, false, 0},
      {"GHS GHA", "A043", 37, D, KS, true, true, 0},
      {"GHS GHA", "A019", 0, K, KS, true, false, 0},
      {"GHS GHA", "A033", 1, D, KS, true, true, 0},
      {"GHS GHB", "N000", 0, "", "", true, true, 0},
      {"GHS GHB", "N038", 38, "", "", true, true, 0},
      {"GHS GHB", "N042", 42, "", "", true, true, 0},
      {"GHS GHB", "N045", 100, K, "", false, false, 0},
      {"GHS GHB", "N046", 46, "", "", false, false, 0},
      {"GHS GHB", "N047", 46, "", "", false, false, 0},
      {"GHS GHB", "N049", 49, "", "", false, false, 0},
      {"GHS GHB", "N052", 52, "ABA ABA", "", false, false, 0},
      {"GHS GHB", "N053", 53, "ABA ABA", "", false, false, 0},
      {"GHS GHC", "N001", 1, "", "", false, true, 0},
      {"GHS GHC", "A000", 100, K, "", false, false, 0},
      {"GHS GHC", "N018", 18, "", "", true, true, 0},
      {"GHS GHC", "N043", 18, "", "", false, true, 0},
      {"GHS GHC", "N045", 45, "", "", false, false, 0},
      {"GHS GHC", "N026", 26, "", "", true, true, 0},
      {"GHS GHD", "N009", 0, "", "", true, true, 0},
      {"GHS GHD", "N017", 8, "", "", true, true, 0},
      {"GHS GHD", "N008", 9, "", "", true, true, 0},
      {"BJS BJA", "A017", 0, K, KS, true, false, 0},
      {"BJS BJB", "A006", 1, D, KS, true, true, 2},
      {"AA2 AAA", "A002", 0, K, KS, true, false, 0},
      {"AS1 ASA", "A000", 0, K, KS, true, false, 0},
      {"SRA SRA", "A001", 0, K, KS, true, false, 0},
      {"SRA SRB", "N107", 0, K, "", true, false, 0},
      {"SRA SRB", "N109", 0, K, "", true, false, 0},
      {"N04 NGA", "A003", 0, K, KS, true, false, 0},
      {"N04 NGA", "N094", 0, K, "", true, false, 0},
      {"N04 NGA", "N011", 0, K, "", true, false, 0},
      {"ABA ABA", "A019", 100, K, "", false, false, 0},
      {"ABA ABA", "N022", 100, K, "", false, false, 0},
      {"ABA ABA", "N065", 0, "GHS GHB", "", false, true, 0},
      {"ABA ABA", "N066", 0, "GHS GHB", "", false, true, 0},
      {"ABA ABA", "N064", 100, K, "", false, false, 0},
      {"AB3 ABA", "N065", 100, K, "", false, false, 0},
      {"AB3 ABA", "N035", 100, K, "", false, false, 0},
      {"AB3 ABA", "N036", 100, K, "", false, false, 0},
      {"AB3 ABA", "N038", 1, "", "", false, true, 0},
      {"AB3 ABA", "N058", 1, "", "", false, true, 0},
      {"AB3 ABA", "N050", 3, "", "", false, true, 0},
      {"AB3 ABA", "N046", 4, "", "", false, true, 0},
      {"AB3 ABA", "N062", 4, "", "", false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.field);
    openPage(c.sheet);
    const core::LinkedField* l = link(c.field);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->IndexOfVD, c.vd);
    EXPECT_EQ(l->RelatedForms, QString::fromUtf8(c.source));
    EXPECT_EQ(l->Caption, QLatin1String(c.caption));
    EXPECT_EQ(l->Linked, c.linked);
    EXPECT_EQ(l->Overwrite, c.overwrite);
    EXPECT_EQ(l->IndexOfTab, c.tab);
    EXPECT_EQ(l->BitInVD(), 1);
    EXPECT_EQ(l->IndexOfPage, -1);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Pair 40 of page B is never linked; the first participation sheet has no rows for its values
// taken over from itself; no key of a table occurs twice; a page opened after another holds
// only its own rows.
TEST_F(UrLinksOptions, FieldsWithoutARowAndTablesBuiltAfresh) {
  const std::pair<const char*, const char*> cases[] = {
      {"GHS GHB", "N040"}, {"GHS GHB", "N001"}, {"GHS GHB", "N041"}, {"GHS GHC", "N027"}, {"GHS GHD", "N018"},
      {"ABA ABA", "N035"}, {"ABA ABA", "N036"}, {"ABA ABA", "N000"}, {"GHS GHA", "A034"}, {"N00 NGA", "N010"},
  };
  for (const auto& [sheet, field] : cases) {
    openPage(sheet);
    EXPECT_EQ(link(field), nullptr) << sheet << ' ' << field;
  }
  for (const char* sheet : {"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "ABA ABA", "AB5 ABA", "N00 NGA", "SRA SRB"}) {
    openPage(sheet);
    const QStringList all = keys();
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size()) << sheet;
  }
  openPage("GHS GHB");
  openPage("GHS GHC");
  EXPECT_EQ(link("N046"), nullptr);
  EXPECT_NE(link("N045"), nullptr);
  EXPECT_EQ(core::gLinkedFields().Count(), 22);
  EXPECT_TRUE(federal->calls.isEmpty());
  openPage("WJ0 WJA");
  EXPECT_EQ(core::gLinkedFields().Count(), 0);
  EXPECT_EQ(federal->calls, QStringList{"DefineFederalLinkedFields(WJA,0)"});
}

TEST_F(UrLinksOptions, TheOptionDirectives) {
  struct Case {
    const char* sheet;
    const char* kind;
    int index;
    const char* directive;
  };
  const Case cases[] = {
      {"GHS GHA", "VA", 2, "#OL"},   {"GHS GHA", "VA", 43, "#OL"},   {"GHS GHA", "VA", 42, "#C1,C1"}, {"GHS GHA", "VA", 3, ""},
      {"GHS GHB", "VN", 0, "#OL"},   {"GHS GHB", "VN", 38, "#OL"},   {"GHS GHB", "VN", 40, ""},       {"GHS GHB", "VN", 42, "#OL"},
      {"GHS GHB", "VN", 1, ""},      {"GHS GHB", "VN", 46, "#OL"},   {"GHS GHB", "VN", 47, ""},       {"GHS GHB", "VN", 49, "#OL"},
      {"GHS GHB", "VN", 53, "#OL"},  {"GHS GHC", "VN", 1, "#OL"},    {"GHS GHC", "VN", 18, "#OL"},    {"GHS GHC", "VN", 27, ""},
      {"GHS GHC", "VN", 45, "#OL"},  {"GHS GHD", "VN", 8, "#OL"},    {"GHS GHD", "VN", 17, "#OL"},    {"GHS GHD", "VN", 18, ""},
      {"EGA EGA", "VA", 0, "#C1,C1"}, {"EGA EGA", "VA", 12, "#C1,C1"}, {"EGA EGA", "VA", 13, ""},      {"EVA EVA", "VA", 3, "#C1,C1"},
      {"BJS BJA", "VA", 16, "#OL"},  {"BJS BJB", "VA", 3, "#OL"},    {"SRA SRA", "VA", 0, "#OL"},     {"AA1 AAA", "VA", 2, "#OL"},
      {"AS2 ASA", "VA", 2, "#OL"},   {"N07 NGA", "VA", 0, "#OL"},    {"ABA ABA", "VN", 38, "#OL"},    {"AB4 ABA", "VN", 42, "#OL"},
      {"ABA ABA", "VN", 65, "#OL"},  {"ABA ABA", "VN", 66, "#OL"},   {"AB3 ABA", "VN", 65, ""},       {"AB3 ABA", "VN", 66, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(option(c.sheet, c.kind, c.index), QLatin1String(c.directive)) << c.sheet << ' ' << c.kind << ' ' << c.index;
  EXPECT_TRUE(federal->calls.isEmpty());
  // Kinds the table does not hold for a page go to the federal attributes.
  option("GHS GHB", "VA", 3);
  option("AA0 AAA", "VN", 2);
  option("WJ0 WJA", "VA", 0);
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(GHB,VA,3)", "FederalFieldAttribute(AAA,VN,2)",
                                         "FederalFieldAttribute(WJA,VA,0)"}));
}

class UrFieldDialogs : public canton_testing::FederalRecorderFixture<canton_testing::UriFixture> {
 protected:
  void SetUp() override {
    FederalRecorderFixture::SetUp();
    layer = &canton_testing::install<RecordingUri>(core::setCantonLayer);
  }
  RecordingUri* layer = nullptr;
};

TEST_F(UrFieldDialogs, TheThreeKeysOpenTheirDialogsInEitherCaseAndTheOthersTheFederalOnes) {
  for (const char* key : {"DLGGHVN046_1", "dlgghvn049_1", "DlgGhVn045_2"}) layer->ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(layer->dialogs, (QStringList{"DLGGHVN046_1", "DLGGHVN049_1", "DLGGHVN045_2"}));
  for (const char* key : {"DLGGHVN047_1", "dlgghvn042_1", "DLGGHVN045_1", "DLGABVN065_0"}) layer->ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGGHVN047_1)", "OpenDialogSchedule(DLGGHVN042_1)",
                                         "OpenDialogSchedule(DLGGHVN045_1)", "OpenDialogSchedule(DLGABVN065_0)"}));
  EXPECT_EQ(layer->dialogs.size(), 3);
}

}  // namespace
