// The Nidwalden field links, option directives, dialog fields and schedule layouts: the rows of
// the fields that matter with their kinds, the pages without rows, the pages left to the federal
// routines, the option table, the three dialog keys of form 6K and the layouts their schedules
// return into the pages.
#include "NidwaldenFixture.h"
#include "LinkTableFixture.h"
#include "Recorders.h"

#include "core/LinkedFields.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

class NwLinksOptions : public canton_testing::LinkTableFixture<canton_testing::NidwaldenFixture> {
 protected:
  void TearDown() override {
    forms::setPageSchedules(nullptr);
    LinkTableFixture::TearDown();
  }
  static QString option(const char* page, const char* kind, int index) {
    core::cantonLayer().OptionCheck(QLatin1String(page), QLatin1String(kind), static_cast<std::int16_t>(index));
    return forms::pageGlobals().gFieldAttribute;
  }
  static QStringList keys() {
    QStringList out;
    core::LinkedFields& links = core::gLinkedFields();
    for (int i = 1; i <= links.Count(); ++i) out << links.Item(i).key;
    return out;
  }
};

TEST_F(NwLinksOptions, TheRowsOfTheFieldsThatMatter) {
  struct Case {
    const char* sheet;
    const char* field;
    int vd;
    const char* source;
    bool masterData;
    bool overwrite;
  };
  const char* K = "KUNDEN";
  const Case cases[] = {
      {"GHS GHA", "A000", 100, K, true, false},         {"GHS GHA", "A006", 100, K, true, false},
      {"GHS GHB", "A001", 100, K, true, false},         {"GHS GHB", "N014", 100, K, false, false},
      {"GHS GHB", "N030", 30, "ABA ABB", false, true},  {"GHS GHB", "N016", 16, "", false, true},
      {"GHS GHB", "N028", 28, "", false, true},         {"GHS GHB", "N032", 32, "", false, true},
      {"GHS GHB", "N039", 39, "", false, true},         {"GHS GHC", "N041", 100, K, false, false},
      {"GHS GHC", "N001", 1, "", false, true},          {"GHS GHC", "N036", 36, "", false, true},
      {"GHS GHC", "N040", 40, "", false, true},
      // The right loss column's years by D000 to D006, the state offset by D008.
      {"GHS GHD", "N008", 0, "", false, true},          {"GHS GHD", "N014", 6, "", false, true},
      {"GHS GHD", "N015", 7, "", false, true},          {"GHS GHD", "N007", 8, "", false, true},
      {"SRA SRA", "A000", 0, "", false, true},          {"SRA SRA", "A002", 100, K, false, false},
      {"SRA SRA", "N041", 1, "", false, true},          {"SRA SRA", "N034", 2, "", false, true},
      {"SRA SRA", "N035", 7, "", false, true},          {"SRA SRA", "N050", 6, "", false, true},
      {"SRA SRA", "N051", 11, "", false, true},         {"SRA SRA", "N080", 100, K, false, false},
      {"LXA LXA", "N001", 100, K, false, false},        {"LXA LXA", "N016", 1, "", false, true},
      {"LXA LXA", "N026", 8, "", false, true},          {"LXA LXA", "N012", 100, K, false, false},
      {"LXA LXA", "N032", 10, "", false, true},         {"LXA LXA", "N039", 100, K, false, false},
      {"VJS VJA", "A003", 100, K, true, false},         {"VJS VJB", "A001", 100, K, true, false},
      {"VJS VJB", "N004", 1, "VJS VJD", false, true},   {"VJS VJB", "N005", 1, "VJS VJD", false, true},
      {"VJS VJB", "N016", 2, "VJS VJD", false, true},   {"VJS VJB", "N017", 2, "VJS VJD", false, true},
      {"VJS VJB", "N000", 50, "", false, true},         {"VJS VJB", "N002", 52, "", false, true},
      {"VJS VJB", "N006", 56, "", false, true},         {"VJS VJB", "N038", 88, "", false, true},
      {"VJS VJC", "N012", 2, "VJS VJD", false, true},   {"VJS VJD", "N037", 1, "DA2 D2A", false, true},
      {"KJS KJA", "A005", 100, K, true, false},         {"KJS KJB", "N013", 13, "", false, true},
      {"KJS KJC", "N015", 1, "KJS KJD", false, true},   {"KJS KJC", "N020", 2, "KJS KJD", false, true},
      {"KJS KJD", "N025", 1, "DA2 D2A", false, true},   {"WJV WJA", "A071", 100, K, true, false},
      {"WJV WJA", "N069", 69, "DA2 D2A", false, true},  {"WJV WJA", "N071", 71, "DA2 D2A", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.field);
    open(c.sheet);
    const core::LinkedField* l = link(c.field);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->IndexOfVD, c.vd);
    EXPECT_EQ(l->RelatedForms, QString::fromUtf8(c.source));
    EXPECT_EQ(l->Caption, c.masterData ? QStringLiteral("KUNDENSTAMM") : QString());
    EXPECT_EQ(l->IndexOfTab, 0);
    EXPECT_EQ(l->Overwrite, c.overwrite);
    EXPECT_EQ(l->BitInVD(), 1);
    EXPECT_TRUE(l->Linked);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Fields without a row; no key twice; the rows in the table's order; form 6K's other pages get
// none and do not fall through; federal pages get the federal rows.
TEST_F(NwLinksOptions, FieldsWithoutARowAndPagesLeftToTheFederalRoutine) {
  const std::pair<const char*, const char*> cases[] = {
      {"GHS GHA", "A007"}, {"GHS GHB", "N000"}, {"GHS GHB", "N035"}, {"GHS GHC", "N012"}, {"GHS GHD", "N000"},
      {"VJS VJB", "N001"}, {"VJS VJB", "N040"}, {"KJS KJB", "N014"}, {"WJV WJA", "N068"}, {"SRA SRA", "N036"},
  };
  for (const auto& [sheet, field] : cases) {
    open(sheet);
    EXPECT_EQ(link(field), nullptr) << sheet << ' ' << field;
  }
  for (const char* sheet : {"GHS GHB", "GHS GHC", "SRA SRA", "LXA LXA", "VJS VJB", "KJS KJB"}) {
    open(sheet);
    const QStringList all = keys();
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size()) << sheet;
  }
  open("GHS GHD");
  EXPECT_EQ(keys(), (QStringList{"N008", "N009", "N010", "N011", "N012", "N013", "N014", "N015", "N007"}));
  open("LXA LXA");
  EXPECT_EQ(keys().mid(0, 8), (QStringList{"A000", "A001", "A002", "N001", "N016", "N017", "N003", "N019"}));
  for (const char* sheet : {"WJV WJB", "WJV WJC", "WJV WJD"}) {
    open(sheet);
    EXPECT_EQ(core::gLinkedFields().Count(), 0) << sheet;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* sheet : {"ABA ABA", "KKA KKB", "DA2 D2A"}) open(sheet);
  EXPECT_EQ(federal->calls, (QStringList{"DefineFederalLinkedFields(ABA,0)", "DefineFederalLinkedFields(KKB,0)",
                                         "DefineFederalLinkedFields(D2A,0)"}));
}

