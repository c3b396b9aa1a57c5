/*
 * Builds the hand-over text: id 42 is padded to "0000000042", the fixed width ParseCommandLine
 * needs.
 */
#include "shell/SwitchCommandLine.h"

namespace shell {

namespace {
constexpr int kIdDigits = 10;
}  // namespace

QString SwitchCommandLine(std::int32_t id, const QString& key) {
  return (QLatin1Char('<') + QStringLiteral("%1").arg(id, kIdDigits, 10, QLatin1Char('0')) + QStringLiteral("><") +
          key + QLatin1Char('>'))
      .trimmed();
}

}  // namespace shell
