/*
 * Turns one action into a line of six fields, encodes it byte by byte and appends it to a log file
 * chosen by canton, year and kind. The file is opened for each entry and closed when the function
 * ends, so no handle is held between calls. A missing folder and a failed open or write throw
 * different error codes.
 */
#include "core/ActionLog.h"

#include "core/Environment.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>

namespace core {
namespace {

// An empty value counts as not set and gives way to the fallback.
QString firstSet(const QString& name, const QString& fallback) {
  const QString value = GetEnvVar(name);
  return value.isEmpty() ? fallback : value;
}

// Each character is replaced on its own, so a CR LF pair becomes two blanks.
QString oneLine(QString field) {
  field.replace(QLatin1Char('\r'), QLatin1Char(' '));
  field.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return field;
}

QByteArray ansi(const QString& text) {
  QByteArray bytes;
  // toUcs4 joins surrogate pairs, so a character above U+FFFF yields one escape such as
  // "<U+1F600>" instead of two halves.
  for (const char32_t codePoint : text.toUcs4()) {
    const auto byte =
        codePoint <= 0xFFFF ? platform::win1252::fromUnicode(QChar(char16_t(codePoint))) : std::nullopt;
    if (byte)
      bytes.append(static_cast<char>(*byte));
    else
      bytes.append(QStringLiteral("<U+%1>").arg(quint32(codePoint), 4, 16, QLatin1Char('0')).toUpper().toLatin1());
  }
  return bytes;
}

}  // namespace

void LogAction(const QString& text, const QString& number, const QString& description) {
  const Projekt& p = gProjekt();
  const QString path = platform::resolvePath(p.DbPfad + QStringLiteral("FiskaroLog/") + p.Kanton() + p.YearFmt() +
                                             p.NatJur + QStringLiteral(".txt"));
  const QStringList fields = {
      text,
      number,
      description,
      firstSet(QStringLiteral("USERDOMAIN"), QSysInfo::machineHostName()),
      firstSet(QStringLiteral("USERNAME"), GetEnvVar(QStringLiteral("USER"))),
      platform::clock::now().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
  };
  QStringList line;
  for (const QString& field : fields) line << oneLine(field);

  // Append mode creates a missing file but not a missing folder, hence the separate check with its
  // own error.
  if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
    throw Error(errc::kPathNotFound, QStringLiteral("Path not found"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
    throw Error(errc::kPathFileAccess, QStringLiteral("Path/File access error"));
  const QByteArray bytes = ansi(line.join(QStringLiteral(", ")) + QStringLiteral("\r\n"));
  // QFile buffers its output; without the flush a full disk could go unnoticed until the file is
  // closed.
  if (file.write(bytes) != bytes.size() || !file.flush())
    throw Error(errc::kPathFileAccess, QStringLiteral("Path/File access error"));
}

}  // namespace core
