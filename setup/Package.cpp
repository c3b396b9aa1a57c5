#include "setup/Package.h"

#include "setup/OwnTexts.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"

#include <QFile>

namespace setup {
namespace {

constexpr int kSubscriptOutOfRange = 9;
constexpr int kFileNotFound = 53;

}  // namespace

Package::Package(QString folder) : folder_(std::move(folder)) {
  if (!folder_.isEmpty() && !folder_.endsWith(QLatin1Char('/'))) folder_ += QLatin1Char('/');
}

QString Package::lookUp(const QString& fileName, const QString& key) const {
  const QString path = filePath(fileName);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    showError(kFileNotFound, ownText(OwnText::FileMissing, language_).arg(path));
    return {};
  }
  int number = 0;
  while (!file.atEnd()) {
    QByteArray line = file.readLine();
    ++number;
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    const QString text = platform::win1252::decode(line);
    const qsizetype equal = text.indexOf(QLatin1Char('='));
    if (equal < 0) {
      showError(kSubscriptOutOfRange, ownText(OwnText::LineWithoutEqual, language_).arg(number).arg(path));
      return {};
    }
    if (text.left(equal).compare(key, Qt::CaseInsensitive) != 0) continue;
    return text.mid(equal + 1).section(QLatin1Char('='), 0, 0);
  }
  return {};
}

QString Package::ReadParameter(const QString& key) const { return lookUp(QStringLiteral("parameters.txt"), key); }

QString Package::ReadLanguageText(const QString& key) const {
  QString text = lookUp(QStringLiteral("language.txt"), key);
  text.replace(QLatin1String("\\n"), QStringLiteral("\r"));
  text.replace(QLatin1String("[ProductName]"), caption_);
  return text;
}

QString Package::languageLetter() const {
  return language_ == 2 ? QStringLiteral("F") : language_ == 3 ? QStringLiteral("I") : QStringLiteral("D");
}

QString Package::text(const QString& name) const { return ReadLanguageText(name + languageLetter()); }

void Package::showError(int number, const QString& description) const {
  platform::dialogs().msgBoxVLM(QStringLiteral("Error ") + QString::number(number) + QLatin1Char('\r') + description,
                                kStyleCritical, caption_);
}

}  // namespace setup
