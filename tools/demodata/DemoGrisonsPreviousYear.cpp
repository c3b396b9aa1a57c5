#include "tools/demodata/DemoGrisonsPreviousYear.h"

#include "canton/gr/GrCantonLayer.h"
#include "platform/Database.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsReturn.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/FormSeeds.h"

#include <QStringList>

namespace demodata {
namespace {

// The Graubünden return type of companies of 2013.
constexpr int kGrisonsCompanies2013 = 61;

}  // namespace

std::optional<QString> writeGrDemoPreviousReturn(const QString& dataFolder) {
  auto opened = platform::Database::open(dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName));
  if (!opened.ok()) return opened.error().description();
  platform::Database db = std::move(opened).value();
  auto failed = [](const auto& result) -> std::optional<QString> {
    if (result.ok()) return std::nullopt;
    return QStringLiteral("cannot write last year's Graubünden return: ") + result.error().description();
  };
  if (auto f = failed(db.execute(QStringLiteral("INSERT INTO SteTyp (SteTypID, JahrID, KantonID, SpracheID, StPflTypID, "
                                                "SteTypName, InterneBez) VALUES (?, 13, 10, 1, 14, ?, ?)"),
                                 {kGrisonsCompanies2013, QStringLiteral("Kapitalgesellschaften und Genossenschaften 2013"),
                                  QStringLiteral("2013-GR---J-K")})))
    return f;
  // The row of this year's return, as the year before had it.
  const auto def = db.tableDef(QStringLiteral("A_SteuerPflV"));
  if (auto f = failed(def)) return f;
  QStringList copied;
  for (const platform::ColumnDef& column : def.value().columns) {
    const QString name = column.name;
    if (name.compare(QLatin1String("SteuerPfVlID"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("SteTypID"), Qt::CaseInsensitive) == 0 || name.compare(QLatin1String("GUI"), Qt::CaseInsensitive) == 0)
      continue;
    copied << QLatin1Char('"') + name + QLatin1Char('"');
  }
  const QString columns = copied.join(QStringLiteral(", "));
  return failed(db.execute(QStringLiteral("INSERT INTO A_SteuerPflV (SteuerPfVlID, SteTypID, %1) SELECT ?, ?, %1 "
                                          "FROM A_SteuerPflV WHERE SteuerPfVlID = ?")
                               .arg(columns),
                           {kAlpinaPreviousReturn, kGrisonsCompanies2013, kAlpinaReturn}));
}

std::optional<QString> writeGrDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-gr-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("GR"), kAlpinaPreviousReturn,
                                 [] { return std::make_unique<canton::gr::GrCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database&) {
    return writePageStates(kAlpinaPreviousReturn, {"GHS", "ABCD", "E "});
  }, QStringLiteral("GR14J.MDB"));
}

}  // namespace demodata
