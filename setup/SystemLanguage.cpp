#include "setup/SystemLanguage.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace setup {

QString languageOfIdentifier(int identifier) {
  constexpr std::array<int, 7> kFrench = {1036, 1122, 2060, 3084, 4108, 5132, 6156};
  constexpr std::array<int, 2> kItalian = {1040, 2064};
  if (std::find(kFrench.begin(), kFrench.end(), identifier) != kFrench.end()) return QStringLiteral("fr");
  if (std::find(kItalian.begin(), kItalian.end(), identifier) != kItalian.end()) return QStringLiteral("it");
  return QStringLiteral("de");
}

QString languageOfLocale(const QString& locale) {
  const QString language = locale.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).toLower();
  if (language == QLatin1String("fr")) return QStringLiteral("fr");
  if (language == QLatin1String("it")) return QStringLiteral("it");
  return QStringLiteral("de");
}

QString SystemLanguageCode() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty()) return languageOfLocale(value);
  }
  return QStringLiteral("de");
}

int languageNumber(const QString& code) {
  if (code == QLatin1String("fr")) return 2;
  if (code == QLatin1String("it")) return 3;
  return 1;
}

}  // namespace setup
