/*
 * Drives the line commands of a page table through Grids::CopyLine, where 8 copies the line of the
 * current field, 9 pastes over it, 10 deletes it and 11 inserts an empty line in its place. SetUp
 * fills a table of three lines in the global value store and installs recording doubles for the
 * canton layer and the page schedules. A test calls focus() before CopyLine, because the line is
 * found from the current field, and then compares the stored values, the changed flag and the
 * recorded calls.
 */
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"
#include "forms/PageSchedules.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

namespace {

// Records the recalculations and gives each page of the form a table of a known line count.
class LineCanton final : public core::CantonLayer {
 public:
  QStringList calls;
  std::map<QString, std::int16_t> linesOfPage;
  void KantonKalk(bool, bool refresh, bool&, const QString& formCode) override {
    calls << QStringLiteral("KantonKalk(%1,%2)").arg(refresh).arg(formCode);
  }
  void MakeGrids(const QString& pageCode) override {
    calls << QStringLiteral("MakeGrids(%1)").arg(pageCode);
    // Replaces the global page grids, so asking for the line count of another page overwrites the
    // table in use. The schedule test checks that CopyLine puts that table back.
    forms::pageGrids() = forms::Grids{};
    forms::pageGrids().NoOfLines = linesOfPage[pageCode];
  }
};

class ScheduleDouble final : public forms::PageSchedules {
 public:
  // An unknown key gives nullopt from both lookups, not an empty text.
  std::map<QString, std::pair<QString, QString>> schedules;  // key: data, type
  QStringList calls;
  std::optional<QString> Data(const QString& key) override {
    if (auto it = schedules.find(key); it != schedules.end()) return it->second.first;
    return std::nullopt;
  }
  std::optional<QString> AufstellungTyp(const QString& key) override {
    if (auto it = schedules.find(key); it != schedules.end()) return it->second.second;
    return std::nullopt;
  }
  void DeleteScheduleEntry(const QString& key, std::int32_t entry) override {
    calls << QStringLiteral("Delete(%1,%2)").arg(key).arg(entry);
  }
  void InsertScheduleEntry(const QString& key, std::int32_t after) override {
    calls << QStringLiteral("Insert(%1,%2)").arg(key).arg(after);
  }
  void OpenSchedule(const QString& key, bool&, bool&, bool&) override { calls << QStringLiteral("Open(%1)").arg(key); }
};

}  // namespace

class TableLines : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    auto layer = std::make_unique<LineCanton>();
    // Borrowed pointer, taken before the layer is moved away; it is good while this layer stays
    // installed.
    canton = layer.get();
    previousLayer = core::setCantonLayer(std::move(layer));
    auto doubles = std::make_unique<ScheduleDouble>();
    schedules = doubles.get();
    previousSchedules = forms::setPageSchedules(std::move(doubles));
    core::gTaxForm() = core::TaxForm{};
    core::gTaxForm().Name = QStringLiteral("B3");
    core::gTaxForm().page = QStringLiteral("A");
    core::resetValueStore();
    forms::lineClipboard() = forms::LineClipboard{};
    // Three lines, four text values (10..21) and five numeric values (20..34) each.
    grids = forms::Grids{};
    grids.NoOfLines = 3;
    grids.VAsFirst = 10;
    grids.VAsLast = 21;
    grids.VNsFirst = 20;
    grids.VNsLast = 34;
    for (int line = 0; line < 3; ++line) {
      for (int i = 0; i < 4; ++i) core::VA()(0, 10 + line * 4 + i) = QStringLiteral("t%1%2").arg(line).arg(i);
      for (int i = 0; i < 5; ++i) core::VN()(0, 20 + line * 5 + i) = QString::number(line * 10 + i);
    }
  }
  void TearDown() override {
    // The current field points at the fixture's own member, so the global pointer is cleared
    // before the fixture goes away.
    forms::setCurrentField(nullptr);
    forms::setPageSchedules(std::move(previousSchedules));
    core::setCantonLayer(std::move(previousLayer));
    forms::pageGrids() = forms::Grids{};
    CoreFixture::TearDown();
  }
  void focus(const char* kind, std::int16_t index) {
    field.Name = QLatin1String(kind);
    field.Index = index;
    forms::setCurrentField(&field);
  }
  // Reads the line from page 0 as nine values, the four texts first, in the same order as filled()
  // and empty().
  QStringList line(int n) const {
    QStringList values;
    for (int i = 0; i < 4; ++i) values << core::VA()(0, 10 + n * 4 + i);
    for (int i = 0; i < 5; ++i) values << core::VN()(0, 20 + n * 5 + i);
    return values;
  }
  static QStringList filled(int n) {
    QStringList values;
    for (int i = 0; i < 4; ++i) values << QStringLiteral("t%1%2").arg(n).arg(i);
    for (int i = 0; i < 5; ++i) values << QString::number(n * 10 + i);
    return values;
  }
  // A null QString equals an empty one, so this matches cleared cells and cells that were never
  // written.
  static QStringList empty() { return QStringList(9, QString()); }

  forms::Grids grids;
  forms::Eingaben field;
  LineCanton* canton = nullptr;
  ScheduleDouble* schedules = nullptr;
  std::unique_ptr<core::CantonLayer> previousLayer;
  std::unique_ptr<forms::PageSchedules> previousSchedules;
};

