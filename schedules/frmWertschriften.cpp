#include "schedules/frmWertschriften.h"

#include <algorithm>

namespace schedules {

int SecuritiesWindowWidth(int gridWidth, int mainWidth, const QString& canton) {
  int width = gridWidth + 300;
  if (mainWidth > 0) width = std::min(width, mainWidth - 100);
  int minimum = 14600;
  if (canton == QLatin1String("BE") || canton == QLatin1String("AG")) minimum = 13600;
  else if (canton == QLatin1String("ZG")) minimum = 17300;
  return std::max(width, minimum);
}

QString SecuritiesCopyTarget(const QString& canton, const QString& key) {
  if (canton != QLatin1String("ZG")) return {};
  static const char* const kTargets[][2] = {{"D1AD1BVN221", "D1AD1BVX000"},
                                            {"D1AD1CVN030", "D1AD1CVX000"},
                                            {"D1AD1CVN020", "D1AD1CVX000"},
                                            {"D1AD1CVN070", "D1AD1CVX001"},
                                            {"D1AD1CVN060", "D1AD1CVX001"}};
  for (const auto& target : kTargets)
    if (key == QLatin1String(target[0])) return QString::fromLatin1(target[1]);
  return {};
}

frmWertschriften::frmWertschriften(Aufstellung& schedule, const BuildOptions& options, QWidget* parent)
    : frmAufstellung(schedule, options, GridRules::Securities, parent) {}

}  // namespace schedules
