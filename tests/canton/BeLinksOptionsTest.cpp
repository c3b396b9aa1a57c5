// The Bern field links, option directives and helper-dialog dispatch: the rows of the fields
// that matter, the rows that serve the first sheet of a series or its later sheets, the every-
// fifth run of the E2 sheets, the states the two returns keep for the same E0 totals, the
// pages left to the federal routines and those that never reach them.
#include "BernFixture.h"
#include "LinkTableFixture.h"

#include "core/LinkedFields.h"
#include "forms/PageGlobals.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

class BeLinksOptions : public canton_testing::LinkTableFixture<canton_testing::BernFixture> {
 protected:
  static QString option(const char* sheet, const char* kind, int index) {
    openSheet(sheet);
    core::cantonLayer().OptionCheck(QString::fromLatin1(sheet).mid(4, 3), QLatin1String(kind), static_cast<std::int16_t>(index));
    return forms::pageGlobals().gFieldAttribute;
  }
  // The keys of the open page's table, in the order they were added.
  static QStringList keys() {
    QStringList out;
    core::LinkedFields& links = core::gLinkedFields();
    for (int i = 1; i <= links.Count(); ++i) out << links.Item(i).key;
    return out;
  }
};

const char* const kE0 = "E00 E0A|E01 E0A|E02 E0A|E03 E0A|E04 E0A|E05 E0A|E06 E0A|E07 E0A|E08 E0A|E09 E0A";
const char* const kE1 = "EE0 E1A|EE1 E1A|EE2 E1A|EE3 E1A";

