// After a save: page A of the list form BL is read, computed and saved again after a salary
// sheet LA; the first participation sheet after one of its later sheets, so that its totals over
// the series and its record follow. The schedule header adds the PID and the one-line address.
#include "canton/ur/UrParentUpdate.h"

#include "canton/common/KeptOpenPage.h"
#include "canton/common/ScheduleHeader.h"
#include "canton/ur/UrCantonLayer.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/Speichern.h"
#include "platform/Dialogs.h"

namespace canton::ur {

void runParentUpdate(const QString& formCode, const QString& group, const ParentUpdateSteps& steps) {
  const QString code = formCode.left(2);
  if (code == QLatin1String("LA")) {
    const KeptOpenPage kept;
    steps.read(QStringLiteral("BLA BL"), QStringLiteral("A---"));
    steps.calculate(QStringLiteral("BL"));
    steps.save(QStringLiteral("BL"), QStringLiteral("BLA"), QStringLiteral("A---"));
  } else if (code == QLatin1String("AB") && group.trimmed() != QLatin1String("ABA")) {
    const KeptOpenPage kept;
    steps.read(QStringLiteral("ABA AB"), QStringLiteral("A----"));
    steps.calculate(QStringLiteral("AB"));
    steps.save(QStringLiteral("AB"), QStringLiteral("ABA"), QStringLiteral("A---"));
  }
}

void UrCantonLayer::ParentFormUpdate(const QString& formCode, const QString& group) {
  ParentUpdateSteps steps;
  steps.read = [this](const QString& key, const QString& mask) { KantonLesen(key, mask); };
  steps.calculate = [this](const QString& code) {
    if (code == QLatin1String("AB")) KalkFormAB();
    else core::federalForms().CalcFederalForm(code);
  };
  // The parent's hand-over record is written; its own parent update would do nothing.
  steps.save = [](const QString& code, const QString& saved, const QString& mask) {
    core::Speichern(false, code, saved, mask, false, true, false, true);
  };
  try {
    runParentUpdate(formCode, group, steps);
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(
        error.description() + QLatin1Char(' ') + QString::number(error.number()) + QStringLiteral(" ParentFormUpdate"), 0,
        QString());
  }
}

void UrCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) { AufstellungKopfzeilePidNr(report); }

}  // namespace canton::ur
