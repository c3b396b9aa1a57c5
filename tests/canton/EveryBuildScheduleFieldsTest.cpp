// The fields each schedule's lines fill in a build's layer: the layout's head, its count of
// cells, the first and the last line; the keys the build leaves to the federal procedures come
// back from them. One row per build.
#include "Recorders.h"

#include "canton/bl/BlCantonLayer.h"
#include "canton/ti/TiCantonLayer.h"
#include "core/CantonLayer.h"
#include "tests/schedules/ContentFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

const QChar kItem(0xA6);

struct Line {
  int index;
  QStringList cells;
};

struct Schedule {
  const char* key;
  const char* head;
  int lines;
  Line first;
  Line last;
  // Lines between them worth a check of their own.
  std::vector<Line> more;
};

struct FieldsRow {
  const char* kanton;
  std::unique_ptr<core::CantonLayer> (*layer)();
  // The pages registered before the layouts are read, as every kind of return registers them.
  QStringList pages;
  std::vector<Schedule> schedules;
  // Keys whose layout comes from the federal procedures.
  std::vector<const char*> federalKeys;
};

void PrintTo(const FieldsRow& row, std::ostream* out) { *out << row.kanton; }

template <class Layer>
std::unique_ptr<core::CantonLayer> make() {
  return std::make_unique<Layer>();
}

QStringList tiSheets() {
  QStringList pages;
  for (int n = 0; n <= 9; ++n) pages << QStringLiteral("B%1 B2A").arg(n, 2, 10, QLatin1Char('0'));
  return pages;
}

const FieldsRow kFieldsRows[] = {
    {"BL",
     make<canton::bl::BlCantonLayer>,
     {},
     {
         // Twelve lines: one more than the line table of the page.
         {"E20E2AVA015", "12¦6¦¦", 12, {0, {"A004", "N000", "N001", "N002", "N003", "N004"}}, {11, {"A015", "N055", "N056", "N057", "N058", "N059"}}, {}},
         {"E40E4AVA004", "11¦2¦¦", 11, {0, {"A004", "N000"}}, {10, {"A014", "N010"}}, {}},
         {"E40E4AVA015", "6¦2¦¦", 6, {0, {"A015", "N011"}}, {5, {"A020", "N016"}}, {}},
         {"E40E4AVA023XYZ", "6¦7¦¦", 6, {0, {"A023", "N019", "N020", "N021", "N022", "N023", "R002"}},
          {5, {"A028", "N044", "N045", "N046", "N047", "N048", "R007"}}, {}},
     },
     {"V20V2AVA015", "DA2D2AVN065"}},
    {"TI",
     make<canton::ti::TiCantonLayer>,
     tiSheets(),
     {
         {"GHSGHDVA000", "3¦6¦¦", 3, {0, {"A000", "A001", "N016", "N017", "N018", "N019"}}, {2, {"A004", "A005", "N024", "N025", "N026", "N027"}}, {}},
         {"GMSGMDVA000", "3¦6¦¦", 3, {0, {"A000", "A001", "N008", "N009", "N010", "N011"}}, {2, {"A004", "A005", "N016", "N017", "N018", "N019"}}, {}},
         {"WJVWJAVA001", "4¦6¦¦", 4, {0, {"A001", "A002", "N000", "N001", "N002", "N003"}}, {3, {"A007", "A008", "N012", "N013", "N014", "N015"}}, {}},
         {"WJVWJAVA009", "4¦6¦¦", 4, {0, {"A009", "A010", "N016", "N017", "N018", "N019"}}, {3, {"A015", "A016", "N028", "N029", "N030", "N031"}}, {}},
         // Ten lines and the totals line, which carries only the three totals.
         {"WJVWJAVN072", "11¦6¦¦", 11, {0, {"A017", "A018", "N032", "N033", "N034", "N035"}}, {10, {"", "", "N072", "", "N073", "N074"}},
          {{9, {"A035", "A036", "N068", "N069", "N070", "N071"}}}},
         {"WJVWJBVA002", "5¦5¦¦", 5, {0, {"A002", "A003", "N000", "N001", "N002"}}, {4, {"A010", "A011", "N012", "N013", "N014"}}, {}},
         {"WJVWJBVA012", "5¦5¦¦", 5, {0, {"A012", "A013", "N015", "N016", "N017"}}, {4, {"A020", "A021", "N027", "N028", "N029"}}, {}},
         {"WJVWJBVA022", "5¦5¦¦", 5, {0, {"A022", "A023", "N030", "N031", "N032"}}, {4, {"A030", "A031", "N042", "N043", "N044"}}, {}},
         {"WJVWJBVA032", "5¦5¦¦", 5, {0, {"A032", "A033", "N045", "N046", "N047"}}, {4, {"A040", "A041", "N057", "N058", "N059"}}, {}},
         {"B00B2BVA006", "4¦5¦¦", 4, {0, {"A006", "A007", "A008", "A009", "N002"}}, {3, {"A018", "A019", "A020", "A021", "N005"}}, {}},
         {"B00B2BVA022", "12¦5¦¦", 12, {0, {"A022", "A023", "A024", "A025", "N006"}}, {11, {"A066", "A067", "A068", "A069", "N017"}}, {}},
         // The odd text field first; a longer key counts by its first eleven characters.
         {"DSLDSAVA003", "13¦3¦¦", 13, {0, {"A003", "A002", "N000"}}, {12, {"A027", "A026", "N012"}}, {}},
         {"DSLDSAVA003_copy", "13¦3¦¦", 13, {0, {"A003", "A002", "N000"}}, {12, {"A027", "A026", "N012"}}, {}},
         {"DSLDSAVA029", "10¦3¦¦", 10, {0, {"A029", "A028", "N013"}}, {9, {"A047", "A046", "N022"}}, {}},
     },
     {"B05B2BVA022", "DSLDSAVA004", "DA2D2AVN065"}},
};

