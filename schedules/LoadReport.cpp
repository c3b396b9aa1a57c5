/*
 * Collects the faults of one load in two groups and turns each group into a single message. add
 * writes a fault to the action log at once, while show comes at the end of the load and leaves the
 * lists as they are. Both use faultLine, so log and message have the same wording.
 */
#include "schedules/LoadReport.h"

#include "core/ActionLog.h"
#include "core/Error.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"

#include <QStringList>

namespace schedules {
namespace {

constexpr int kShownFaults = 10;
constexpr int kOkExclamation = 48;

QString faultLine(const LoadFault& fault) {
  QStringList where;
  // Empty parts are left out, so no stray commas appear when, for example, the key could not be
  // read.
  for (const QString* part : {&fault.file, &fault.element, &fault.key})
    if (!part->isEmpty()) where << *part;
  return where.join(QStringLiteral(", ")) + QStringLiteral(": ") + fault.description + QStringLiteral(" (") +
         QString::number(fault.number) + QLatin1Char(')');
}

}  // namespace

void LoadReport::log(int number, const QString& description) {
  try {
    core::LogAction(QStringLiteral("AssistentLesen"), QString::number(number), description);
  } catch (const core::Error&) {
    // Without a log folder the fault is still shown.
  }
}

void LoadReport::add(bool federal, LoadFault fault) {
  // The line is logged first, because the fault is moved into its list afterwards.
  log(fault.number, faultLine(fault));
  (federal ? federal_ : canton_).push_back(std::move(fault));
}

QString faultMessage(const std::vector<LoadFault>& faults) {
  QString text = core::GetSprachText(QStringLiteral("Beim Lesen der Aufstellungsdefinitionen sind Fehler aufgetreten:"));
  // Of 13 faults ten are listed, and the last line counts the other 3.
  const int shown = std::min<int>(kShownFaults, static_cast<int>(faults.size()));
  for (int i = 0; i < shown; ++i) text += QLatin1Char('\n') + faultLine(faults[static_cast<std::size_t>(i)]);
  if (static_cast<int>(faults.size()) > shown)
    text += QLatin1Char('\n') + core::GetSprachText(QStringLiteral("... und %1 weitere Fehler"))
                                    .arg(static_cast<int>(faults.size()) - shown);
  return text;
}

void LoadReport::show() const {
  if (!canton_.empty()) platform::dialogs().msgBoxVLM(faultMessage(canton_), kOkExclamation, QStringLiteral("AssistentLesen"));
  if (!federal_.empty()) platform::dialogs().msgBoxVLM(faultMessage(federal_), kOkExclamation, QString());
}

}  // namespace schedules
