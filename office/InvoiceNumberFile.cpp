/*
 * Keeps the running invoice number in a text file. NextInvoiceNumber proposes the number after the
 * last line without changing the file; UpdateInvoiceNumberFile raises the stored number later,
 * from what the box then holds. Both use the same lock file beside the data file, and errors come
 * back as texts for the caller to show.
 */
#include "office/InvoiceNumberFile.h"

#include "core/Projekt.h"
#include "core/Texts.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStringList>

namespace office {
namespace {

constexpr int kLockWaitMs = 5000;

struct FileState {
  bool exists = false;
  QString lastLine;
};

// A file that cannot be opened reads as missing. Only the last line counts: "12" with a line break
// gives "12", but a further blank line after it gives an empty text.
FileState readLastLine(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  FileState state{true, {}};
  while (!file.atEnd()) {
    QString line = QString::fromLatin1(file.readLine());
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) line.chop(1);
    state.lastLine = line;
  }
  return state;
}

// A whole number of up to 18 digits, blanks around it allowed.
std::optional<qint64> wholeNumber(const QString& text) {
  const QString t = text.trimmed();
  // 18 digits always fit a qint64, and so does the number plus 1; 19 digits could overflow.
  if (t.isEmpty() || t.size() > 18) return std::nullopt;
  for (QChar ch : t)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return std::nullopt;
  return t.toLongLong();
}

// The message names the file and the line it could not read.
QString notANumber(const QString& path, const QString& line) {
  return core::GetSprachText(QStringLiteral("Die letzte Zeile der Datei ist keine ganze Zahl")) + QStringLiteral(": ") +
         QDir::toNativeSeparators(path) + QStringLiteral("\n\"") + line + QLatin1Char('"');
}

}  // namespace

QString InvoiceNumberFilePath() {
  return QDir(core::gProjekt().DbPfad).filePath(QStringLiteral("FakturaNr.txt"));
}

NextNumber NextInvoiceNumber(const QString& box, const QString& path) {
  if (!box.trimmed().isEmpty()) return {box, std::nullopt};
  QLockFile lock(path + QStringLiteral(".lock"));
  lock.tryLock(kLockWaitMs);
  const FileState state = readLastLine(path);
  if (state.lastLine.trimmed().isEmpty()) return {QStringLiteral("1"), std::nullopt};
  const auto last = wholeNumber(state.lastLine);
  if (!last) return {QString(), notANumber(path, state.lastLine)};
  return {QString::number(*last + 1), std::nullopt};
}

std::optional<QString> UpdateInvoiceNumberFile(const QString& box, const QString& path) {
  const auto number = wholeNumber(box);
  // A box that is blank or holds other text writes nothing and is no error.
  if (!number) return std::nullopt;
  QLockFile lock(path + QStringLiteral(".lock"));
  // The lock is held until the function returns, so no other holder of it can store a higher
  // number between the comparison and the write.
  if (!lock.tryLock(kLockWaitMs))
    return core::GetSprachText(QStringLiteral("Die Datei %1 ist gesperrt.")).arg(QDir::toNativeSeparators(path));
  const FileState state = readLastLine(path);
  if (state.exists) {
    const auto last = wholeNumber(state.lastLine);
    // The stored number never goes down: with 27 in the file, a box of 25 or 27 ends here, while
    // 28 is written.
    if (last && *last >= *number) return std::nullopt;
  }
  QSaveFile file(path);
  // Built at the call, so the text carries the error of the step that has just failed.
  const auto failed = [&] {
    return core::GetSprachText(QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2"))
        .arg(QDir::toNativeSeparators(path), file.errorString());
  };
  if (!file.open(QIODevice::WriteOnly)) return failed();
  // A failed write needs no check of its own, since QSaveFile then refuses the commit and the old
  // file stays in place.
  file.write(QByteArray::number(*number) + "\r\n");
  if (!file.commit()) return failed();
  return std::nullopt;
}

}  // namespace office
