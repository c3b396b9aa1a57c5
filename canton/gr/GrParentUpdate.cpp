/*
 * Brings a parent form up to date after one of its forms was saved, chosen by the first two
 * letters of the saved form's code. runParentUpdate holds the order of the steps, and
 * GrCantonLayer::ParentFormUpdate supplies them as callbacks. GZ reads, calculates and saves SS;
 * VE and KJ only save GH; other codes do nothing.
 */
#include "canton/gr/GrParentUpdate.h"

#include "canton/common/KeptOpenPage.h"
#include "canton/gr/GrCantonLayer.h"
#include "core/Error.h"
#include "core/Speichern.h"
#include "platform/Dialogs.h"

namespace canton::gr {

void runParentUpdate(const QString& formCode, const ParentUpdateSteps& steps) {
  const QString code = formCode.left(2);
  if (code == QLatin1String("GZ")) {
    // Declared before the first step, since it can give back only the state it saw before the read
    // replaced it.
    const KeptOpenPage kept;
    steps.read(QStringLiteral("SSL SS"), QStringLiteral("AB--"));
    steps.calculate(QStringLiteral("SS"));
    steps.save(false, QStringLiteral("SS"), QStringLiteral("SSL"), QStringLiteral("AB--"));
  } else if (code == QLatin1String("VE") || code == QLatin1String("KJ")) {
    const KeptOpenPage kept;
    steps.save(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"));
  }
}

void GrCantonLayer::ParentFormUpdate(const QString& formCode, const QString&) {
  ParentUpdateSteps steps;
  steps.read = [this](const QString& key, const QString& mask) { KantonLesen(key, mask); };
  steps.calculate = [this](const QString& code) { KalkForm(code); };
  // The parent's hand-over record is written; its own parent update would do nothing.
  steps.save = [](bool mainForm, const QString& code, const QString& group, const QString& mask) {
    core::Speichern(mainForm, code, group, mask, false, true, false, true);
  };
  // When the handler runs, unwinding has already put the open page back. A core::Error ends here
  // as a message; other exceptions go on to the caller.
  try {
    runParentUpdate(formCode, steps);
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(
        error.description() + QLatin1Char(' ') + QString::number(error.number()) + QStringLiteral(" ParentFormUpdate"), 0,
        QString());
  }
}

}  // namespace canton::gr
