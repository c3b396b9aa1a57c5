#include "shell/SwitchCommandLine.h"

namespace shell {

namespace {
constexpr int kIdDigits = 10;
constexpr int kKeyStart = 13;  // after "<", ten digits and "><"
}  // namespace

QString SwitchCommandLine(std::int32_t id, const QString& key) {
  return (QLatin1Char('<') + QStringLiteral("%1").arg(id, kIdDigits, 10, QLatin1Char('0')) + QStringLiteral("><") +
          key + QLatin1Char('>'))
      .trimmed();
}

std::optional<SwitchRequest> ReadSwitchCommandLine(const QString& text) {
  if (text.size() < 1 + kIdDigits) return std::nullopt;
  const QString digits = text.mid(1, kIdDigits);
  for (const QChar ch : digits) {
    if (!ch.isDigit()) return std::nullopt;
  }
  bool number = false;
  const std::int32_t id = digits.toInt(&number);
  if (!number) return std::nullopt;
  QString key = text.size() > kKeyStart + 1 ? text.mid(kKeyStart, text.size() - kKeyStart - 1) : QString();
  const qsizetype end = key.indexOf(QLatin1Char('>'));
  if (end >= 0) key.truncate(end);
  return SwitchRequest{id, key};
}

}  // namespace shell
