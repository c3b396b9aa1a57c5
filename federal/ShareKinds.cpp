/*
 * Corrects the wording of share-capital kinds and finds the code for a kind in text files, one per
 * form and language. The lookup compares trimmed upper-case texts, so case and outer blanks do not
 * matter. Files are read anew on each call.
 */
#include "federal/ShareKinds.h"

#include "core/ActionLog.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "platform/Paths.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QStringList>

#include <optional>

namespace federal {
namespace {

QString normalised(const QString& text) { return text.trimmed().toUpper(); }

// The code of the matching line of one language's file: nothing when the file is missing or
// holds no match, "" with a log line when it cannot be read.
std::optional<QString> codeInFile(const QString& wanted, const QString& formCode, int language) {
  const QString path =
      platform::resolvePath(core::gProjekt().Pfad + formCode + QStringLiteral("_TitelArt%1.txt").arg(language));
  QFile file(path);
  if (!file.exists()) return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) {
    // A log that fails too must not stop the calculation, so its error is dropped.
    try {
      core::LogAction(QStringLiteral("Title kind file %1 unreadable: %2").arg(path, file.errorString()), {}, {});
    } catch (const core::Error&) {
    }
    return QString();
  }
  const QStringList lines = platform::win1252::decode(file.readAll()).split(QLatin1Char('\n'));
  for (QString line : lines) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    // The code fills the first four characters, one separator follows and the text starts at index
    // 5: "1234 Name" gives "1234" for "name".
    if (normalised(line.mid(5)) == wanted) return line.left(4);
  }
  return std::nullopt;
}

}  // namespace

QString ShareCapitalKindText(const QString& text) {
  QString corrected = text;
  corrected.replace(QStringLiteral("stammstamm"), QStringLiteral("stamm"));
  // "Stimm" does not contain "Simm", so correct texts stay as they are.
  corrected.replace(QStringLiteral("Simm"), QStringLiteral("Stimm"));
  return corrected;
}

QString ShareTitleKindCode(const QString& text, const QString& formCode) {
  const QString wanted = normalised(text);
  const int own = core::gProjekt().Sprachwahl;
  QList<int> order{own};
  for (int language : {1, 2, 3})
    if (language != own) order << language;
  // An empty code from an unreadable file also ends the search; only nullopt moves on to the next
  // language.
  for (int language : order)
    if (auto code = codeInFile(wanted, formCode, language)) return *code;
  return {};
}

}  // namespace federal
