/*
 * Collects what a sheet calculation needs around its arrays and runs the calculation on a copy of
 * them. currentSheetContext reads the open project, the current form and the run state at the time
 * of the call, so its form code and sheet key do not follow a later change of form. computeOnCopy
 * checks the amounts on the original, hands a copy to the body and moves it back as the last step.
 */
#include "canton/gr/GrSheetForms.h"

#include "core/FeldValues.h"
#include "core/Globals.h"
#include "core/MsgBoxVLM.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include <memory>
#include <optional>

namespace canton::gr {
namespace {

constexpr auto kPropertySchedule = "HJ0HJAVA104";

// The property schedule's content, loaded at the first cell asked for; empty when the
// catalogue has no such schedule.
schedules::ScheduleContent loadProperties() {
  schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(QLatin1String(kPropertySchedule));
  if (!schedule) return {};
  schedules::LoadScheduleContent(*schedule);
  return schedules::ScheduleContent::parse(schedule->Inhalt);
}

}  // namespace

int sheetNumber(const QString& groupKey) { return groupKey.mid(1, 2).toInt(); }

void computeOnCopy(core::ValueArrays& form, const GrSheetContext& cx, const std::function<void(FormFields&)>& body) {
  const QString prefix = cx.sheetKey + cx.formCode;
  FormFields(form, prefix).checkAmounts();
  core::ValueArrays work = form;
  FormFields fields(work, prefix);
  body(fields);
  form = std::move(work);
}

GrSheetContext currentSheetContext() {
  GrSheetContext cx;
  const core::TaxForm& form = core::gTaxForm();
  cx.formCode = form.Name.left(2);
  cx.sheetKey = form.curDBField;
  cx.windowOpen = core::gProjekt().FB;
  cx.corporation = core::gProjekt().Korporation;
  cx.cooperation = core::feldIsTrue(QStringLiteral("Mitarbeit")) || core::feldIsTrue(QStringLiteral("MitarbeitVoll"));
  cx.netProfit = core::runState().gNetProfit;
  cx.defaultPlace = core::runState().gDefaultPlace;
  // Copies of the context share this holder, so the schedule is loaded at most once for them. The
  // optional tells not yet loaded from loaded but empty; a new context loads the content again.
  auto content = std::make_shared<std::optional<schedules::ScheduleContent>>();
  cx.property = [content](int line, int cell) {
    if (!*content) *content = loadProperties();
    return (*content)->cell(line, cell);
  };
  cx.message = [](const QString& text) { core::MsgBoxVLM(text, 0, QString()); };
  return cx;
}

}  // namespace canton::gr
