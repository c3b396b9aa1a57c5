/*
 * Reads amounts out of a schedule grid, marks its cells as computed or typed, and looks up the
 * answers to schedule questions. A cell's state is held twice, as its background colour and as its
 * cell data ("E" for computed, empty for typed), so both marks have to change together.
 */
#include "canton/common/ScheduleGridCells.h"

#include "core/Error.h"
#include "schedules/ScheduleState.h"

namespace canton {
namespace {

constexpr std::uint32_t kComputed = 14737632;  // E0E0E0
constexpr std::uint32_t kTyped = 16777215;

}  // namespace

core::Currency gridValue(const core::ScheduleGridAccess& grid, int row, int col) {
  const double number = grid.ValueMatrix(row, col);
  return number == 0 ? core::Currency() : core::Currency::fromDouble(number);
}

void markComputed(core::ScheduleGridAccess& grid, int row, int col, const QString& text) {
  grid.setTextMatrix(row, col, text);
  grid.setCellBackColor(row, col, kComputed);
  grid.setCellData(row, col, QStringLiteral("E"));
}

void markTyped(core::ScheduleGridAccess& grid, int row, int col) {
  grid.setCellBackColor(row, col, kTyped);
  grid.setCellData(row, col, QString());
}

bool scheduleQuestionYes(const QString& key) {
  const core::Fragen& questions = schedules::scheduleState().gAufFragen;
  if (!questions.Contains(key))
    throw core::Error(core::errc::kInvalidArgument, QStringLiteral("Invalid procedure call or argument: ") + key);
  // Yes is stored as -1; a value of 1 would read as no.
  return questions.Item(key).Value == -1;
}

}  // namespace canton
