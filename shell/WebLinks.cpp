/*
 * Reads the machine-wide settings for the redirect service and support, and builds and opens web
 * addresses from them. OpenWebAddress joins a path to the checked base from RedirectServiceUrl;
 * OnlineLinkPath and QueryValue supply parts of such paths. A setting that is absent or fails its
 * check yields an empty text, which callers have to handle.
 */
#include "shell/WebLinks.h"

#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/Paths.h"
#include "shell/FolderText.h"

#include <QUrl>

namespace shell {
namespace {

QString machineSetting(const QString& name) {
  return core::QueryRegValue(platform::Hive::LocalMachine, core::regKeys().gRegKeyRoot, name, QString()).trimmed();
}

// Refuses both kinds of separator and the two dot names, so that the name cannot lead out of the
// folder it is appended to.
bool isPlainFileName(const QString& name) {
  return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
         name != QLatin1String(".") && name != QLatin1String("..");
}

// The address stands on a line of its own, so that it can be copied from the message.
void tellNotOpened(const QString& key, const QString& address) {
  constexpr int kInformation = 64;
  platform::dialogs().msgBoxVLM(core::GetSprachText(key) + QStringLiteral("\n\n") + address, kInformation, QString());
}

}  // namespace

QString RedirectServiceUrl() {
  QString base = machineSetting(QStringLiteral("RedirectServiceUrl"));
  const QUrl url(base, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // Text without a scheme, such as a bare server name, has no host for QUrl and is refused as
  // well.
  if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    return QString();
  // Callers append paths without a leading slash, so the base must end in one.
  if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
  return base;
}

bool OpenWebAddress(const QString& pathAndQuery) {
  const QString base = RedirectServiceUrl();
  if (base.isEmpty()) {
    tellNotOpened(QStringLiteral("Kein Umleitungsdienst"), pathAndQuery);
    return false;
  }
  // The path is joined as it stands: values in its query must have gone through QueryValue()
  // before.
  const QString address = base + pathAndQuery;
  if (platform::launcher().openUrl(QUrl(address, QUrl::StrictMode))) return true;
  tellNotOpened(QStringLiteral("Webadresse nicht geöffnet"), address);
  return false;
}

QString QueryValue(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

QString LinkLanguageCode() {
  const std::int16_t language = core::gProjekt().Sprachwahl;
  return language == 2 ? QStringLiteral("FR") : language == 3 ? QStringLiteral("IT") : QStringLiteral("DT");
}

QString OnlineLinkPath(const QString& key) {
  // A shorter key gives fewer than four characters and is refused. "ONL0123" leads to
  // LINK_ID=00020123.
  const QString number = key.right(4);
  if (number.size() != 4) return QString();
  // Compared with the ASCII digits, because QChar::isDigit() would also accept those of other
  // scripts.
  for (const QChar c : number)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return QString();
  return QStringLiteral("redirect/redirect.asp?LINK_ID=0002") + number + QStringLiteral("&LG=") + LinkLanguageCode();
}

QString RemoteSupportClient(std::int16_t language) {
  if (language < 1 || language > 3) return QString();
  // One setting holds the names for all languages, separated by the character 0xFF: language 2
  // takes the second name, at index 1.
  const QStringList names = machineSetting(QStringLiteral("RemoteSupportClient")).split(QChar(0xFF));
  if (names.size() < language) return QString();
  const QString name = names.at(language - 1).trimmed();
  if (!isPlainFileName(name)) return QString();
  const QString path = platform::resolvePath(core::gProjekt().Pfad + QStringLiteral("pgms/") + name);
  return fileExists(path) ? path : QString();
}

QString SupportMailbox() { return machineSetting(QStringLiteral("SupportMailbox")); }

}  // namespace shell
