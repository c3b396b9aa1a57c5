#include "tools/demodata/DemoSchedules.h"

#include "schedules/Aufstellung.h"
#include "schedules/ScheduleStore.h"

#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "core/Guid.h"

#include <QStringList>

namespace demodata {
namespace {

const QChar kItem(0xA6);

// The content string of the lines, each padded to the schedule's columns.
QString contentOf(const QStringList& lines, int columns) {
  QString content = QString::number(lines.size()) + kItem + kItem;
  for (QString line : lines) {
    const qsizetype tabs = line.count(QLatin1Char('\t'));
    if (tabs < columns - 1) line += QString(columns - 1 - tabs, QLatin1Char('\t'));
    content += line + kItem;
  }
  return content;
}

struct DemoSchedule {
  const char* key;
  int columns;
  QStringList lines;
};

QList<DemoSchedule> demoSchedules() {
  return {
      {"TRLTRAVX000",
       10,
       {QStringLiteral("Ventes\t1000"), QStringLiteral("Loyers\t2000"), QStringLiteral("Intérêts\t3000"),
        QStringLiteral("Divers\t4000"), QStringLiteral("Autres\t12.48")}},
      {"SJVSJAVA092",
       3,
       {QStringLiteral("Provision pour impôts\t8000\t9500"), QStringLiteral("Garanties de réparation\t2500\t2500"),
        QStringLiteral("Litige fournisseur\t\t4000")}},
      {"WJVWJAVN065",
       28,
       {QStringLiteral("100\tNestlé SA nom.\t9800\t\t\t9800\t\t220\t77\t1\tCHF\tCH\tVD\t3886335"),
        QStringLiteral("50\tUBS Group SA\t850\t\t\t900\t50\t25\t8.75\t2\tCHF\tCH\tZH\t24476758"),
        QStringLiteral("20000\tObl. Canton de Genève 1.5 %\t20000\t\t\t20000\t\t300\t105\t3\tCHF\tCH\tGE\t2278870")}},
  };
}

}  // namespace

std::optional<QString> writeDemoSchedules(std::int32_t returnId) {
  platform::Database* db = core::formDataDatabase();
  if (!db) return QStringLiteral("no form-data database for the demo schedules");
  if (auto opened = core::OpenReturnRecordsets(*db, returnId); !opened.ok()) return opened.error().description();
  try {
    for (const DemoSchedule& demo : demoSchedules()) {
      schedules::Aufstellung schedule;
      schedule.key = QLatin1String(demo.key);
      schedule.Inhalt = contentOf(demo.lines, demo.columns);
      schedule.Status = QStringLiteral("1");
      bool unchanged = false;
      schedules::MarkScheduleEdited(schedule, returnId, unchanged);
    }
    // The question of the income schedule, answered yes.
    const auto answered = db->execute(
        QStringLiteral("INSERT INTO \"FRAGEN\" (\"Value\", \"ValueEG\", \"Changed\", \"Kunde_Nr\", \"key\", \"GUI\") "
                       "VALUES (?, ?, ?, ?, ?, ?)"),
        {-1, 0, -1, returnId, QStringLiteral("TRLTRAVD022VD023"), core::NewGUID()});
    if (!answered.ok()) return QStringLiteral("cannot answer the demo question: ") + answered.error().description();
  } catch (const core::Error& error) {
    return QStringLiteral("cannot write the demo schedules: ") + error.description();
  }
  return std::nullopt;
}

}  // namespace demodata
