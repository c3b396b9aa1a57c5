// The municipalities of Glarus are shown in their merged form: the merged municipality, " / "
// and the former name, as the return holds it.
#include "canton/gl/GlCantonLayer.h"

#include <QStringList>

namespace canton::gl {

QString GemeindeFusioniert(const QString& gmdName) {
  // A return without a municipality names none.
  if (gmdName.isEmpty()) return {};
  static const QStringList nord = {QStringLiteral("Mühlehorn"),   QStringLiteral("Obstalden"), QStringLiteral("Filzbach"),
                                   QStringLiteral("Bilten"),      QStringLiteral("Niederurnen"), QStringLiteral("Oberurnen"),
                                   QStringLiteral("Näfels"),      QStringLiteral("Mollis")};
  static const QStringList glarus = {QStringLiteral("Netstal"), QStringLiteral("Riedern"), QStringLiteral("Glarus"),
                                     QStringLiteral("Ennenda")};
  if (nord.contains(gmdName, Qt::CaseSensitive)) return QStringLiteral("Glarus Nord / ") + gmdName;
  if (glarus.contains(gmdName, Qt::CaseSensitive)) return QStringLiteral("Glarus / ") + gmdName;
  return QStringLiteral("Glarus Süd / ") + gmdName;
}

QString GlCantonLayer::GetGmdName(const QString& gmdName) { return GemeindeFusioniert(gmdName); }

}  // namespace canton::gl
