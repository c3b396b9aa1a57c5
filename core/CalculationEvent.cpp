/*
 * Runs the canton's calculation for window events and turns a core::Error that escapes it into a
 * message box and a false result.
 */
#include "core/CalculationEvent.h"

#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"

namespace core {
namespace {

// The stop sign with an OK button.
constexpr int kCritical = 16;

}  // namespace

bool KantonKalkShown(bool drawOnlyFields, bool refresh, const QString& procedure, const QString& formCode) {
  try {
    // KantonKalk takes this flag by reference, so it needs a variable; false asks for the page
    // refresh after the calculation.
    bool noRedraw = false;
    cantonLayer().KantonKalk(drawOnlyFields, refresh, noRedraw, formCode);
    return true;
  } catch (const Error& error) {
    ShowCalculationError(error.number(), error.description(), procedure);
    return false;
  }
}

void ShowCalculationError(int number, const QString& description, const QString& procedure) {
  platform::dialogs().msgBoxVLM(
      GetSprachText(QStringLiteral("msgBerechnungFehler")).arg(QString::number(number), procedure, description), kCritical,
      QString());
}

}  // namespace core
