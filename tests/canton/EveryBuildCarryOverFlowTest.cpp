// The carry-over of each build's previous-year demo return at the first start, as a user
// answers it: the window ticks the build's forms, the new return has the type of this year,
// its pages hold what the build's rules carry (loss tables moved on by a year, closing values
// opening this year's sheets, texts kept, last year's place and date left behind), its
// schedules keep their lines, the takeover leaves one mark, today's, and reports its success,
// and the new return opens with what was carried. One row per build.
#include "tests/canton/CarryOverFixture.h"
#include "tests/canton/CarryOverRows.h"

#include "core/Scrambler.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "forms/Formular.h"
#include "platform/Clock.h"
#include "shell/SwitchProgram.h"
#include "tests/support/TestFiles.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using canton_testing::carry_over::Cell;
using canton_testing::carry_over::CarryRow;
using canton_testing::carry_over::Schedule;
using canton_testing::carry_over::StoredPage;
using testing_support::must;

class CarryOverFlow : public canton_tests::CarryOverFixture, public testing::WithParamInterface<CarryRow> {
 protected:
  CarryOverFlow() : CarryOverFixture(GetParam().kanton) {}

  // The new return's stored page as its row holds it; none when it is not stored.
  std::optional<QString> stored(qint64 id, const char* group, const char* letter) {
    const auto found = must(formData().select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                              {QLatin1String(letter) + QString::number(id), QLatin1String(group)}));
    if (found.rows.empty()) return std::nullopt;
    return core::fnEnDeCr(found.rows.front().at(0));
  }

  void expectPage(qint64 id, const StoredPage& page) {
    SCOPED_TRACE(std::string(page.group) + " " + page.letter);
    const std::optional<QString> value = stored(id, page.group, page.letter);
    ASSERT_TRUE(value) << "not stored";
    core::resetValueStore();
    core::ValueArrays arrays = core::valueStore().pages;
    core::Parse(*value, core::valueStore().gFieldSep, static_cast<std::int16_t>(page.row), page.counts, arrays);
    const int row = page.row - 1;
    for (const Cell& cell : page.cells) {
      const QString& shown = cell.kind == 'N' ? arrays.VN(row, cell.index) : cell.kind == 'D' ? arrays.VD(row, cell.index) : arrays.VA(row, cell.index);
      EXPECT_EQ(shown, QString::fromUtf8(cell.value)) << cell.kind << cell.index << ' ' << (cell.why ? cell.why : "");
    }
  }

  // The new return's schedule as stored, its rows each a TAB-separated text.
  QString scheduleText(qint64 id, const char* key) {
    const auto rows = must(formData().select(QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = ?"),
                                             {id, QLatin1String(key)}));
    if (rows.rows.empty() || rows.rows.front().at(0).isNull()) return {};
    return core::fnEnDeCr(rows.rows.front().at(0).toString());
  }

  void expectSchedule(qint64 id, const Schedule& schedule) {
    SCOPED_TRACE(schedule.key);
    const QString text = scheduleText(id, schedule.key);
    if (!schedule.rows.empty()) {
      QStringList rows = text.split(QChar(0xA6)).mid(2);
      if (!rows.isEmpty() && rows.last().isEmpty()) rows.removeLast();
      QStringList expected;
      for (const char* row : schedule.rows) expected << QString::fromUtf8(row);
      EXPECT_EQ(rows, expected);
    }
    for (const char* held : schedule.holds) EXPECT_TRUE(text.contains(QString::fromUtf8(held))) << held << ' ' << text.toStdString();
    for (const char* lacking : schedule.lacks) EXPECT_FALSE(text.contains(QString::fromUtf8(lacking))) << lacking << ' ' << text.toStdString();
  }

  // The takeover table's dates, oldest first.
  QStringList marks() {
    QStringList dates;
    for (const auto& row : must(formData().select(QStringLiteral("SELECT Datum FROM UEBERNAHME ORDER BY rowid"))).rows)
      dates << row.at(0).toString().trimmed();
    return dates;
  }
};

TEST_P(CarryOverFlow, TheBuildsRulesCarryLastYearsReturn) {
  const CarryRow& row = GetParam();
  const canton_tests::CarriedReturn carried = carryAtFirstStart([&row](transfer::frmDatenUebernahme& window) {
    if (!row.windowPicture) return;
    window.resize(900, 600);
    testing_support::saveScreenshot(window, QLatin1String(row.windowPicture));
  });
  ASSERT_NE(carried.id, 0);
  const qint64 id = carried.id;
  if (row.type) {
    EXPECT_EQ(carried.type, row.type);
  }
  for (const char* group : row.forms) EXPECT_TRUE(carried.forms.contains(QLatin1String(group))) << group;
  for (const char* group : row.notForms) EXPECT_FALSE(carried.forms.contains(QLatin1String(group))) << group;
  const QString done = core::GetSprachText(QStringLiteral("Aktualisierung erfolgreich abgeschlossen."));
  EXPECT_TRUE(std::any_of(dialogs().msgBoxes.begin(), dialogs().msgBoxes.end(), [&](const auto& box) { return box.text == done; }));

  for (const StoredPage& page : row.pages) expectPage(id, page);
  for (const auto& page : row.notStored) EXPECT_FALSE(stored(id, page.at(0), page.at(1))) << page.at(0) << ' ' << page.at(1);
  for (const Schedule& schedule : row.schedules) expectSchedule(id, schedule);

  // One mark for the one takeover, dated today.
  EXPECT_EQ(marks(), QStringList{platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"))});

  if (row.reopenPage) {
    ASSERT_TRUE(clients::KundeInit(static_cast<std::int32_t>(id), true));
    openPage(row.reopenPage);
    EXPECT_EQ(core::valueStore().pages.VN(0, row.reopened.index), QString::fromUtf8(row.reopened.value));
  }

  // The new return's pages, for the developer to look at.
  if (row.pictures.empty() || qEnvironmentVariable("FISKARO_SCREENSHOTS").isEmpty()) return;
  ASSERT_TRUE(clients::KundeInit(static_cast<std::int32_t>(id), true));
  if (row.switchProgram) {
    QString key;
    ASSERT_TRUE(shell::SwitchProgram(false, true, key, false));
  }
  for (const auto& picture : row.pictures) {
    forms::Formular& page = openPage(picture.page);
    page.resize(1000, 1500);
    QApplication::processEvents();
    testing_support::saveScreenshot(page, QLatin1String(picture.name));
  }
}

std::string carryName(const testing::TestParamInfo<CarryRow>& info) { return info.param.kanton; }

INSTANTIATE_TEST_SUITE_P(EveryBuild, CarryOverFlow, testing::ValuesIn(canton_testing::carry_over::kCarried), carryName);

}  // namespace
