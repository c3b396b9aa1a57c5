/*
 * Clones the template lists and questions of sheet K00 into the numbered sheets, working by key on
 * the shared schedule state. The templates are checked first, and the missing ones are collected
 * instead of thrown at once, so that the loop can still make the other copies before the error is
 * raised. Within a sheet a list is copied before the questions and the list that refer to its key.
 */
#include "canton/common/CapitalGainSchedules.h"

#include "core/Error.h"
#include "core/TaxForms.h"
#include "schedules/CopyDefinitions.h"
#include "schedules/DefinitionKeys.h"
#include "schedules/ScheduleState.h"

#include <QStringList>

namespace canton {
namespace {

constexpr int kElementNotFound = 35601;

// Runs a copy; a sheet that the return's catalogue lacks has no page to list it on, which
// leaves the copy itself complete.
template <typename Copy>
void copied(const QString& key, Copy copy) {
  try {
    copy();
  } catch (const core::Error&) {
    // A catalogue that does hold the page means the error has another cause, so it goes on to the
    // caller and ends the whole run.
    if (core::gTaxForms().Item(schedules::definitionPageKey(key))) throw;
  }
}

}  // namespace

void copyCapitalGainSchedules(int lastSheet) {
  schedules::ScheduleState& state = schedules::scheduleState();
  QStringList missing;
  for (const char* key : {"K00KBAVA012", "K00KBAVN035"})
    if (!state.gAufstellungen.Item(QLatin1String(key))) missing << QLatin1String(key);
  for (const char* key : {"K00KBAVD002", "K00KBAVD003", "K00KBAVD004"})
    if (!state.gAufFragen.Contains(QLatin1String(key))) missing << QLatin1String(key);

  auto schedule = [&state](const QString& key, const QString& source, const QString& linkedTo) {
    if (!state.gAufstellungen.Item(source)) return;
    // A key that exists from an earlier run is reused, not added a second time.
    if (!state.gAufstellungen.Item(key)) state.gAufstellungen.Add(key);
    copied(key, [&] { schedules::CopyScheduleDefinition(key, source); });
    // Set after the copy, so that these fields stand over whatever the copy wrote. Key
    // "K07KBAVA012" gives the page "K07 KBA".
    schedules::Aufstellung& definition = *state.gAufstellungen.Item(key);
    definition.RelatedForm = key.left(3) + QLatin1Char(' ') + key.mid(3, 3);
    if (!linkedTo.isEmpty()) definition.LinkedTo = linkedTo;
  };
  auto question = [&state](const QString& key, const QString& source, const QString& menuKey) {
    if (!state.gAufFragen.Contains(source)) return;
    if (!state.gAufFragen.Contains(key)) state.gAufFragen.Add(key);
    copied(key, [&] { schedules::CopyQuestionDefinition(key, source); });
    state.gAufFragen.Item(key).MenuKey = menuKey;
  };
  for (int n = 1; n <= lastSheet; ++n) {
    // Two digits with a leading zero: n = 7 gives "K07KBA", n = 12 gives "K12KBA". With lastSheet
    // below 1 nothing is copied, but a missing template is still reported.
    const QString sheet = QStringLiteral("K%1KBA").arg(n, 2, 10, QLatin1Char('0'));
    const QString acquisition = sheet + QStringLiteral("VA012");
    const QString sale = sheet + QStringLiteral("VN035");
    schedule(acquisition, QStringLiteral("K00KBAVA012"), QString());
    question(sheet + QStringLiteral("VD003"), QStringLiteral("K00KBAVD003"), acquisition);
    schedule(sale, QStringLiteral("K00KBAVN035"), acquisition);
    question(sheet + QStringLiteral("VD002"), QStringLiteral("K00KBAVD002"), sale);
    question(sheet + QStringLiteral("VD004"), QStringLiteral("K00KBAVD004"), sale);
  }
  // A damaged file without a template: its copies are left out, the rest of the load goes on.
  if (!missing.isEmpty())
    throw core::Error(kElementNotFound, QStringLiteral("Element not found: ") + missing.join(QStringLiteral(", ")));
}

}  // namespace canton
