// A user who opens every page of the forms menu one after the other and changes nothing: in
// every build, the demo return's stored pages, states, hand-over records, schedules and
// questions are the same afterwards, byte for byte. The one write opening a page makes is
// the consumed mark of a sheet whose shared list was edited: its content is shown, the mark
// cleared.
#include "tests/canton/Builds.h"
#include "tests/canton/GrDemoFixture.h"

#include "core/DbState.h"
#include "shell/MenuModel.h"

#include <ostream>

namespace {

using canton_testing::BuildRow;

class BrowsingStoresNothing : public canton_tests::GrDemoFixture, public testing::WithParamInterface<BuildRow> {
 protected:
  // Every stored row of the return in the form-data database, as text.
  static QStringList storedRows(std::int32_t id) {
    QStringList rows;
    auto& db = core::gProjDB();
    if (!db) return rows;
    const QString byPage = QStringLiteral("SELECT * FROM %1 WHERE Kunde_Nr IN ('A%2', 'B%2', 'C%2', 'D%2')");
    const QString byReturn = QStringLiteral("SELECT * FROM %1 WHERE KUNDE_NR = %2");
    for (const auto& [table, sql] : {std::pair{"FORMULARE", byPage}, std::pair{"ZUSTAND", byPage},
                                     std::pair{"UEBERGABE", byPage}, std::pair{"AUFSTELLUNG", byReturn},
                                     std::pair{"FRAGEN", byReturn}, std::pair{"ASSISTENT", byReturn}}) {
      auto result = db->select(sql.arg(QLatin1String(table)).arg(id));
      EXPECT_TRUE(result.ok()) << table;
      if (!result.ok()) continue;
      for (const auto& row : result->rows) {
        QStringList cells;
        for (const QVariant& cell : row) cells << (cell.isNull() ? QStringLiteral("NULL") : cell.toString());
        rows << QLatin1String(table) + QLatin1Char(':') + cells.join(QLatin1Char('|'));
      }
    }
    rows.sort();
    return rows;
  }

  // The schedule rows marked as edited before ("Changed" set) compare without the mark.
  static void consumedMarksAside(QStringList& before, QStringList& after) {
    static const QString kSchedule = QStringLiteral("AUFSTELLUNG:");
    QStringList marked;
    for (const QString& row : before) {
      const QStringList cells = row.mid(kSchedule.size()).split(QLatin1Char('|'));
      if (row.startsWith(kSchedule) && cells.size() > 4 && cells.at(4) == QLatin1String("-1")) marked << cells.at(1);
    }
    const auto aside = [&](QStringList& rows) {
      for (QString& row : rows) {
        if (!row.startsWith(kSchedule)) continue;
        QStringList cells = row.mid(kSchedule.size()).split(QLatin1Char('|'));
        if (cells.size() <= 4 || !marked.contains(cells.at(1))) continue;
        cells[4] = QStringLiteral("*");
        row = kSchedule + cells.join(QLatin1Char('|'));
      }
    };
    aside(before);
    aside(after);
  }

  // The pages the forms menu offers, in menu order.
  static QStringList menuPages() {
    QStringList keys;
    for (const core::Menu& entry : core::gProjekt().menus())
      if (entry.Group == shell::kGroupForms && core::gTaxForms().Item(entry.key) && !keys.contains(entry.key)) keys << entry.key;
    return keys;
  }
};

TEST_P(BrowsingStoresNothing, OpeningAndLeavingEveryPageOfTheFormsMenuStoresNothing) {
  const BuildRow& build = GetParam();
  core::setCantonLayer(build.layer());
  ASSERT_EQ(startBuild(build.identity()), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(build.demoReturn, true));
  // The first page makes this build take the return's type, menus and catalogue.
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  shell::CloseMainForm(false);
  QStringList before = storedRows(build.demoReturn);
  ASSERT_FALSE(before.isEmpty());

  const QStringList pages = menuPages();
  ASSERT_GT(pages.size(), 3);
  for (const QString& key : pages) {
    SCOPED_TRACE(key.toStdString());
    shell::RunFormMenus(key);
    QApplication::processEvents();
  }
  shell::CloseMainForm(false);
  dialogs().msgBoxes.clear();

  QStringList after = storedRows(build.demoReturn);
  consumedMarksAside(before, after);
  QStringList added;
  QStringList removed;
  for (const QString& row : after)
    if (!before.contains(row)) added << row;
  for (const QString& row : before)
    if (!after.contains(row)) removed << row;
  EXPECT_TRUE(added.isEmpty() && removed.isEmpty())
      << pages.size() << " pages; written:\n"
      << added.join(QLatin1Char('\n')).left(4000).toStdString() << "\nin place of:\n"
      << removed.join(QLatin1Char('\n')).left(4000).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, BrowsingStoresNothing, testing::ValuesIn(canton_testing::kBuilds),
                         canton_testing::buildName);

}  // namespace
