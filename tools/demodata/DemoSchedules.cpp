#include "tools/demodata/DemoSchedules.h"

#include "schedules/Aufstellung.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include "canton/ge/GeCantonLayer.h"
#include "core/Scrambler.h"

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

std::vector<DemoSchedule> demoSchedules() {
  return {
      {"TRLTRAVX000",
       10,
       {QStringLiteral("Ventes\t1000"), QStringLiteral("Loyers\t2000"), QStringLiteral("Intérêts\t3000"),
        QStringLiteral("Divers\t4000"), QStringLiteral("Autres\t12.48")}},
      {"SJVSJAVA092",
       3,
       {QStringLiteral("Provision pour impôts\t8000\t9500"), QStringLiteral("Garanties de réparation\t2500\t2500"),
        QStringLiteral("Litige fournisseur\t\t4000")}},
      {"WJVWJAVA002", 8, {QStringLiteral("Fonds Démoval Obligations\t\t\t5000\t4000\t\t\t100")}},
      // The first Swiss security is a participation (its check box ticked). In both lists each security's amount stands in cell 5 and cell 6 stays empty, so that
      // the difference (cell 5 less cell 6) that the check compares is not negative.
      {"WJVWJAVN065",
       28,
       {QStringLiteral("100\tNestlé SA nom.\t9800\t\t9800\t\t\t220\t77\t1\tCHF\tCH\tVD\t3886335\t\tü"),
        QStringLiteral("50\tUBS Group SA\t850\t\t900\t\t50\t25\t8.75\t2\tCHF\tCH\tZH\t24476758"),
        QStringLiteral("20000\tObl. Canton de Genève 1.5 %\t20000\t\t20000\t\t\t300\t105\t3\tCHF\tCH\tGE\t2278870"),
        QStringLiteral("10\tRoche Holding bons\t2500\t\t2600\t\t100\t80\t\t4\tCHF\tCH\tBS\t1203204"),
        QStringLiteral("200\tSwiss Re SA\t16000\t\t17000\t\t1000\t1080\t\t5\tCHF\tCH\tZH\t12688156"),
        QStringLiteral("5000\tObl. Ville de Lausanne 1 %\t5000\t\t5000\t\t\t50\t\t6\tCHF\tCH\tVD\t1900488")}},
      {"WJVWJAVN105",
       10,
       {QStringLiteral("30\tBASF SE\t4200\t\t4500\t\t\t150\t\t1000"),
        QStringLiteral("15\tSiemens AG\t2100\t\t2300\t\t\t90\t\t1001")}},
      // Two properties of the real-estate list, the first one let.
      {"H00HHAVX000",
       12,
       {QStringLiteral("1\tGenève\tRue du Rhône 12\t4521\tCommercial\t2400000\tü\t96000\t18000\t6000\t\t72000"),
        QStringLiteral("2\tCarouge\tRue Ancienne 5\t1877\tHabitation\t850000\t\t\t2500\t1500\t\t")}},
      // EAL's factors of the first block as its page holds them: the turnover by its shares,
      // and the net profit shared by the days of attachment (Geneva nine months, Vaud three).
      // The first cell is the line's number as the allocation counts it, from 0.
      {"EALEAAVA074",
       24,
       {QStringLiteral("0\tAL\tChiffre d'affaires\t3118800\t2339100\t779700"),
        QStringLiteral("1\tAS\tBénéfice net\t360000\t270000\t90000")}},
  };
}

}  // namespace

void storeDemoSchedule(const char* key, int columns, const QStringList& lines, std::int32_t returnId,
                       core::CantonLayer& layer) {
  schedules::Aufstellungen& definitions = schedules::scheduleState().gAufstellungen;
  const QString name = QLatin1String(key);
  schedules::Aufstellung& schedule = definitions.Item(name) ? *definitions.Item(name) : definitions.Add(name);
  schedule.Inhalt = contentOf(lines, columns);
  schedule.Status = QStringLiteral("1");
  bool unchanged = false;
  schedules::MarkScheduleEdited(schedule, returnId, unchanged);
  // The pages that the schedule fills get its state, as its save in the build gives them.
  layer.AufstellungSeitenZustand(name, core::fnEnDeCr(schedule.Zustand), returnId);
}

void storeDemoSchedules(platform::Database& db, const std::vector<DemoSchedule>& schedules,
                        const QStringList& answeredYes, std::int32_t returnId, core::CantonLayer& layer) {
  for (const DemoSchedule& demo : schedules) storeDemoSchedule(demo.key, demo.columns, demo.lines, returnId, layer);
  for (const QString& key : answeredYes) {
    const auto answered = db.execute(
        QStringLiteral("INSERT INTO \"FRAGEN\" (\"Value\", \"ValueEG\", \"Changed\", \"Kunde_Nr\", \"key\", \"GUI\") "
                       "VALUES (?, ?, ?, ?, ?, ?)"),
        {-1, 0, -1, returnId, key, core::NewGUID()});
    if (!answered.ok())
      throw core::Error(core::errc::kInvalidArgument,
                        QStringLiteral("cannot answer the demo question %1: %2").arg(key, answered.error().description()));
  }
}

std::optional<QString> writeDemoSchedules(std::int32_t returnId) {
  platform::Database* db = core::formDataDatabase();
  if (!db) return QStringLiteral("no form-data database for the demo schedules");
  if (auto opened = core::OpenReturnRecordsets(*db, returnId); !opened.ok()) return opened.error().description();
  try {
    canton::ge::GeCantonLayer geneva;
    // The question of the income schedule answered yes.
    storeDemoSchedules(*db, demoSchedules(), {QStringLiteral("TRLTRAVD029VD030")}, returnId, geneva);
    schedules::resetScheduleState();
  } catch (const core::Error& error) {
    return QStringLiteral("cannot write the demo schedules: ") + error.description();
  }
  return std::nullopt;
}

}  // namespace demodata
