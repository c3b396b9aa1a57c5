#include "tools/demodata/DemoSettings.h"

#include <QDir>

namespace demodata {
namespace {

// The product key, where the start-up reads the folders.
const QString kProductKey = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro");

QString withTrailingSeparator(const QString& folder) { return QDir(folder).absolutePath() + QLatin1Char('/'); }

}  // namespace

bool writeDemoSettings(platform::SettingsStore& store, const QString& dataFolder, const QString& programFolder) {
  const bool data = store.setValue(platform::Hive::CurrentUser, kProductKey, QStringLiteral("DB_Pfad_J"),
                                   withTrailingSeparator(dataFolder));
  const bool program = store.setValue(platform::Hive::CurrentUser, kProductKey, QStringLiteral("Pfad_J"),
                                      withTrailingSeparator(programFolder));
  // The demo's representative firm is the one in use, as its window ticks it.
  const bool firm = store.setValue(platform::Hive::CurrentUser, kProductKey, QStringLiteral("FirmaID"), QStringLiteral("1"));
  // The Bern build asks for its language at its first start unless one is stored: the demo's is German.
  const bool bern = store.setValue(platform::Hive::CurrentUser, kProductKey + QStringLiteral("\\2015\\J\\BE"),
                                   QStringLiteral("Sprache"), QStringLiteral("1"));
  // The Valais build asks the same way: the demo's is French, the language of its forms.
  const bool valais = store.setValue(platform::Hive::CurrentUser, kProductKey + QStringLiteral("\\2015\\J\\VS"),
                                     QStringLiteral("Sprache"), QStringLiteral("2"));
  return data && program && firm && bern && valais;
}

}  // namespace demodata
