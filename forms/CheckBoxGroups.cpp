/*
 * Reads check box directives and translates ticks between the stored and the shown character.
 */
#include "forms/CheckBoxGroups.h"

namespace forms {

std::optional<std::pair<int, int>> CheckBoxGroupRange(const QString& defaults, int index) {
  const QString head = defaults.left(6);
  if (defaults == QStringLiteral("#C1") || head == QStringLiteral("#C1,C1")) return std::pair{index, index};
  if (head.size() < 6 || !head.startsWith(QStringLiteral("#C")) || head.mid(3, 2) != QStringLiteral(",C")) return std::nullopt;
  const int n = head.at(2).digitValue();
  const int m = head.at(5).digitValue();
  // A character that is no digit yields -1 and is rejected here as well.
  if (n < 2 || n > 8 || m < 1 || m > n) return std::nullopt;
  // "#C4,C1" at index 10 is the first of four boxes, so the group is 10 to 13.
  return std::pair{index - (m - 1), index + (n - m)};
}

QString ShownInput(const QString& defaults, const QString& value) {
  if (!defaults.startsWith(QStringLiteral("#C"))) return value;
  QString shown = value;
  // Only the copy is changed; the stored value keeps its tick.
  return shown.replace(kTick, kCheckMark);
}

QString StoredInput(const QString& defaults, const QString& shown) {
  if (!defaults.startsWith(QStringLiteral("#C"))) return shown;
  QString value = shown;
  return value.replace(kCheckMark, kTick);
}

}  // namespace forms
