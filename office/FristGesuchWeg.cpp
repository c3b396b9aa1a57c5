/*
 * Decides by canton before options: Basel, Valais and Vaud return early, so email and online count
 * only elsewhere, where online without preview still gives letters.
 */
#include "office/FristGesuchWeg.h"

namespace office {

GesuchWeg FristGesuchWeg(const QString& kanton, bool preview, bool datei, bool email, bool online) {
  if (kanton == QLatin1String("BS")) return datei ? GesuchWeg::ExportBS : GesuchWeg::Briefe;
  if (kanton == QLatin1String("VS")) return datei ? GesuchWeg::ExportVS : GesuchWeg::Briefe;
  if (kanton == QLatin1String("VD")) return GesuchWeg::Briefe;
  if (email || datei || (preview && online)) return GesuchWeg::Kanton;
  return GesuchWeg::Briefe;
}

}  // namespace office
