/*
 * Derives page keys and input layouts from the text of keys and formats, and decides which keys a
 * gross-up return leaves out. The key functions cut by fixed position and do not check the length.
 * The two skip tests read the open return on each call, so their answer follows its flag and
 * canton.
 */
#include "schedules/DefinitionKeys.h"

#include "core/DelimitedFields.h"
#include "core/Projekt.h"

#include <map>

namespace schedules {

QString definitionPageKey(const QString& key) { return key.left(3) + QLatin1Char(' ') + key.mid(3, 3); }

// For "EBLEBAVA065" and a layout that contains "_2" the pages are "EBL EBA", its own, and "EBL
// EBC". A key whose sixth character is not A to D gets pages from its layout alone, perhaps none.
QStringList schedulePageKeys(const QString& key, const QString& data) {
  QStringList pages;
  const QString own = key.mid(5, 1);
  for (int index = 0; index < 4; ++index) {
    const QChar letter(QLatin1Char(static_cast<char>('A' + index)));
    if (letter == own || data.contains(QLatin1Char('_') + QString::number(index)))
      pages << key.left(3) + QLatin1Char(' ') + key.mid(3, 2) + letter;
  }
  return pages;
}

// The formats "P:AB", "X:ZZ" and "R:CD" give "1¦2¦¦AB¦CD¦": the second is passed over and not
// counted.
QString BuildInputLayout(const QString& zifferFormat) {
  QString targets;
  int count = 0;
  for (std::int16_t item = 1;; ++item) {
    const QString format = core::POD166(zifferFormat, item);
    // The only way out of the loop; formats after a gap are not read.
    if (format.isEmpty()) break;
    if (format.startsWith(QLatin1Char('P')) || format.startsWith(QLatin1Char('E')) || format.startsWith(QLatin1Char('R'))) {
      targets += format.mid(2) + QStringLiteral("¦");
      ++count;
    }
  }
  if (count == 0) return {};
  return QStringLiteral("1¦") + QString::number(count) + QStringLiteral("¦¦") + targets;
}

bool SkipGrossUpSchedule(const QString& key) {
  if (!core::gProjekt().GrossUp) return false;
  static const std::map<QString, QStringList> skipped = {
      {QStringLiteral("BE"), {"F2LF2AVN019"}},
      {QStringLiteral("BL"), {"GHSGHBVN000", "GHSGHCVN046"}},
      {QStringLiteral("BS"), {"GHSGHBVN000", "GHSGHBVN001", "BAABAAVA009", "BAABABVA009", "BAABAAVN010", "BAABABVN010"}},
      {QStringLiteral("LU"), {"GHSGHBVN000", "GHSGHBVN001"}},
      {QStringLiteral("SH"), {"GHSGHBVN000", "GHSGHBVN001"}},
      {QStringLiteral("VD"), {"GHSGHBVN000"}},
      {QStringLiteral("ZG"), {"GHSGHBVN000", "GHSGHBVN001", "GHSGHCVD058", "BALBAAVN012", "BALBABVN012"}},
      {QStringLiteral("ZH"), {"GHSGHBVN008", "GHSGHBVN009", "GKSGKBVN008", "GKSGKBVN009"}},
  };
  const auto found = skipped.find(core::gProjekt().Kanton());
  // A canton without a row skips nothing, and keys must match exactly, case included.
  return found != skipped.end() && found->second.contains(key);
}

bool SkipGrossUpQuestion(const QString& key) {
  if (!core::gProjekt().GrossUp) return false;
  const QString& kanton = core::gProjekt().Kanton();
  if (kanton == QLatin1String("VD"))
    return QStringList{"GHSGHDVA099", "GHSGHDVA100", "GHSGHDVA102", "GHSGHDVA103"}.contains(key);
  return kanton == QLatin1String("ZH") && key == QLatin1String("Unselbst. Erwerb");
}

}  // namespace schedules