TEST_F(NwLinksOptions, TheOptionDirectives) {
  struct Case {
    const char* page;
    const char* kind;
    int index;
    const char* directive;
  };
  const Case cases[] = {
      {"GHA", "VA", 2, "#OL"},     {"GHA", "VA", 15, "#C2,C1"}, {"GHA", "VA", 16, "#C2,C2"}, {"GHA", "VA", 0, ""},
      {"GHB", "VA", 0, "#OL"},     {"GHB", "VA", 1, ""},        {"GHB", "VN", 16, "#OL"},    {"GHB", "VN", 29, ""},
      {"GHB", "VN", 30, "#OL"},    {"GHB", "VN", 39, "#OL"},    {"GHC", "VN", 1, "#OL"},     {"GHC", "VN", 31, ""},
      {"GHC", "VN", 40, "#OL"},    {"GHD", "VA", 10, "#C1,C1"}, {"GHD", "VA", 15, "#C1,C1"}, {"GHD", "VA", 9, ""},
      {"GHD", "VN", 7, "#OL"},     {"GHD", "VN", 6, ""},        {"SRA", "VA", 0, "#OL"},     {"SRA", "VN", 41, "#OL"},
      {"SRA", "VN", 36, ""},       {"LXA", "VN", 32, "#OL"},    {"LXA", "VN", 18, ""},       {"VJA", "VA", 2, "#OL"},
      {"VJB", "VN", 38, "#OL"},    {"VJB", "VN", 4, "#OL"},     {"VJB", "VN", 5, ""},        {"VJC", "VN", 12, "#OL"},
      {"VJD", "VA", 54, "#C1,C1"}, {"VJD", "VN", 36, "#OL"},    {"KJB", "VN", 13, "#OL"},    {"KJB", "VN", 14, ""},
      {"KJC", "VN", 20, "#OL"},    {"KJD", "VA", 45, "#C1,C1"}, {"KJD", "VA", 44, ""},       {"KJD", "VN", 24, "#OL"},
      {"WJA", "VA", 66, "#OL"},    {"WJA", "VN", 70, "#OL"},    {"WJB", "VA", 28, "#OL"},    {"WJD", "VA", 48, "#C2,C1"},
      {"WJD", "VA", 49, "#C2,C2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(option(c.page, c.kind, c.index), QLatin1String(c.directive)) << c.page << ' ' << c.kind << ' ' << c.index;
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const auto& [page, kind] : std::vector<std::pair<const char*, const char*>>{
           {"GHC", "VA"}, {"VJC", "VA"}, {"KJC", "VA"}, {"WJB", "VN"}, {"WJC", "VA"}, {"WJD", "VN"}, {"ABB", "VN"}})
    option(page, kind, 3);
  EXPECT_EQ(federal->calls,
            (QStringList{"FederalFieldAttribute(GHC,VA,3)", "FederalFieldAttribute(VJC,VA,3)", "FederalFieldAttribute(KJC,VA,3)",
                         "FederalFieldAttribute(WJB,VN,3)", "FederalFieldAttribute(WJC,VA,3)", "FederalFieldAttribute(WJD,VN,3)",
                         "FederalFieldAttribute(ABB,VN,3)"}));
}

// The dialog fields of form 6K open their schedules, in any case of the key, with three false
// flags; every other key reaches the federal dialogs in upper case.
TEST_F(NwLinksOptions, TheDialogFieldsOpenTheSchedulesOfForm6K) {
  auto schedules = std::make_unique<canton_testing::RecordingSchedules>();
  canton_testing::RecordingSchedules& opened = *schedules;
  forms::setPageSchedules(std::move(schedules));
  for (const char* key : {"dlgwjva000_0", "DLGWJVA000_1", "DlgWjvA028_1"}) core::cantonLayer().ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(opened.opened, (QStringList{"WJVWJAVN066 000", "WJVWJBVN007 000", "WJVWJBVN031 000"}));
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* key : {"dlgwjva028_0", "DLGGHVN030_1"}) core::cantonLayer().ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGWJVA028_0)", "OpenDialogSchedule(DLGGHVN030_1)"}));
  EXPECT_EQ(opened.opened.size(), 3);
}