class ScheduleFields : public schedules_testing::ContentFixture, public testing::WithParamInterface<FieldsRow> {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    core::gProjekt().setKanton(QLatin1String(GetParam().kanton));
    std::unique_ptr<core::CantonLayer> made = GetParam().layer();
    layer = made.get();
    core::setCantonLayer(std::move(made));
    federal = &install<RecordingFederalForms>(core::setFederalForms);
    for (const QString& page : GetParam().pages) layer->MakeTaxForms(page, QString(), 0);
  }
  // The cells of line i of the key's layout.
  QStringList line(const char* key, int i) const {
    const QStringList items = layer->AufstellungFeldZiel(QLatin1String(key)).split(kItem);
    const int columns = items.at(1).toInt();
    return items.mid(3 + columns * i, columns);
  }

  core::CantonLayer* layer = nullptr;
  RecordingFederalForms* federal = nullptr;
};

TEST_P(ScheduleFields, TheFieldsEachScheduleFills) {
  for (const Schedule& s : GetParam().schedules) {
    SCOPED_TRACE(s.key);
    const QString layout = layer->AufstellungFeldZiel(QLatin1String(s.key));
    EXPECT_TRUE(layout.startsWith(QString::fromUtf8(s.head))) << layout.toStdString();
    EXPECT_EQ(layout.count(kItem), 3 + s.lines * line(s.key, 0).size());
    EXPECT_EQ(line(s.key, s.first.index), s.first.cells);
    EXPECT_EQ(line(s.key, s.last.index), s.last.cells);
    for (const Line& more : s.more) EXPECT_EQ(line(s.key, more.index), more.cells) << more.index;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  federal->scheduleData = QStringLiteral("federal");
  for (const char* key : GetParam().federalKeys) EXPECT_EQ(layer->AufstellungFeldZiel(QLatin1String(key)), "federal") << key;
}

std::string fieldsName(const testing::TestParamInfo<FieldsRow>& info) { return info.param.kanton; }

INSTANTIATE_TEST_SUITE_P(EveryBuild, ScheduleFields, testing::ValuesIn(kFieldsRows), fieldsName);

}  // namespace
