#include "platform/PrinterFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

QString printerFontFamily(const QString& face) {
  const QString f = face.trimmed().toLower();
  if (f == QLatin1String("arial")) return QStringLiteral("Liberation Sans");
  if (f == QLatin1String("times new roman")) return QStringLiteral("Liberation Serif");
  if (f == QLatin1String("courier new")) return QStringLiteral("Liberation Mono");
  if (f.startsWith(QLatin1String("wingdings")) || f == QLatin1String("symbol")) return QStringLiteral("DejaVu Sans");
  if (f.startsWith(QLatin1String("ocr"))) return QStringLiteral("OCR B");
  return face;
}

bool printerFontAvailable(const QString& face) {
  const QString family = printerFontFamily(face).trimmed();
  if (family.isEmpty()) return false;
  for (const QString& installed : QFontDatabase::families())
    if (installed.compare(family, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace platform
