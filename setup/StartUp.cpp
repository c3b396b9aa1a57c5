#include "setup/StartUp.h"

#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "setup/KantonCode.h"
#include "setup/OwnTexts.h"
#include "setup/Registry.h"
#include "setup/SystemLanguage.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace setup {
namespace {

constexpr int kInvalidArgument = 5;
const QString kProductKey = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro");
const QString kSalaryKey = QStringLiteral("SOFTWARE\\Velmont\\Brevora");

QString withoutTrailingSeparator(QString folder) {
  if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  return folder;
}

bool validKanton(const QString& kanton) {
  return KantonIndex(kanton) >= 0 || kanton == QLatin1String("CH") || kanton == QLatin1String("KL") ||
         kanton == QLatin1String("LA");
}

bool validNatJur(const QString& natJur) {
  return natJur == QLatin1String("N") || natJur == QLatin1String("J") || natJur == QLatin1String("K") ||
         natJur == QLatin1String("L");
}

bool validJahr(const QString& jahr) {
  static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
  return fourDigits.match(jahr).hasMatch();
}

// The first parameter present with a value outside its set: its key and value.
std::optional<std::pair<QString, QString>> badParameter(const QString& kanton, const QString& natJur, const QString& jahr) {
  if (!kanton.isEmpty() && !validKanton(kanton)) return std::pair{QStringLiteral("Kanton"), kanton};
  if (!natJur.isEmpty() && !validNatJur(natJur)) return std::pair{QStringLiteral("NatJur"), natJur};
  if (!jahr.isEmpty() && !validJahr(jahr)) return std::pair{QStringLiteral("Jahr"), jahr};
  return std::nullopt;
}

bool anyCantonBuild(const QString& programFolder, const QString& prefix, const QString& year) {
  for (int i = 0; i < kKantonCount; ++i)
    if (programInstalled(programFolder, prefix + KantonCode(i) + year)) return true;
  return false;
}

}  // namespace

bool programInstalled(const QString& programFolder, const QString& name) {
  if (programFolder.isEmpty()) return false;
  const QString base = programFolder + QStringLiteral("/PGMS/") + name;
  return QFileInfo(platform::resolvePath(base)).isFile() || QFileInfo(platform::resolvePath(base + QStringLiteral(".exe"))).isFile();
}

QString notInstalledMessage(const Package& package) {
  const QChar cr(13);
  return QStringLiteral("Deutsch:") + cr + package.ReadLanguageText(QStringLiteral("NichtInstalliertD")) + cr + cr +
         QStringLiteral("Français:") + cr + package.ReadLanguageText(QStringLiteral("NichtInstalliertF")) + cr + cr +
         QStringLiteral("Italiano:") + cr + package.ReadLanguageText(QStringLiteral("NichtInstalliertI"));
}

StartUpResult startUp(Package& package) {
  StartUpResult result;
  Installation& in = result.installation;
  package.setLanguage(languageNumber(SystemLanguageCode()));
  in.kanton = package.ReadParameter(QStringLiteral("Kanton"));
  in.natJur = package.ReadParameter(QStringLiteral("NatJur"));
  in.jahr = package.ReadParameter(QStringLiteral("Jahr"));
  const bool fullInst = package.ReadParameter(QStringLiteral("FullInst")) == QLatin1String("TRUE");
  if (const auto bad = badParameter(in.kanton, in.natJur, in.jahr)) {
    package.showError(kInvalidArgument, ownText(OwnText::BadParameter, package.language()).arg(bad->first, bad->second));
    return result;
  }

  const QString year = in.jahr.right(2);
  const QString prefix = QStringLiteral("FISK") + in.natJur;
  bool installed = false;
  if (in.kanton != QLatin1String("LA")) {
    const QString kind = in.natJur == QLatin1String("K") ? QStringLiteral("N") : in.natJur;
    in.dataFolder = withoutTrailingSeparator(RegReadValue(kProductKey, QStringLiteral("DB_Pfad_") + kind, QString()));
    in.programFolder = withoutTrailingSeparator(RegReadValue(kProductKey, QStringLiteral("Pfad_") + kind, QString()));
    const bool allCantons = fullInst && programInstalled(in.programFolder, prefix + QStringLiteral("CH"));
    if (KantonIndex(in.kanton) >= 0)
      installed = programInstalled(in.programFolder, prefix + in.kanton + year) || allCantons;
    else if (in.kanton == QLatin1String("KL"))
      installed = anyCantonBuild(in.programFolder, QStringLiteral("FISKN"), year);
    else if (in.kanton == QLatin1String("CH"))
      installed = anyCantonBuild(in.programFolder, prefix, year) || allCantons;
  } else {
    in.dataFolder = withoutTrailingSeparator(RegReadValue(kSalaryKey, QStringLiteral("DB_Pfad"), QString()));
    in.programFolder = withoutTrailingSeparator(RegReadValue(kSalaryKey, QStringLiteral("Pfad"), QString()));
    installed = programInstalled(in.programFolder, QStringLiteral("FISKNBR05"));
  }
  if (!installed) {
    platform::dialogs().msgBoxVLM(notInstalledMessage(package), kStyleCritical, QStringLiteral("critical"));
    result.kind = StartKind::NotInstalled;
    return result;
  }

  in.displayName = in.natJur == QLatin1String("N")   ? QStringLiteral("Fiskaro")
                   : in.natJur == QLatin1String("J") ? QStringLiteral("Fiskaro jur.Pers")
                                                     : QString();
  const QString product = in.natJur == QLatin1String("K")   ? package.text(QStringLiteral("KLText"))
                          : in.natJur == QLatin1String("J") ? package.text(QStringLiteral("Jur2Text"))
                                                            : package.text(QStringLiteral("Nat2Text"));
  const QString installation = package.text(QStringLiteral("Installation"));
  result.caption = in.natJur == QLatin1String("L")
                       ? QStringLiteral("Fiskaro ") + QStringLiteral(" - ") + package.text(QStringLiteral("LAText")) +
                             QLatin1Char(' ') + installation
                       : QStringLiteral("Fiskaro ") + in.jahr + QStringLiteral(" - ") + product + QLatin1Char(' ') + installation;
  package.setCaption(result.caption);

  result.kind = StartKind::RunNow;
  if (in.kanton == QLatin1String("CH")) {
    bool missing = false;
    for (int i = 0; i < kKantonCount; ++i) {
      const bool present = programInstalled(in.programFolder, prefix + KantonCode(i) + year);
      in.flags.at(static_cast<std::size_t>(i)) = present;
      missing = missing || !present;
    }
    if (fullInst && missing) result.kind = StartKind::ChooseCantons;
  }
  return result;
}

}  // namespace setup
