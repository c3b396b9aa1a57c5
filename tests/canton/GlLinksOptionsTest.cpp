// The Glarus field links, option directives and helper-dialog dispatch: the rows of the fields
// that matter, the link flags several fields share, the fields without a row, the pages left to
// the federal routines and the dialog keys by their case.
#include "GlarusFixture.h"
#include "LinkTableFixture.h"

#include "core/LinkedFields.h"
#include "forms/PageGlobals.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// The layer with the helper dialogs recorded instead of shown.
class RecordingGlarus final : public canton::gl::GlCantonLayer {
 public:
  QStringList dialogs;

 protected:
  void ShowHelperDialog(const QString& name) override { dialogs << name; }
};

class GlLinksOptions : public canton_testing::LinkTableFixture<canton_testing::GlarusFixture> {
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

TEST_F(GlLinksOptions, TheRowsOfTheFieldsThatMatter) {
  struct Case {
    const char* sheet;
    const char* field;
    int vd;
    const char* source;
    const char* caption;
    bool overwrite;
    int tab;
  };
  const char* K = "KUNDEN";
  const char* D = "DIALOG";
  const char* KS = "KUNDENSTAMM";
  const Case cases[] = {
      // The master data of page A share two link states.
      {"GHS GHA", "A000", 106, D, KS, false, 0},
      {"GHS GHA", "A006", 106, D, KS, false, 0},
      {"GHS GHA", "A036", 106, D, KS, false, 0},
      {"GHS GHA", "A018", 106, D, KS, false, 0},
      {"GHS GHA", "A019", 106, D, KS, false, 0},
      {"GHS GHA", "A028", 1, D, KS, false, 2},
      {"GHS GHA", "A029", 1, D, KS, false, 2},
      {"GHS GHA", "A030", 106, D, KS, false, 2},
      {"GHS GHA", "A033", 106, D, KS, false, 2},
      {"GHS GHB", "N049", 1, "", "", false, 0},
      {"GHS GHB", "N052", 1, "", "", false, 0},
      {"GHS GHB", "N050", 2, "", "", false, 0},
      {"GHS GHB", "N051", 3, "", "", true, 0},
      {"GHS GHB", "N048", 5, "", "", true, 0},
      {"GHS GHB", "N023", 0, K, "", false, 0},
      {"GHS GHB", "N047", 0, K, "", false, 0},
      {"GHS GHB", "N025", 25, "", "", true, 0},
      {"GHS GHB", "N046", 46, "", "", true, 0},
      {"GHS GHC", "N001", 2, "", "", true, 0},
      {"GHS GHC", "N050", 0, K, "", false, 0},
      {"GHS GHC", "N058", 0, K, "", false, 0},
      {"GHS GHC", "N011", 1, "", "", false, 0},
      {"GHS GHC", "N049", 49, "", "", true, 0},
      {"GHS GHC", "N051", 51, "", "", true, 0},
      {"GHS GHD", "N008", 0, "", "", true, 0},
      {"GHS GHD", "N015", 7, "", "", true, 0},
      {"GHS GHD", "N007", 8, "", "", true, 0},
      {"GHS GHD", "N031", 0, K, "", false, 0},
      {"SRA SRA", "A001", 0, D, KS, false, 0},
      {"SRA SRA", "N004", 1, "GHS GHB", "", true, 0},
      {"SRA SRA", "N021", 6, "", "", true, 0},
      {"SRA SRA", "N020", 0, K, "", false, 0},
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
    EXPECT_EQ(l->IndexOfTab, c.tab);
    EXPECT_EQ(l->BitInVD(), 1);
    EXPECT_EQ(l->IndexOfPage, -1);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Fields without a row; no key of a table occurs twice; the rows come in the table's order; a
// page opened after another holds only its own rows; a federal page gets only federal rows.
TEST_F(GlLinksOptions, FieldsWithoutARowAndTablesBuiltAfresh) {
  const std::pair<const char*, const char*> cases[] = {
      {"GHS GHA", "A034"}, {"GHS GHA", "A007"}, {"GHS GHB", "N000"}, {"GHS GHB", "N024"},
      {"GHS GHC", "N027"}, {"GHS GHD", "N016"}, {"SRA SRA", "N000"},
  };
  for (const auto& [sheet, field] : cases) {
    open(sheet);
    EXPECT_EQ(link(field), nullptr) << sheet << ' ' << field;
  }
  for (const char* sheet : {"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "SRA SRA"}) {
    open(sheet);
    const QStringList all = keys();
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size()) << sheet;
  }
  open("GHS GHC");
  EXPECT_EQ(keys().mid(0, 8), (QStringList{"N001", "N007", "N008", "N034", "N050", "N042", "N058", "N011"}));
  EXPECT_EQ(core::gLinkedFields().Count(), 8 + 14);
  open("GHS GHA");
  EXPECT_EQ(core::gLinkedFields().Count(), 16);
  EXPECT_EQ(link("N011"), nullptr);
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* sheet : {"SRA SRB", "ABA ABB", "N00 NAA", "KKA KKB"}) {
    open(sheet);
    EXPECT_EQ(core::gLinkedFields().Count(), 0) << sheet;
  }
  EXPECT_EQ(federal->calls, (QStringList{"DefineFederalLinkedFields(SRB,0)", "DefineFederalLinkedFields(ABB,0)",
                                         "DefineFederalLinkedFields(NAA,0)", "DefineFederalLinkedFields(KKB,0)"}));
}

TEST_F(GlLinksOptions, TheOptionDirectives) {
  struct Case {
    const char* sheet;
    const char* kind;
    int index;
    const char* directive;
  };
  const Case cases[] = {
      {"GHS GHA", "VA", 2, "#OL"},  {"GHS GHA", "VA", 28, "#OL"}, {"GHS GHA", "VA", 29, ""},    {"GHS GHA", "VA", 30, "#OL"},
      {"GHS GHB", "VN", 24, ""},    {"GHS GHB", "VN", 25, "#OL"}, {"GHS GHB", "VN", 46, "#OL"}, {"GHS GHB", "VN", 47, ""},
      {"GHS GHB", "VN", 48, "#OL"}, {"GHS GHB", "VN", 51, "#OL"}, {"GHS GHB", "VN", 52, ""},    {"GHS GHC", "VN", 1, "#OL"},
      {"GHS GHC", "VN", 11, "#OL"}, {"GHS GHC", "VN", 49, "#OL"}, {"GHS GHC", "VN", 50, ""},    {"GHS GHC", "VN", 51, "#OL"},
      {"GHS GHC", "VN", 58, ""},    {"GHS GHD", "VN", 6, ""},     {"GHS GHD", "VN", 7, "#OL"},  {"GHS GHD", "VN", 15, "#OL"},
      {"SRA SRA", "VA", 0, "#OL"},  {"SRA SRA", "VN", 4, "#OL"},  {"SRA SRA", "VN", 5, ""},     {"SRA SRA", "VN", 21, "#OL"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(option(c.sheet, c.kind, c.index), QLatin1String(c.directive)) << c.sheet << ' ' << c.kind << ' ' << c.index;
  EXPECT_TRUE(federal->calls.isEmpty());
  // Kinds the table does not hold for a page go to the federal attributes.
  option("GHS GHB", "VA", 3);
  option("SRA SRB", "VA", 0);
  option("N00 NAA", "VN", 2);
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(GHB,VA,3)", "FederalFieldAttribute(SRB,VA,0)",
                                         "FederalFieldAttribute(NAA,VN,2)"}));
}

class GlFieldDialogs : public canton_testing::FederalRecorderFixture<canton_testing::GlarusFixture> {
 protected:
  void SetUp() override {
    FederalRecorderFixture::SetUp();
    layer = &canton_testing::install<RecordingGlarus>(core::setCantonLayer);
  }
  RecordingGlarus* layer = nullptr;
};

TEST_F(GlFieldDialogs, TheThreeKeysOpenTheirDialogsInEitherCaseAndTheOthersTheFederalOnes) {
  for (const char* key : {"DLGGHVN049_1", "dlgghvn049_1", "DlgGhVn050_1", "DLGGHVN011_2"}) layer->ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(layer->dialogs, (QStringList{"DLGGHVN049_1", "DLGGHVN049_1", "DLGGHVN050_1", "DLGGHVN011_2"}));
  for (const char* key : {"DLGGHVN046_1", "dlgghvn045_2", "DLGGHVN011_1", "DLGABVN065_0"}) layer->ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGGHVN046_1)", "OpenDialogSchedule(DLGGHVN045_2)",
                                         "OpenDialogSchedule(DLGGHVN011_1)", "OpenDialogSchedule(DLGABVN065_0)"}));
  EXPECT_EQ(layer->dialogs.size(), 4);
}

}  // namespace
