/*
 * Stores a question's answers in the FRAGEN table. Both public functions look the question up in
 * their own collection and hand it to saveAnswer, which settles the return id, checks the lock and
 * then writes in one transaction. The open return's rows go through the shared cache when it is
 * filled for that return; otherwise SQL inserts or updates the row. Database errors pass through
 * fail, which logs them and throws.
 */
#include "schedules/QuestionAnswers.h"

#include "schedules/ObjectNotSet.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include "core/ActionLog.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "core/Guid.h"

namespace schedules {
namespace {

int storedBool(bool value) { return value ? -1 : 0; }

// Does not return normally: callers rely on the throw to stop before they use a failed result.
void fail(const QString& what, const platform::DbError& error) {
  try {
    core::LogAction(what, QString::number(error.number), error.description());
  } catch (const core::Error&) {
    // The save's failure is reported to the caller even when the log cannot be written.
  }
  throw core::Error(error.number, error.description());
}

void saveAnswer(const core::Frage& question, std::int32_t& returnId) {
  const QString what = QStringLiteral("SaveQuestionAnswer ") + question.key;
  const std::int32_t open = openReturnId();
  // Set before the lock check, so the caller gets the open id back even when nothing is written.
  if (returnId == 0) returnId = open;
  if (refusedForLock(what)) return;
  const std::int32_t id = returnId;
  runInTransaction([&] {
    platform::Database* db = core::formDataDatabase();
    if (!db) throw objectNotSet();
    const core::ColumnValues values{{QStringLiteral("Value"), storedBool(question.Value != 0)},
                                    {QStringLiteral("ValueEG"), storedBool(question.ValueEF != 0)},
                                    {QStringLiteral("Changed"), storedBool(question.Changed)}};
    auto& cache = core::gFragenRs();
    // The filter value is compared too, since a cache still filled for another return must not
    // take this row.
    if (id == open && cache && cache->filterValue().toInt() == open) {
      // Only a new row gets a GUI; an existing one keeps its own.
      const core::ColumnValues added =
          cache->contains(question.key) ? core::ColumnValues{} : core::ColumnValues{{QStringLiteral("GUI"), core::NewGUID()}};
      if (auto written = cache->write(*db, question.key, values, added); !written.ok()) fail(what, written.error());
      return;
    }
    const auto found = db->select(QStringLiteral("SELECT 1 FROM \"FRAGEN\" WHERE \"Kunde_Nr\" = ? AND \"key\" = ?"), {id, question.key});
    if (!found.ok()) fail(what, found.error());
    // Same order as the first three placeholders of both statements below.
    const QVariantList answers{values[0].second, values[1].second, values[2].second};
    const auto written =
        found->rows.empty()
            ? db->execute(QStringLiteral("INSERT INTO \"FRAGEN\" (\"Value\", \"ValueEG\", \"Changed\", \"Kunde_Nr\", \"key\", \"GUI\") "
                                         "VALUES (?, ?, ?, ?, ?, ?)"),
                          answers + QVariantList{id, question.key, core::NewGUID()})
            : db->execute(QStringLiteral("UPDATE \"FRAGEN\" SET \"Value\" = ?, \"ValueEG\" = ?, \"Changed\" = ? "
                                         "WHERE \"Kunde_Nr\" = ? AND \"key\" = ?"),
                          answers + QVariantList{id, question.key});
    if (!written.ok()) fail(what, written.error());
  });
}

}  // namespace

void SaveScheduleQuestionAnswer(const QString& key, std::int32_t& returnId) {
  saveAnswer(scheduleState().gAufFragen.Item(key), returnId);
}

void SaveFigureQuestionAnswer(const QString& key, std::int32_t& returnId) {
  saveAnswer(scheduleState().gZifferFragen.Item(key), returnId);
}

}  // namespace schedules
