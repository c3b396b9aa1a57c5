/*
 * Keeps one program-wide schedule object, which does nothing until setPageSchedules swaps in
 * another. Callers reach it through pageSchedules(), and OpenScheduleLink uses it to turn a link
 * into a guided-input step or a schedule window.
 */
#include "forms/PageSchedules.h"

#include "core/Assistenten.h"

namespace forms {
namespace {

std::unique_ptr<PageSchedules>& installed() {
  static auto schedules = std::make_unique<PageSchedules>();
  return schedules;
}

}  // namespace

std::optional<QString> PageSchedules::AufstellungTyp(const QString&) { return std::nullopt; }
std::optional<QString> PageSchedules::Data(const QString&) { return std::nullopt; }

void PageSchedules::ScheduleFieldAttribute(const QString&) {}
void PageSchedules::DeleteScheduleEntry(const QString&, std::int32_t) {}
void PageSchedules::InsertScheduleEntry(const QString&, std::int32_t) {}
void PageSchedules::OpenSchedule(const QString&, bool&, bool&, bool&) {}
void PageSchedules::GotoAssistantStep(const QString&, bool, bool) {}

PageSchedules& pageSchedules() { return *installed(); }

void OpenScheduleLink(const QString& caption) {
  PageSchedules& schedules = pageSchedules();
  const QString step = QStringLiteral("A|") + caption;
  if (core::assistentState().gAssistentKeys.contains(step)) {
    schedules.GotoAssistantStep(step, true, true);
    return;
  }
  // The flags go by reference and so need variables; whatever the call writes into them is dropped
  // here.
  bool first = true;
  bool second = false;
  bool third = true;
  schedules.OpenSchedule(caption, first, second, third);
}

std::unique_ptr<PageSchedules> setPageSchedules(std::unique_ptr<PageSchedules> schedules) {
  auto previous = std::move(installed());
  // A null argument becomes a fresh default, so pageSchedules() can dereference without a check.
  // References taken earlier still point to the returned object and die with it.
  installed() = schedules ? std::move(schedules) : std::make_unique<PageSchedules>();
  return previous;
}

}  // namespace forms
