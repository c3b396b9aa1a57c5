/*
 * Checks the layout specs that say which form field each schedule cell feeds. A spec is text: row
 * count, column count, an empty part, then one target per cell, row by row, with a bar after every
 * part. The tests compare some specs literally, check how a key is looked up and passed on to the
 * federal table, and finally hold every key in `kKeys` against the field counts of the page it
 * belongs to.
 */
#include "GenevaFixture.h"
#include "tests/canton/ScheduleLinks.h"

#include "core/FederalForms.h"
#include "core/TaxForms.h"
#include "tests/canton/Recorders.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using canton_testing::kLayoutItem;
using canton_testing::layoutCells;
using canton_testing::layoutRow;

QString layout(const char* key) { return canton_testing::scheduleLayout(key); }

// The first six characters of a key name its page and must match a catalogue entry: "WJVWJAVN065"
// belongs to "WJVWJA". A key added here also changes the count of 85 expected below.
const char* const kKeys[] = {
    "TRLTRAVX000", "TRLTRAVX001", "EBLEBAVA065", "VBLVBAVA065", "EB1EBAVA065", "VB1VBAVA065", "EB2EBAVA065",
    "VB2VBAVA065", "EB3EBAVA065", "VB3VBAVA065", "EALEAAVA074", "VALVAAVA074", "EA1EAAVA074", "VA1VAAVA074",
    "EA2EAAVA074", "VA2VAAVA074", "EA3EAAVA074", "VA3VAAVA074", "EBLEBAVA063", "VBLVBAVA063", "EB1EBAVA063",
    "VB1VBAVA063", "EB2EBAVA063", "VB2VBAVA063", "EB3EBAVA063", "VB3VBAVA063", "EALEAAVA068", "VALVAAVA068",
    "EA1EAAVA068", "VA1VAAVA068", "EA2EAAVA068", "VA2VAAVA068", "EA3EAAVA068", "VA3VAAVA068", "QEAQEAVX000",
    "B3LB3AVX001", "B3LB3AVX000", "B31B3AVX000", "B32B3AVX000", "B33B3AVX000", "B34B3AVX000", "B35B3AVX000",
    "B36B3AVX000", "B37B3AVX000", "AALAAAVX000", "AALAAAVX001", "AALAAAVX002", "H00HHAVX010", "V00VHAVX010",
    "H00HHAVX000", "V00VHAVX000", "H00HHAVX011", "V00VHAVX011", "H00HHAVX001", "V00VHAVX001", "H00HHAVX012",
    "V00VHAVX012", "H00HHAVX002", "V00VHAVX002", "H00HHAVX013", "V00VHAVX013", "H00HHAVX003", "V00VHAVX003",
    "H00HHAVX014", "V00VHAVX014", "H00HHAVX004", "V00VHAVX004", "VPLVPAVX000", "BLLBLAVX000", "SJVSJAVA092",
    "SJVSJAVA002", "SJVSJAVA032", "SJVSJAVA062", "WJVWJAVA002", "WJVWJAVA017", "WJVWJAVA026", "WJVWJAVN065",
    "B00B2AVX000", "B01B2AVX000", "B02B2AVX000", "B03B2AVX000", "B04B2AVX000", "B05B2AVX000", "WJVWJAVN105",
    "WJVWJAVN145"};

class GeScheduleTargets : public canton_testing::GenevaFixture {};

TEST_F(GeScheduleTargets, TheWrittenOutSpecsMatchCharacterForCharacter) {
  // Four rows of ten targets. Within a row the indexes are not continuous: N051 is followed by
  // N053, and the later rows skip N062, N072 and N082 in the same way.
  EXPECT_EQ(layout("TRLTRAVX000"),
            QStringLiteral("4¦10¦¦A002¦N050¦N051¦N053¦N054¦N055¦N056¦N057¦N058¦N059¦A003¦N060¦N061¦N063¦N064¦N065¦N066¦"
                           "N067¦N068¦N069¦A004¦N070¦N071¦N073¦N074¦N075¦N076¦N077¦N078¦N079¦A005¦N080¦N081¦N083¦N084¦"
                           "N085¦N086¦N087¦N088¦N089¦"));
  EXPECT_EQ(layout("SJVSJAVA092"),
            QStringLiteral("5¦3¦¦A092¦N048¦N049¦A093¦N050¦N051¦A094¦N052¦N053¦A095¦N054¦N055¦A096¦N056¦N057¦"));
  // A spec may give its size and no targets at all.
  EXPECT_EQ(layout("B3LB3AVX001"), QStringLiteral("40¦16¦¦"));
  EXPECT_TRUE(layout("QEAQEAVX000")
                  .startsWith(QStringLiteral("10¦10¦¦D001¦A002¦A003¦A004¦A005¦A006¦N000¦N001¦N002¦N003¦D002¦A007¦")));
  EXPECT_EQ(layoutRow(layout("WJVWJAVN065"), 2).mid(0, 11),
            QString("N073¦A039¦N074¦N075¦N076¦N077¦G¦N079¦N080¦D008¦D118").split(kLayoutItem));
  // Empty cells keep their bars, so the targets after them stay in their columns.
  EXPECT_EQ(layoutRow(layout("EB2EBAVA065"), 1),
            QString("D008¦A065¦A057¦N065¦¦¦¦¦¦¦¦¦¦¦N000¦N001¦N002¦N003¦N004¦¦¦¦¦").split(kLayoutItem));

  const QString b00 = layout("B00B2AVX000");
  const QString b01 = layout("B01B2AVX000");
  ASSERT_TRUE(b01.startsWith(QStringLiteral("30¦28¦¦")));
  const QStringList targets = layoutCells(b01);
  ASSERT_EQ(targets.size(), 10 * 28);
  // 140 cells are five rows of 28. B01 leaves the first five list rows empty and gives the next
  // five the targets that B00 gives to rows one to five.
  EXPECT_EQ(targets.mid(0, 140), QStringList(140, QString()));
  EXPECT_EQ(targets.mid(140), layoutCells(b00));
  EXPECT_EQ(layoutRow(b00, 2).mid(0, 12), QString("¦D008¦¦¦¦¦¦¦¦¦D002¦A008").split(kLayoutItem));
}