TEST_F(BeLinksOptions, TheRowsOfTheFieldsThatMatter) {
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
      {"GHS GHA", "A000", 100, D, KS, true, 0},
      {"GHS GHA", "A020", 100, D, KS, true, 0},
      {"GHS GHA", "A063", 100, D, KS, true, 0},
      {"GHS GHA", "A064", 100, K, "", true, 0},
      {"GHS GHB", "N001", 1, kE0, "", true, 0},
      {"GHS GHB", "N004", 4, kE0, "", true, 0},
      {"GHS GHB", "N008", 8, kE1, "", true, 0},
      {"GHS GHB", "N013", 13, "", "", false, 0},
      {"GHS GHB", "N014", 14, "", "", false, 0},
      {"GHS GHB", "N015", 25, "", "", true, 0},
      {"GHS GHB", "N020", 100, K, "", false, 0},
      {"GHS GHB", "N024", 24, "E30 E3A¦E31 E3A¦E32 E3A¦E33 E3A", "", true, 0},
      {"GHS GHC", "N006", 6, "", "", true, 0},
      {"GHS GHC", "N039", 100, K, "", false, 0},
      {"GHS GHC", "N010", 10, kE0, "", true, 0},
      {"GHS GHC", "N013", 13, "", "", true, 0},
      {"GHS GHC", "N016", 14, "", "", true, 0},
      {"GHS GHC", "N024", 160, "", "", true, 0},
      {"VJS VJA", "A062", 100, D, KS, true, 0},
      {"VJS VJA", "A019", 0, K, KS, false, 0},
      {"VJS VJA", "A071", 100, K, "", true, 0},
      {"VJS VJB", "N001", 7, kE0, "", true, 0},
      {"VJS VJB", "N004", 9, kE0, "", true, 0},
      {"VJS VJB", "N011", 5, "", "", true, 0},
      {"VJS VJB", "N022", 0, K, KS, false, 0},
      {"VJS VJB", "N017", 10, "", "", true, 0},
      {"VJS VJC", "N005", 6, kE0, "", true, 0},
      {"VJS VJC", "N020", 2, "", "", true, 0},
      {"E07 E0A", "A002", 100, K, KS, false, 0},
      {"E07 E0A", "N056", 100, K, "", false, 0},
      {"EE3 E1A", "A001", 100, K, KS, false, 0},
      {"E45 E4A", "A000", 100, K, KS, false, 0},
      {"E20 E2A", "A001", 0, K, KS, false, 0},
      {"E20 E2A", "A005", 0, K, "", false, 0},
      {"E22 E2A", "N057", 3, "", "", true, 0},
      {"E22 E2A", "N077", 100, K, "", false, 0},
      {"E22 E2A", "A009", 1, "", "", true, 0},
      {"E22 E2A", "N109", 1, "", "", true, 0},
      {"E22 E2A", "N110", 2, "", "", true, 0},
      {"E30 E3A", "N054", 54, "E31 E3A¦E32 E3A¦E33 E3A", "", false, -1},
      {"E30 E3A", "A024", 100, K, KS, false, 0},
      {"E30 E3A", "N026", 1, "", "", true, 0},
      {"E30 E3A", "N051", 2, "", "", true, 0},
      {"E34 E3A", "N054", 100, K, "", false, 0},
      {"E34 E3A", "N000", 100, K, "", false, 0},
      {"E34 E3A", "N052", 100, K, "", false, 0},
      {"E51 E5A", "N059", 3, "", "", true, 0},
      {"E51 E5A", "N110", 2, "", "", true, 0},
      {"E51 E5A", "A002", 0, K, KS, false, 0},
      {"VVA VVA", "A005", 0, D, KS, true, 0},
      {"VVA VVA", "A006", 1, D, KS, true, 0},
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

// Rows that serve the first sheet of a series only, or its later sheets only, and fields with
// no row at all.
TEST_F(BeLinksOptions, FieldsWithoutARow) {
  const std::pair<const char*, const char*> cases[] = {
      {"E21 E2A", "A005"}, {"E20 E2A", "N110"}, {"E50 E5A", "N110"}, {"E30 E3A", "N000"}, {"E30 E3A", "N052"},
      {"E30 E3A", "N055"}, {"GHS GHB", "N002"}, {"GHS GHC", "N000"}, {"E22 E2A", "N003"}, {"VJS VJC", "N006"},
  };
  for (const auto& [sheet, field] : cases) {
    open(sheet);
    EXPECT_EQ(link(field), nullptr) << sheet << ' ' << field;
  }
  // Pages D of the two returns have no links and never reach the federal table.
  for (const char* sheet : {"GHS GHD", "VJS VJD"}) {
    open(sheet);
    EXPECT_EQ(core::gLinkedFields().Count(), 0) << sheet;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  open("WJ0 WJA");
  EXPECT_EQ(federal->calls, QStringList{"DefineFederalLinkedFields(WJA,0)"});
}

// The every-fifth run from N004 to N109 leaves out N059 and N079, which carry the rows of the
// rates and of the master data; no key of the table occurs twice.
TEST_F(BeLinksOptions, TheEveryFifthRunOfTheAllocationSheet) {
  for (const char* sheet : {"E20 E2A", "E23 E2A"}) {
    SCOPED_TRACE(sheet);
    open(sheet);
    const QStringList all = keys();
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
    for (int i = 4; i <= 109; i += 5) {
      const QString key = QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0'));
      const core::LinkedField* l = link(key.toLatin1().constData());
      ASSERT_NE(l, nullptr) << key.toStdString();
      const int expected = i == 59 ? 3 : i == 79 ? 100 : 1;
      EXPECT_EQ(l->IndexOfVD, expected) << key.toStdString();
    }
  }
}

TEST_F(BeLinksOptions, FieldOptionsOnEverySheetAndOnTheFirstOrLaterOnly) {
  struct Case {
    const char* sheet;
    const char* kind;
    int index;
    const char* attribute;
  };
  const Case cases[] = {
      {"GHS GHA", "VA", 0, "#OL"},    {"GHS GHA", "VA", 1, ""},       {"GHS GHB", "VN", 24, "#OL"},
      {"GHS GHB", "VN", 2, ""},       {"GHS GHC", "VN", 16, "#OL"},   {"GHS GHD", "VA", 6, "#C2,C1"},
      {"GHS GHD", "VA", 7, "#C2,C2"}, {"GHS GHD", "VA", 28, "#C2,C1"}, {"GHS GHD", "VA", 29, "#C2,C2"},
      {"GHS GHD", "VA", 22, "#C1,C1"}, {"GHS GHD", "VA", 24, ""},     {"VJS VJA", "VA", 0, "#OL"},
      {"VJS VJB", "VN", 23, "#OL"},   {"VJS VJC", "VN", 16, "#OL"},   {"E04 E0A", "VA", 0, "#OL"},
      {"EE1 E1A", "VA", 0, "#OL"},    {"E21 E2A", "VA", 9, "#OL"},    {"E20 E2A", "VN", 55, "#OL"},
      {"E20 E2A", "VN", 110, ""},     {"E23 E2A", "VN", 110, "#OL"},  {"E30 E3A", "VN", 54, "#OL"},
      {"E30 E3A", "VN", 8, "#OL"},    {"E31 E3A", "VN", 54, ""},      {"E31 E3A", "VN", 51, ""},
      {"E37 E3A", "VA", 0, "#OL"},    {"E42 E4A", "VA", 0, "#OL"},    {"E42 E4A", "VA", 50, "#C2,C1"},
      {"E42 E4A", "VA", 51, "#C2,C2"}, {"E42 E4A", "VA", 53, "#C1,C1"}, {"E42 E4A", "VA", 31, ""},
      {"E50 E5A", "VN", 55, "#OL"},   {"E50 E5A", "VN", 110, ""},     {"E54 E5A", "VN", 110, "#OL"},
      {"E52 E5A", "VA", 0, "#OL"},    {"VVA VVA", "VA", 6, "#OL"},    {"VVA VVA", "VA", 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(option(c.sheet, c.kind, c.index), QLatin1String(c.attribute)) << c.sheet << ' ' << c.kind << c.index;
  EXPECT_TRUE(federal->calls.isEmpty());
  // The pairs that carry no option marker answer nothing and are not passed on; every
  // other pair is.
  for (const auto& [sheet, kind] : {std::pair{"VJS VJA", "VN"}, std::pair{"VJS VJB", "VA"}, std::pair{"VJS VJC", "VA"},
                                    std::pair{"VJS VJD", "VA"}, std::pair{"VJS VJD", "VN"}})
    EXPECT_EQ(option(sheet, kind, 3), QString()) << sheet << ' ' << kind;
  EXPECT_TRUE(federal->calls.isEmpty());
  EXPECT_EQ(option("GHS GHB", "VA", 0), QString());
  EXPECT_EQ(option("GHS GHA", "VN", 0), QString());
  EXPECT_EQ(option("WJ0 WJA", "VA", 3), QString());
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(GHB,VA,0)", "FederalFieldAttribute(GHA,VN,0)",
                                         "FederalFieldAttribute(WJA,VA,3)"}));
}

// The layer with its helper dialogs recorded.
class RecordingBern final : public canton::be::BeCantonLayer {
 public:
  QStringList helpers;

 protected:
  void ShowHelperDialog(const QString& name) override { helpers << name; }
};

TEST_F(BeLinksOptions, TheHelperDialogsByTheirUpperCasedNameAndTheRestToTheFederalDialogs) {
  RecordingBern& layer = canton_testing::install<RecordingBern>(core::setCantonLayer);
  for (const char* name : {"DLGGHVN013_1", "dlgghvn013_2", "DlgGhVn014_1", "DLGVJVN016_1", "dlgGHVN015_1", "DLGVJVN016_2",
                           "DLGGHVN013_0"})
    layer.ShowFieldDialog(QLatin1String(name));
  EXPECT_EQ(layer.helpers, (QStringList{"DLGGHVN013_1", "DLGGHVN013_2", "DLGGHVN014_1", "DLGVJVN016_1"}));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGGHVN015_1)", "OpenDialogSchedule(DLGVJVN016_2)",
                                         "OpenDialogSchedule(DLGGHVN013_0)"}));
}

}  // namespace
