#include "canton/ge/GeCantonLayer.h"

namespace canton::ge {

// Two layouts of the Geneva table for now; the whole table replaces this file.
QString GeCantonLayer::AufstellungFeldZiel(const QString& key) {
  const QString schedule = key.left(11);
  if (schedule == QLatin1String("TRLTRAVX000"))
    return QStringLiteral(
        "4¦10¦¦A002¦N050¦N051¦N053¦N054¦N055¦N056¦N057¦N058¦N059¦A003¦N060¦N061¦N063¦N064¦N065¦N066¦N067¦N068¦N069¦"
        "A004¦N070¦N071¦N073¦N074¦N075¦N076¦N077¦N078¦N079¦A005¦N080¦N081¦N083¦N084¦N085¦N086¦N087¦N088¦N089¦");
  if (schedule == QLatin1String("SJVSJAVA092"))
    return QStringLiteral("5¦3¦¦A092¦N048¦N049¦A093¦N050¦N051¦A094¦N052¦N053¦A095¦N054¦N055¦A096¦N056¦N057¦");
  return CantonLayer::AufstellungFeldZiel(key);
}

}  // namespace canton::ge