// The layouts: head, then a target per cell row by row; "G" marks the further cells of a debt
// entry's first line; only the first eleven characters of a key count.
TEST_F(NwLinksOptions, TheScheduleLayoutsOfForm6K) {
  const QString sep(QChar(0xA6));
  auto layout = [&](const QStringList& items) { return items.join(sep) + sep; };

  QStringList securities{"23", "6", ""};
  for (int k = 0; k <= 21; ++k) {
    const auto code = [](char kind, int i) { return QStringLiteral("%1%2").arg(kind).arg(i, 3, 10, QLatin1Char('0')); };
    securities << code('A', 3 * k) << code('A', 3 * k + 1) << code('N', 3 * k) << code('A', 3 * k + 2) << code('N', 3 * k + 1)
               << code('N', 3 * k + 2);
  }
  securities << "" << "" << "N066" << "" << "N067" << "N068";
  EXPECT_EQ(core::cantonLayer().AufstellungFeldZiel(QStringLiteral("WJVWJAVN066")), layout(securities));

  const QString second = core::cantonLayer().AufstellungFeldZiel(QStringLiteral("WJVWJBVN031"));
  EXPECT_TRUE(second.startsWith(layout({"18", "4", "2", "A028", "G", "G", "G", "A030", "N023", "N032", "N040", "A032"})));
  EXPECT_TRUE(second.endsWith(layout({"A056", "G", "G", "G", "A058", "N030", "N039", "N047", "", "N031", "", "N048"})));
  EXPECT_EQ(core::cantonLayer().AufstellungFeldZiel(QStringLiteral("WJVWJBVN031_1 und mehr")), second);
  const QString first = core::cantonLayer().AufstellungFeldZiel(QStringLiteral("WJVWJBVN007"));
  EXPECT_TRUE(first.startsWith(layout({"16", "4", "2", "A000", "G", "G", "G", "A002", "N000", "N008", "N015"})));
  EXPECT_TRUE(first.endsWith(layout({"A024", "G", "G", "G", "A026", "N006", "N014", "N021", "", "N007", "", "N022"})));
  EXPECT_EQ(first.count(sep), 3 + 15 * 4);
  EXPECT_TRUE(federal->calls.isEmpty());
  core::cantonLayer().AufstellungFeldZiel(QStringLiteral("WJVWJAVN06"));
  core::cantonLayer().AufstellungFeldZiel(QStringLiteral("D2LD2AVN060"));
  EXPECT_EQ(federal->calls, (QStringList{"FederalScheduleData(WJVWJAVN06)", "FederalScheduleData(D2LD2AVN060)"}));
}

}  // namespace