TEST_F(TableLines, PerLineCountsAndTheLineOfTheField) {
  struct Case {
    const char* kind;
    std::int16_t index;
    std::int16_t lines;
    std::int16_t expected;
  };
  // Within a run the line is the offset divided by the values per line: (17 - 10) / 4 = 1 and (34
  // - 20) / 5 = 2. A table without lines, or a kind without a run, gives the field's index back
  // unchanged, as with 27 and 5.
  for (const Case c : {Case{"VA", 10, 3, 0}, Case{"VA", 17, 3, 1}, Case{"VN", 34, 3, 2}, Case{"VN", 27, 0, 27},
                       Case{"VR", 5, 3, 5}}) {
    forms::Grids g = grids;
    g.NoOfLines = c.lines;
    focus(c.kind, c.index);
    EXPECT_EQ(g.FindLineNr(), c.expected) << c.kind << c.index;
  }
  // The counts come from the length of the runs: 12 texts over 3 lines make 4, and 15 numbers make
  // 5. A run that is not set counts 0.
  grids.PerLinesFind();
  EXPECT_EQ(grids.VAsPerLine, 4);
  EXPECT_EQ(grids.VNsPerLine, 5);
  EXPECT_EQ(grids.VDsPerLine, 0);
  EXPECT_EQ(grids.ArtsPerLine, 0);

  // A field in the kind run finds its line there, not in the text run.
  forms::Grids kinds = grids;
  // Six values over three lines are two per line, so index 103 lies on line (103 - 100) / 2 = 1.
  // It is outside the text run 10..21.
  kinds.ArtsFirst = 100;
  kinds.ArtsLast = 105;
  focus("VA", 103);
  EXPECT_EQ(kinds.FindLineNr(), 1);
}

TEST_F(TableLines, CopyAndPasteMoveOneLineOfTextAndNumbers) {
  // The table has no run for these cells, so a paste must leave them as they are.
  core::VD()(0, 10) = QStringLiteral("hidden");
  focus("VN", 21);
  grids.CopyLine(8);
  EXPECT_FALSE(core::valueStore().gPageChanged);
  EXPECT_TRUE(canton->calls.isEmpty());
  focus("VA", 19);
  grids.CopyLine(9);
  EXPECT_EQ(line(2), filled(0));
  EXPECT_EQ(line(1), filled(1));
  EXPECT_EQ(core::VD()(0, 10), QStringLiteral("hidden"));
  EXPECT_TRUE(core::valueStore().gPageChanged);
  EXPECT_EQ(canton->calls, QStringList{QStringLiteral("KantonKalk(1,)")});
}

TEST_F(TableLines, PasteIntoATableOfAnotherLayoutWritesNothing) {
  forms::Grids six = grids;
  // 20..37 holds 18 numbers, so the copied line has six where the target line has five. The paste
  // writes no value and starts no recalculation, yet the changed flag is expected to be set.
  six.VNsLast = 37;  // six numeric values per line
  focus("VA", 10);
  six.CopyLine(8);
  grids.CopyLine(9);
  EXPECT_EQ(line(0), filled(0));
  EXPECT_EQ(line(1), filled(1));
  EXPECT_TRUE(core::valueStore().gPageChanged);
  EXPECT_TRUE(canton->calls.isEmpty());
}

TEST_F(TableLines, AFieldOutsideTheTableChangesNothing) {
  focus("VA", 40);
  grids.CopyLine(10);
  // 20 lies inside both runs by number, but the field's kind has no run in this table, so nothing
  // may be deleted.
  focus("VR", 20);
  grids.CopyLine(10);
  EXPECT_EQ(line(0), filled(0));
  EXPECT_FALSE(core::valueStore().gPageChanged);
}

TEST_F(TableLines, DeleteMovesTheLinesBelowUp) {
  focus("VA", 11);
  grids.CopyLine(10);
  EXPECT_EQ(line(0), filled(1));
  EXPECT_EQ(line(1), filled(2));
  EXPECT_EQ(line(2), empty());
  EXPECT_TRUE(core::valueStore().gPageChanged);

  // Refills the table and installs new doubles for a second round. Index 33 is on the last line,
  // which has nothing below it to move up and is just emptied.
  SetUp();
  focus("VN", 33);
  grids.CopyLine(10);
  EXPECT_EQ(line(0), filled(0));
  EXPECT_EQ(line(1), filled(1));
  EXPECT_EQ(line(2), empty());
}

