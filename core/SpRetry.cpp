#include "core/SpRetry.h"

#include "core/Globals.h"
#include "core/MsgBoxStyle.h"
#include "platform/Dialogs.h"

namespace core {
namespace {

constexpr int kCriticalRetryCancel = 16 + 5;

}  // namespace

bool SP_Retry(int errorNumber, const QString& errorText) {
  enterProc(QStringLiteral("SP_Retry%"));
  const QString text = errorText + QStringLiteral(", Error Nr. :") + QLatin1Char(' ') + QString::number(errorNumber);
  return platform::dialogs().msgBoxVLM(text, kCriticalRetryCancel, QString()) == kBtnWiederholen;
}

}  // namespace core
