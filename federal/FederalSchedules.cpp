// The federal forms' side of the schedules: layouts, the salary-certificate copies and the
// dialog fields that open a schedule.
#include "federal/FederalCatalogue.h"

#include "core/CantonServices.h"
#include "federal/GridFormatting.h"
#include "federal/ScheduleLayouts.h"
#include "forms/PageSchedules.h"

namespace federal {
namespace {

// The schedule a dialog field opens, "" for a dialog field without one.
QString dialogSchedule(const QString& dialogName) {
  static const struct {
    const char* dialog;
    const char* schedule;
  } kDialogs[] = {{"DLGZIVA017_0", "ZIAZIAVN043"},
                  {"DLGRVVA010_0", "RVARVAVA009"},
                  {"DLGD3VA000_0", "D3LD3AVN054"},
                  {"DLGD2VA000_0", "DA2D2AVN065"}};
  for (const auto& d : kDialogs)
    if (dialogName == QLatin1String(d.dialog)) return QLatin1String(d.schedule);
  return {};
}

}  // namespace

QString FederalCatalogue::FederalScheduleData(const QString& key) { return federalScheduleLayout(key); }

void FederalCatalogue::RegisterFormLAKeys(const QString& set) { registerSalaryCertificateSchedules(set); }

void FederalCatalogue::OpenDialogSchedule(const QString& dialogName) {
  const QString schedule = dialogSchedule(dialogName);
  if (schedule.isEmpty()) {
    core::cantonServices().ShowFrmOverwrite();
    return;
  }
  bool first = false, second = false, third = false;
  forms::pageSchedules().OpenSchedule(schedule, first, second, third);
}

void FederalCatalogue::FormatFederalGridAmounts(const QString& key, core::ScheduleGridAccess* grid) {
  if (grid) formatFederalGrid(key, *grid);
}

}  // namespace federal
