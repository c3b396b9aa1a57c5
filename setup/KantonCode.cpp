#include "setup/KantonCode.h"

namespace setup {
namespace {

constexpr std::array<const char*, kKantonCount> kCodes = {"AG", "AI", "AR", "BE", "BL", "BS", "FR", "GE", "GL",
                                                          "GR", "JU", "LU", "NE", "NW", "OW", "SG", "SH", "SO",
                                                          "SZ", "TG", "TI", "UR", "VD", "VS", "ZG", "ZH", "FL"};

}  // namespace

QString KantonCode(int index) {
  if (index < 0 || index >= kKantonCount) return {};
  return QLatin1String(kCodes.at(static_cast<std::size_t>(index)));
}

int KantonIndex(const QString& code) {
  for (int i = 0; i < kKantonCount; ++i)
    if (code == QLatin1String(kCodes.at(static_cast<std::size_t>(i)))) return i;
  return -1;
}

}  // namespace setup
