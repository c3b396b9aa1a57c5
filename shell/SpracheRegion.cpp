#include "shell/SpracheRegion.h"

#include "core/Globals.h"
#include "core/Ini.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "shell/ShutdownWindows.h"

namespace shell {

const std::array<RegionalValue, 32> kRegionalValues = {{
    {"iCurrDigits", "2"},
    {"iCurrency", "2"},
    {"iDate", "1"},
    {"iDigits", "2"},
    {"iLZero", "1"},
    {"iMeasure", "0"},
    {"iNegCurr", "2"},
    {"iTime", "1"},
    {"iTLZero", "1"},
    {"s1159", ""},
    {"s2359", ""},
    {"sDate", "."},
    {"sDecimal", "."},
    {"sList", ";"},
    {"sLongDate", "dddd, d. MMMM yyyy"},
    {"sShortDate", "dd.MM.yyyy"},
    {"sThousand", "'"},
    {"sTime", ":"},
    {"sTimeFormat", "HH:mm:ss"},
    {"iTimePrefix", "0"},
    {"sMonDecimalSep", "."},
    {"sMonThousandSep", "'"},
    {"iNegNumber", "1"},
    {"sNativeDigits", "0123456789"},
    {"NumShape", "1"},
    {"iCalendarType", "1"},
    {"iFirstDayOfWeek", "0"},
    {"iFirstWeekOfYear", "2"},
    {"sGrouping", "3;0"},
    {"sMonGrouping", "3;0"},
    {"sPositiveSign", ""},
    {"sNegativeSign", "-"},
}};

namespace {

const QString kInternational = QStringLiteral("Control Panel\\International");
const QString kIntl = QStringLiteral("intl");

// On Windows 95, 98 and ME: corrects the entries of WIN.INI that differ; true when one was written.
bool correctWinIni() {
  const QString winIni = core::Projekt::FN_Windir() + QStringLiteral("\\WIN.INI");
  bool written = false;
  for (std::size_t i = 0; i < kWinIniValues; ++i) {
    // WIN.INI has always spelt the first entry with a capital.
    const QString name = i == 0 ? QStringLiteral("ICurrDigits") : QString::fromLatin1(kRegionalValues[i].name);
    const QString required = QString::fromLatin1(kRegionalValues[i].value);
    if (core::IniRead(name, kIntl, QString(), winIni) != required && core::IniWrite(name, kIntl, required, winIni))
      written = true;
  }
  return written;
}

}  // namespace

bool SpracheRegion() {
  core::enterProc(QStringLiteral("SpracheRegion"));
  if (!core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("SpracheRegion"), QString()).trimmed().isEmpty())
    return false;
  const auto kind = GetWindowsKind();
  if (!kind) return false;
  if (*kind == 1) return correctWinIni();
  for (const RegionalValue& required : kRegionalValues)
    core::WriteRegValue(core::Hive::CurrentUser, kInternational, QString::fromLatin1(required.name),
                        QString::fromLatin1(required.value));
  return false;
}

}  // namespace shell
