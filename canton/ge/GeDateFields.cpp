// The Geneva page fields that take a date: those the calculations read and normalise as
// "DD.MM.YYYY". The page refuses a typed text that is no date before the calculation meets it.
#include "canton/ge/GeCantonLayer.h"

#include <QHash>

#include <utility>
#include <vector>

namespace canton::ge {
namespace {

using Ranges = std::vector<std::pair<std::int16_t, std::int16_t>>;

const QHash<QString, Ranges>& dateFields() {
  static const QHash<QString, Ranges> table = [] {
    QHash<QString, Ranges> t;
    // The founding date, the business year and a deviating period of the returns' first page.
    t.insert(QStringLiteral("GHA"), {{28, 28}, {30, 34}, {50, 50}});
    t.insert(QStringLiteral("VEA"), {{28, 28}, {30, 34}});
    // The dates of the participations.
    t.insert(QStringLiteral("B2A"), {{7, 11}});
    // The periods of attachment of the allocation sheets' rows, for each of their three ticks.
    const Ranges periods{{12, 21}, {27, 36}, {47, 56}};
    for (const char* code : {"EAA", "VAA", "EBA", "VBA"}) t.insert(QLatin1String(code), periods);
    return t;
  }();
  return table;
}

}  // namespace

bool GeCantonLayer::IsDateField(const QString& pageCode, const QString& name, std::int16_t index) {
  if (name != QLatin1String("VA")) return false;
  const auto found = dateFields().constFind(pageCode);
  if (found == dateFields().constEnd()) return false;
  for (const auto& [first, last] : *found)
    if (index >= first && index <= last) return true;
  return false;
}

}  // namespace canton::ge