TEST_F(GeScheduleTargets, OnlyTheFirstElevenCharactersCountAndOtherKeysGoToTheFederalTable) {
  auto federal = std::make_unique<canton_testing::RecordingFederalForms>();
  // The reference is taken before the move and stays valid only while the core owns the object, so
  // it must not be used after `setFederalForms(nullptr)` below.
  canton_testing::RecordingFederalForms& calls = *federal;
  federal->scheduleData = QStringLiteral("federal");
  core::setFederalForms(std::move(federal));
  // Fourteen characters are cut to eleven, and the Geneva table answers without a federal call.
  EXPECT_EQ(layout("WJVWJAVN065XYZ"), layout("WJVWJAVN065"));
  EXPECT_EQ(calls.calls, QStringList());
  EXPECT_EQ(layout("H01HHAVX000"), "federal");
  // Ten characters are no match, and neither is the lower-case key that follows. The federal table
  // receives such keys unchanged.
  EXPECT_EQ(layout("WJVWJAVN06"), "federal");
  EXPECT_EQ(layout("wjvwjavn065"), "federal");
  EXPECT_EQ(calls.calls, (QStringList{"FederalScheduleData(H01HHAVX000)", "FederalScheduleData(WJVWJAVN06)",
                                      "FederalScheduleData(wjvwjavn065)"}));
  core::setFederalForms(nullptr);
  EXPECT_EQ(layout("H01HHAVX000"), "");
  for (const char* key : {"TRLTRAVX000", "B3LB3AVX001", "ZZZ"})
    EXPECT_EQ(core::cantonLayer().AufstellungKalkCode(QLatin1String(key)), "") << key;
}

TEST_F(GeScheduleTargets, EverySpecIsWellFormedAndNamesFieldsOfItsPage) {
  // The counts of every page of every return kind, by catalogue key.
  struct Counts {
    int va, vn, vd;
  };
  std::map<QString, Counts> pages;
  for (auto kind : {canton_testing::Kind::Kapital, canton_testing::Kind::Verein, canton_testing::Kind::Steuerbefreit}) {
    buildCatalogue(kind);
    const core::TaxForms& forms = core::gTaxForms();
    for (int i = 1; i <= forms.Count(); ++i) {
      const core::TaxForm& f = forms.Item(i);
      // `emplace` keeps the first entry, so a page found in several return kinds has the counts of
      // the first kind that holds it.
      pages.emplace(f.DBField + f.Name + f.page, Counts{f.AnzVA, f.AnzVN, f.AnzVD});
    }
  }
  // The set drops duplicates, so a key listed twice lowers the count.
  std::set<QString> distinct(std::begin(kKeys), std::end(kKeys));
  EXPECT_EQ(distinct.size(), 85U);
  for (const char* key : kKeys) {
    SCOPED_TRACE(key);
    const QString data = layout(key);
    const QStringList head = data.split(kLayoutItem).mid(0, 3);
    ASSERT_EQ(head.size(), 3);
    const int rows = head[0].toInt();
    const int columns = head[1].toInt();
    EXPECT_GT(rows, 0);
    EXPECT_GT(columns, 0);
    EXPECT_EQ(head[2], "");
    EXPECT_TRUE(data.startsWith(head.join(kLayoutItem) + kLayoutItem));
    EXPECT_TRUE(data.endsWith(kLayoutItem));
    const QStringList targets = layoutCells(data);
    // Trailing cells may be left out: "40¦16¦¦" allows 640 targets and has none.
    EXPECT_LE(targets.size(), rows * columns);
    const auto page = pages.find(QLatin1String(key).left(6));
    ASSERT_NE(page, pages.end());
    for (const QString& target : targets) {
      if (target.isEmpty() || target == QLatin1String("G")) continue;
      ASSERT_EQ(target.size(), 4) << target.toStdString();
      const int index = target.mid(1).toInt();
      const QChar kind = target.at(0);
      // The letter picks the limit: N073 needs a page whose `vn` is at least 73. Any other letter
      // gets -1, which even index 0 exceeds.
      const int limit = kind == QLatin1Char('A') ? page->second.va : kind == QLatin1Char('N') ? page->second.vn
                      : kind == QLatin1Char('D') ? page->second.vd : -1;
      EXPECT_LE(index, limit) << target.toStdString();
    }
  }
}

}  // namespace
