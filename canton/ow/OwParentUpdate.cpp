#include "canton/ow/OwCantonLayer.h"

#include "canton/common/CertificateListUpdate.h"

namespace canton::ow {

// A saved property sheet of the federal form LA (L00 to L14) brings its sheet of form 12 up
// to date in storage: three property sheets to each of the five sheets. Other sheets and
// forms change nothing.
void OwCantonLayer::ParentFormUpdate(const QString& formCode, const QString& group) {
  if (formCode != QLatin1String("LA")) return;
  const QString sheet = group.trimmed();
  bool numbered = false;
  const int number = sheet.mid(1).toInt(&numbered);
  if (sheet.size() != 3 || !sheet.startsWith(QLatin1Char('L')) || !numbered || number < 0 || number > 14) return;
  const QString parent = QStringLiteral("BL") + QString::number(number / 3);
  UpdateParentForm(*this, {QStringLiteral("BL"), parent, QStringLiteral("A---")}, [this] { KalkBL(); });
}

}  // namespace canton::ow
