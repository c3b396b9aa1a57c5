// A user who opens every page of the forms menu one after the other and changes nothing: in
// the Graubünden, Solothurn, Lucerne and Liechtenstein builds, the demo return's stored pages,
// states, hand-over records, schedules and questions are the same afterwards, byte for byte.
#include "tests/canton/GrDemoFixture.h"

#include "canton/fl/FlCantonLayer.h"
#include "canton/lu/LuCantonLayer.h"
#include "canton/so/SoCantonLayer.h"
#include "core/DbState.h"
#include "shell/MenuModel.h"
#include "tools/demodata/DemoLiechtensteinReturn.h"
#include "tools/demodata/DemoLucerneReturn.h"
#include "tools/demodata/DemoSolothurnReturn.h"

#include <functional>
#include <ostream>

namespace {

struct Build {
  const char* name;
  std::function<std::unique_ptr<core::CantonLayer>()> layer;
  std::function<canton::BuildIdentity()> identity;
  std::int32_t returnId;
};

void PrintTo(const Build& build, std::ostream* out) { *out << build.name; }

const Build kBuilds[] = {
    {"GR", [] { return std::make_unique<canton::gr::GrCantonLayer>(); }, canton::gr::grisonsIdentity, demodata::kAlpinaReturn},
    {"SO", [] { return std::make_unique<canton::so::SoCantonLayer>(); }, canton::so::solothurnIdentity, demodata::kAarefeldReturn},
    {"LU", [] { return std::make_unique<canton::lu::LuCantonLayer>(); }, canton::lu::luzernIdentity, demodata::kReusstalReturn},
    {"FL", [] { return std::make_unique<canton::fl::FlCantonLayer>(); }, canton::fl::liechtensteinIdentity,
     demodata::kRheinbogenReturn},
};

class BrowsingStoresNothing : public canton_tests::GrDemoFixture, public testing::WithParamInterface<Build> {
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

  // The pages the forms menu offers, in menu order.
  static QStringList menuPages() {
    QStringList keys;
    for (const core::Menu& entry : core::gProjekt().menus())
      if (entry.Group == shell::kGroupForms && core::gTaxForms().Item(entry.key) && !keys.contains(entry.key)) keys << entry.key;
    return keys;
  }
};

TEST_P(BrowsingStoresNothing, OpeningAndLeavingEveryPageOfTheFormsMenuStoresNothing) {
  const Build& build = GetParam();
  core::setCantonLayer(build.layer());
  ASSERT_EQ(startBuild(build.identity()), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(build.returnId, true));
  // The first page makes this build take the return's type, menus and catalogue.
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  shell::CloseMainForm(false);
  const QStringList before = storedRows(build.returnId);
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

  const QStringList after = storedRows(build.returnId);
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

INSTANTIATE_TEST_SUITE_P(EveryBuild, BrowsingStoresNothing, testing::ValuesIn(kBuilds),
                         [](const testing::TestParamInfo<Build>& info) { return std::string(info.param.name); });

}  // namespace
