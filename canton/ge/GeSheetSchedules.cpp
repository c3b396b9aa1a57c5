// The schedules of the further real-estate sheets, copies of those of the first sheet, made
// after every load of the definitions; and the lists of the securities' designations that the
// participation sheets offer.
#include "canton/ge/GeCantonLayer.h"

#include "core/Error.h"
#include "core/TaxForms.h"
#include "schedules/CopyDefinitions.h"
#include "schedules/DefinitionKeys.h"
#include "schedules/ScheduleState.h"

#include <QStringList>

namespace canton::ge {
namespace {

constexpr int kElementNotFound = 35601;

}  // namespace

void GeCantonLayer::AufstellungenAnlegen() {
  schedules::Aufstellungen& definitions = schedules::scheduleState().gAufstellungen;
  QStringList missing;
  for (const QChar prefix : {QLatin1Char('H'), QLatin1Char('V')}) {
    const QString form = QString(prefix) + QStringLiteral("HAVX00");
    for (int i = 0; i <= 4; ++i) {
      // A damaged file without the first sheet's schedule: its copies are left out.
      const QString source = QString(prefix) + QStringLiteral("00") + form + QString::number(i);
      if (!definitions.Item(source)) missing << source;
    }
    for (int sheet = 1; sheet <= 4; ++sheet) {
      for (int i = 0; i <= 4; ++i) {
        const QString source = QString(prefix) + QStringLiteral("00") + form + QString::number(i);
        if (!definitions.Item(source)) continue;
        const QString key = QString(prefix) + QStringLiteral("%1").arg(sheet, 2, 10, QLatin1Char('0')) + form + QString::number(i);
        if (!definitions.Item(key)) definitions.Add(key);
        try {
          schedules::CopyScheduleDefinition(key, source);
        } catch (const core::Error&) {
          // The copy is complete; only listing it on its page failed, and a sheet the
          // return's catalogue lacks has no page to list it on.
          if (core::gTaxForms().Item(schedules::definitionPageKey(key))) throw;
        }
        definitions.Item(key)->RelatedForm = key.left(3) + QLatin1Char(' ') + key.mid(3, 3);
      }
    }
  }
  if (!missing.isEmpty())
    throw core::Error(kElementNotFound, QStringLiteral("Element not found: ") + missing.join(QStringLiteral(", ")));
}

}  // namespace canton::ge
