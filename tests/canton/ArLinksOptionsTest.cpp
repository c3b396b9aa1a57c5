// The Appenzell Ausserrhoden field links, option directives and helper-dialog dispatch: the rows
// of the fields that matter, the field without a row between linked ones, the pages left to the
// federal routines, the check-box groups and the dialog keys by their case.
#include "AppenzellFixture.h"
#include "LinkTableFixture.h"

#include "core/LinkedFields.h"
#include "forms/PageGlobals.h"

#include <gtest/gtest.h>

namespace {

// The layer with the helper dialogs recorded instead of shown.
class RecordingAppenzell final : public canton::ar::ArCantonLayer {
 public:
  QStringList dialogs;

 protected:
  void ShowHelperDialog(const QString& name) override { dialogs << name; }
};

class ArLinksOptions : public canton_testing::LinkTableFixture<canton_testing::AppenzellFixture> {
 protected:
  static QString option(const char* sheet, const char* kind, int index) {
    openSheet(sheet);
    core::cantonLayer().OptionCheck(QString::fromLatin1(sheet).mid(4, 3), QLatin1String(kind), static_cast<std::int16_t>(index));
    return forms::pageGlobals().gFieldAttribute;
  }
};

TEST_F(ArLinksOptions, TheRowsOfTheFieldsThatMatter) {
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
      {"GHS GHA", "A019", 0, K, KS, true, false, 0},
      {"GHS GHA", "A030", 1, D, KS, true, true, 0},
      {"GHS GHA", "A033", 1, D, KS, true, true, 0},
      {"GHS GHA", "A028", 128, D, KS, true, true, 1},
      {"GHS GHB", "N044", 100, K, "", false, false, 0},
      {"GHS GHB", "N046", 46, "", "", false, false, 0},
      {"GHS GHB", "N049", 49, "", "", false, false, 0},
      {"GHS GHB", "N053", 53, "ABA ABB", "", false, false, 0},
      {"GHS GHB", "N000", 0, "", "", true, true, 0},
      {"GHS GHB", "N038", 38, "", "", true, true, 0},
      {"GHS GHB", "N042", 42, "", "", true, true, 0},
      {"GHS GHC", "N001", 2, "", "", false, true, 0},
      {"GHS GHC", "A000", 1, "", "", false, true, 0},
      {"GHS GHC", "N044", 100, K, "", false, false, 0},
      {"GHS GHC", "N043", 43, "", "", false, true, 0},
      {"GHS GHC", "N045", 45, "", "", false, false, 0},
      {"GHS GHC", "N026", 26, "", "", true, true, 0},
      {"GHS GHD", "N008", 8, "", "", true, true, 0},
      {"GHS GHD", "N017", 9, "", "", false, true, 0},
      {"A03 AAA", "A046", 0, K, KS, true, false, 0},
      {"ARL ARA", "A002", 0, K, KS, true, false, 0},
      {"R04 ARA", "N041", 0, K, "", true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.field);
    open(c.sheet);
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

// GHB.N040 sits among the linked even fields without a row of its own; a page the table does not
// hold gets the federal links.
TEST_F(ArLinksOptions, FieldsWithoutARowAndFederalPages) {
  const std::pair<const char*, const char*> cases[] = {
      {"GHS GHB", "N040"}, {"GHS GHB", "N001"}, {"GHS GHB", "N048"}, {"GHS GHA", "A034"}, {"GHS GHD", "N009"}, {"ARL ARA", "N034"},
  };
  for (const auto& [sheet, field] : cases) {
    open(sheet);
    EXPECT_EQ(link(field), nullptr) << sheet << ' ' << field;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* sheet : {"ARL ARB", "A00 AAB", "KKA KKB"}) {
    open(sheet);
    EXPECT_EQ(core::gLinkedFields().Count(), 0) << sheet;
  }
  EXPECT_EQ(federal->calls, (QStringList{"DefineFederalLinkedFields(ARB,0)", "DefineFederalLinkedFields(AAB,0)",
                                         "DefineFederalLinkedFields(KKB,0)"}));
}

TEST_F(ArLinksOptions, TheOptionDirectives) {
  struct Case {
    const char* sheet;
    const char* kind;
    int index;
    const char* directive;
  };
  const Case cases[] = {
      {"GHS GHA", "VA", 2, "#OL"},      {"GHS GHA", "VA", 29, ""},        {"GHS GHA", "VA", 37, "#C1,C1"},
      {"GHS GHB", "VN", 38, "#OL"},     {"GHS GHB", "VN", 40, ""},        {"GHS GHB", "VN", 42, "#OL"},
      {"GHS GHB", "VN", 47, ""},        {"GHS GHB", "VN", 49, "#OL"},     {"GHS GHC", "VN", 26, "#OL"},
      {"GHS GHC", "VN", 27, ""},        {"GHS GHC", "VA", 0, "#OL"},      {"GHS GHD", "VA", 19, "#C1,C1"},
      {"GHS GHD", "VA", 31, "#C2,C1"},  {"GHS GHD", "VA", 26, "#C2,C2"},  {"GHS GHD", "VA", 28, "#C3,C1"},
      {"GHS GHD", "VA", 29, "#C3,C2"},  {"GHS GHD", "VA", 30, "#C3,C3"},  {"GHS GHD", "VN", 17, "#OL"},
      {"GHS GHD", "VN", 9, ""},         {"GHS GHD", "VN", -1, ""},        {"ARL ARA", "VA", 2, "#OL"},
      {"A05 AAA", "VA", 0, "#OL"},      {"A05 AAA", "VA", 15, "#C2,C1"},  {"A05 AAA", "VA", 16, "#C2,C2"},
      {"A05 AAA", "VA", 29, ""},        {"A05 AAA", "VA", 41, "#C2,C1"},  {"A05 AAA", "VA", 45, "#C2,C2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(option(c.sheet, c.kind, c.index), QLatin1String(c.directive)) << c.sheet << ' ' << c.kind << ' ' << c.index;
  EXPECT_TRUE(federal->calls.isEmpty());
  // A page of the table asked for another kind goes to the federal attributes.
  option("ARL ARA", "VN", 3);
  option("GHS GHA", "VN", 0);
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(ARA,VN,3)", "FederalFieldAttribute(GHA,VN,0)"}));
}

class ArFieldDialogs : public canton_testing::FederalRecorderFixture<canton_testing::AppenzellFixture> {
 protected:
  void SetUp() override {
    FederalRecorderFixture::SetUp();
    layer = &canton_testing::install<RecordingAppenzell>(core::setCantonLayer);
  }
  RecordingAppenzell* layer = nullptr;
};

TEST_F(ArFieldDialogs, TheThreeKeysOpenTheirDialogsInEitherCaseAndTheOthersTheFederalOnes) {
  for (const char* key : {"DLGGHVN046_1", "dlgghvn049_1", "DlgGhVn045_2"}) layer->ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(layer->dialogs, (QStringList{"DLGGHVN046_1", "DLGGHVN049_1", "DLGGHVN045_2"}));
  for (const char* key : {"DLGGHVN047_1", "DLGABVN065_0"}) layer->ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGGHVN047_1)", "OpenDialogSchedule(DLGABVN065_0)"}));
}

}  // namespace
