/*
 * Fills two header fields from the master data and turns a Liechtenstein municipality's name into
 * its number.
 */
#include "canton/fl/FlCantonLayer.h"

#include "canton/common/ReaderSteps.h"
#include "core/ValueStore.h"

#include <array>

namespace canton::fl {

void KalkKopfFelder() {
  core::ValueArray& va = core::VA();
  CopyMasterValue("PID", va(0, 0));
  CopyMasterValue("NameSt", va(0, 1));
}

QString GemeindeNummerFL(const QString& name) {
  static constexpr std::array<const char*, 11> kGemeinden = {"VADUZ",  "TRIESEN", "BALZERS", "TRIESENBERG",
                                                             "SCHAAN", "PLANKEN", "ESCHEN",  "MAUREN",
                                                             "GAMPRIN", "RUGGELL", "SCHELLENBERG"};
  const QString wanted = name.trimmed().toUpper();
  // The number is the list position plus one, VADUZ 1 to SCHELLENBERG 11, so the order must stay;
  // an unknown name gives an empty string.
  for (std::size_t i = 0; i < kGemeinden.size(); ++i)
    if (wanted == QLatin1String(kGemeinden[i])) return QString::number(i + 1);
  return {};
}

}  // namespace canton::fl
