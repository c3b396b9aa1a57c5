// Leaving a field of a computed page of a build's demo and saving stores again what the demo
// stored: the records are the writers' output on the computed pages, the left field keeps its
// text, and no message shows. One row per build, each with the pages it visits.
#include "core/HandOver.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoSolothurnSheets.h"
#include "tools/demodata/DemoTicinoReturn.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One stop of the test: open() loads returnId, openPage takes key, and code, group and pages go to
// core::Speichern as they stand. In each row the group is the key's first three letters and the
// code the first two of its page part, so "E80 GLB" goes with "E80" and "GL".
struct Visit {
  std::int32_t returnId;
  const char* key;
  const char* code;
  const char* group;
  const char* pages;
  const char* field;
  // Whether the page hands a record over; a page left to the federal writer stores none.
  bool handsOver = true;
};

struct LeaveRow {
  const char* kanton;
  // Whether the build's tax computation is wired, as its demo start wires it.
  bool computation;
  // Visited in order within one test. Two visits may share a group, as "A00 AMA" and "A00 AMB" do,
  // so the second starts from what the first one saved.
  std::vector<Visit> visits;
};

// GoogleTest finds this by argument lookup and names the canton in a failure instead of dumping
// the bytes of the struct.
void PrintTo(const LeaveRow& row, std::ostream* out) { *out << row.kanton; }

const LeaveRow kLeaveRows[] = {
    {"SO",
     true,
     {
         {demodata::kAarefeldReturn, "E00 E0A", "E0", "E00", "AB", "N001"},
         {demodata::kAarefeldReturn, "E30 E3B", "E3", "E30", "AB", "N000"},
         {demodata::kAarefeldReturn, "E80 GLB", "GL", "E80", "AB", "N000"},
         {demodata::kAarefeldReturn, "BCA BCA", "BC", "BCA", "A", "A002"},
         {demodata::kSoHoldingReturn, "E10 K1A", "K1", "E10", "AB", "N000"},
         {demodata::kSoHoldingReturn, "E4A E4A", "E4", "E4A", "A", "N001"},
         {demodata::kSoHoldingReturn, "BVA BVA", "BV", "BVA", "A", "N000"},
         {demodata::kSoAssociationReturn, "VJS VJB", "VJ", "VJS", "ABCD", "N000"},
     }},
    {"TI",
     false,
     {
         {demodata::kCastagnetoReturn, "WJV WJA", "WJ", "WJV", "AB", "N000"},
         {demodata::kCastagnetoReturn, "A00 AMA", "AM", "A00", "AB", "N000"},
         {demodata::kCastagnetoReturn, "A00 AMB", "AM", "A00", "AB", "N000"},
         {demodata::kCastagnetoReturn, "A01 AMA", "AM", "A01", "A", "N000"},
         {demodata::kCastagnetoReturn, "BLA BLA", "BL", "BLA", "AB", "N000", false},
         {demodata::kCastagnetoReturn, "B00 B2A", "B2", "B00", "AB", "N000"},
         {demodata::kCastagnetoReturn, "B00 B2B", "B2", "B00", "AB", "N000"},
         {demodata::kCastagnetoReturn, "B01 B2A", "B2", "B01", "AB", "N000"},
         {demodata::kCastagnetoReturn, "SA0 SAA", "SA", "SA0", "AB", "N000"},
         {demodata::kCastagnetoReturn, "SA0 SAB", "SA", "SA0", "AB", "N051"},
         {demodata::kCastagnetoReturn, "SA1 SAB", "SA", "SA1", "AB", "N051"},
         {demodata::kTiAssociationReturn, "VJS VJB", "VJ", "VJS", "ABCD", "N000"},
         {demodata::kTiAssociationReturn, "DSL DSA", "DS", "DSL", "A", "N000", false},
         {demodata::kTiPartnershipReturn, "COA COB", "CO", "COA", "ABCD", "N001", false},
         {demodata::kTiBranchReturn, "GMS GMB", "GM", "GMS", "ABCD", "N000"},
     }},
};

class LeaveAndSave : public canton_tests::DemoBuildFixture, public testing::WithParamInterface<LeaveRow> {
 protected:
  LeaveAndSave() : DemoBuildFixture(GetParam().kanton) {}
  // Starts a return afresh, dropping the open page and the values in memory so that what is read
  // next comes from the stored data. A failed ASSERT leaves only this function, which is why
  // callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void open(std::int32_t returnId) {
    if (window_) {
      window_->Unload();
      window_.reset();
    }
    core::resetValueStore();
    ASSERT_TRUE(clients::KundeInit(returnId, true));
  }
  // Joins the group's records 0 and 1 with a bar. Two empty records give "|" alone, the text the
  // test takes for nothing stored.
  static QString records(const char* group) {
    return core::Ueb_Read(0, QLatin1String(group)) + QLatin1Char('|') + core::Ueb_Read(1, QLatin1String(group));
  }
};

TEST_P(LeaveAndSave, LeavingAndSavingEachComputedPageKeepsItsRecords) {
  if (GetParam().computation) installTaxComputation();
  ASSERT_EQ(startBuild(), std::nullopt);
  for (const Visit& visit : GetParam().visits) {
    SCOPED_TRACE(visit.key);
    ASSERT_NO_FATAL_FAILURE(open(visit.returnId));
    // Read before the page opens, so that it holds the stored records and nothing the page
    // computes.
    const QString before = records(visit.group);
    if (visit.handsOver) {
      EXPECT_NE(before, QStringLiteral("|")) << "the demo stored a record";
    }
    forms::Formular& page = openPage(visit.key);
    const QString typed = field(visit.field).Text;
    // The click, the Tab and the event rounds between them go through the real focus handling, so
    // leaving the field runs as it does for a user.
    page.FeldClicken(QLatin1String(visit.field));
    QApplication::processEvents();
    QTest::keyClick(page.editControl(), Qt::Key_Tab);
    QApplication::processEvents();
    core::Speichern(false, QLatin1String(visit.code), QLatin1String(visit.group), QLatin1String(visit.pages), false, true, true,
                    true);
    // Without this second loading the comparison could be met by values still in memory.
    ASSERT_NO_FATAL_FAILURE(open(visit.returnId));
    EXPECT_EQ(records(visit.group), before);
    openPage(visit.key);
    EXPECT_EQ(field(visit.field).Text, typed);
  }
  EXPECT_TRUE(dialogs().systemBoxes.empty());
  // The streamed text is evaluated only when the expectation fails, so front() is not reached on
  // an empty list.
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

std::string leaveName(const testing::TestParamInfo<LeaveRow>& info) { return info.param.kanton; }

INSTANTIATE_TEST_SUITE_P(EveryBuild, LeaveAndSave, testing::ValuesIn(kLeaveRows), leaveName);

}  // namespace