TEST_F(TableLines, InsertAsksOnlyWhenTheLastLineHoldsValues) {
  for (int i = 0; i < 4; ++i) core::VA()(0, 18 + i).clear();
  // A blank counts as no value, so the last line can be pushed out without a question.
  for (int i = 0; i < 5; ++i) core::VN()(0, 30 + i) = QStringLiteral(" ");
  focus("VA", 10);
  // The focused field sits on the line that becomes empty, so its own value and text must be
  // cleared along with the stored cells.
  field.setValue(QStringLiteral("t00"));
  grids.CopyLine(11);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(line(0), empty());
  EXPECT_EQ(line(1), filled(0));
  EXPECT_EQ(line(2), filled(1));
  EXPECT_TRUE(field.Value().isEmpty());
  EXPECT_TRUE(field.Text.isEmpty());

  SetUp();
  focus("VN", 25);
  dialogs().msgBoxAnswers = {7};
  grids.CopyLine(11);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].style, 292);
  EXPECT_EQ(dialogs().msgBoxes[0].text,
            QStringLiteral("Durch einfügen der neuen Zeile werden die  erfassten Eingaben auf der letzten Zeile gelöscht, "
                           "trotzdem weiter?"));
  EXPECT_EQ(line(1), filled(1));
  EXPECT_EQ(line(2), filled(2));
  EXPECT_TRUE(core::valueStore().gPageChanged);

  dialogs().msgBoxAnswers = {6};
  grids.CopyLine(11);
  EXPECT_EQ(line(0), filled(0));
  EXPECT_EQ(line(1), empty());
  EXPECT_EQ(line(2), filled(1));
}

TEST_F(TableLines, ATableMirroringASchedulePassesDeleteAndInsertToIt) {
  core::gTaxForm().Name = QStringLiteral("SJ");
  core::gTaxForm().page = QStringLiteral("B");
  canton->linesOfPage = {{QStringLiteral("SJA"), 7}, {QStringLiteral("SJB"), 3}};
  const QString sep = QStringLiteral("\u00A6");
  // Passed over: an "X" at character 8, a type starting "L", a layout not naming the table.
  core::gTaxForm().Aufstellungen = QStringLiteral("SJSSJAXX001SJSSJAAL002SJSSJAAN003SJSSJAAN004");
  schedules->schedules = {
      {QStringLiteral("SJSSJAXX001"), {QStringLiteral("N034") + sep, QStringLiteral("F")}},
      {QStringLiteral("SJSSJAAL002"), {QStringLiteral("N034") + sep, QStringLiteral("L")}},
      {QStringLiteral("SJSSJAAN003"), {QStringLiteral("N099") + sep, QStringLiteral("F")}},
      {QStringLiteral("SJSSJAAN004"), {QStringLiteral("A021_1") + sep, QStringLiteral("F") + sep + sep + QStringLiteral("1")}},
  };
  // CopyLine runs on the global grids themselves, which MakeGrids replaces on the way; the checks
  // on VNsLast and NoOfLines show that the table is restored.
  forms::pageGrids() = grids;
  focus("VN", 26);  // line 1
  forms::pageGrids().CopyLine(10);
  // The schedule counts its entries from 1 across the pages: 7 lines on page A, then line index 1
  // on page B, gives 7 + 1 + 1 = 9. The page's own values are left alone.
  EXPECT_EQ(schedules->calls, QStringList{QStringLiteral("Delete(SJSSJAAN004,9)")});
  EXPECT_EQ(line(1), filled(1));
  EXPECT_EQ(forms::pageGrids().VNsLast, 34);
  EXPECT_EQ(forms::pageGrids().NoOfLines, 3);

  // Insert looks for the schedule only when the last line of the page holds a value.
  schedules->calls.clear();
  // The first index is the page, 1 for page B; SetUp filled page 0, so this is the one value on
  // the last line here. The insert is passed on as "after entry 8", which makes the new entry
  // number 9.
  core::VA()(1, 21) = QStringLiteral("x");
  forms::pageGrids().CopyLine(11);
  EXPECT_EQ(schedules->calls, QStringList{QStringLiteral("Insert(SJSSJAAN004,8)")});
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  // Without the "1" in the last part of the type, the schedule is opened right after the insert.
  schedules->schedules[QStringLiteral("SJSSJAAN004")].second = QStringLiteral("F");
  schedules->calls.clear();
  forms::pageGrids().CopyLine(11);
  EXPECT_EQ(schedules->calls, (QStringList{QStringLiteral("Insert(SJSSJAAN004,8)"), QStringLiteral("Open(SJSSJAAN004)")}));
}
