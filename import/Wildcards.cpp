/*
 * Keeps remembered commune choices as one line of text and moves that line between memory and a
 * file. Reading goes from the first line of the file through decoding to parse; writing goes from
 * line() through encoding to a replacement of the whole file. add refuses separators inside
 * values, which lets parse split the line again without any escaping.
 */
#include "import/Wildcards.h"

#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace clientimport {
namespace {

constexpr QChar kEntry = QLatin1Char('|');
constexpr QChar kPart = QChar(0x00A6);

QString recorded(const QString& value) { return value.isEmpty() ? QStringLiteral("?") : value; }

}  // namespace

Wildcards Wildcards::parse(const QString& line) {
  Wildcards result;
  const QStringList entries = line.split(kEntry, Qt::SkipEmptyParts);
  for (const QString& entry : entries) {
    // Empty parts are kept here, unlike empty entries above, so "Bern¦¦Bern¦3000" still counts
    // four parts.
    const QStringList parts = entry.split(kPart);
    if (parts.size() != 4) continue;
    result.entries_.push_back({parts[0], parts[1], parts[2], parts[3]});
  }
  return result;
}

QString Wildcards::line() const {
  QString text;
  for (const Wildcard& w : entries_)
    text += kEntry + w.placeFound + kPart + w.postcodeFound + kPart + w.place + kPart + w.postcode;
  return text;
}

std::optional<Wildcard> Wildcards::find(const QString& place, const QString& postcode) const {
  for (const Wildcard& w : entries_)
    if (w.placeFound == place && w.postcodeFound == postcode) return w;
  return std::nullopt;
}

bool Wildcards::add(const QString& placeFound, const QString& postcodeFound, const QString& place,
                    const QString& postcode) {
  // All four values are checked before anything is appended, so a refusal leaves the list as it
  // was.
  for (const QString* value : {&placeFound, &postcodeFound, &place, &postcode})
    if (value->contains(kEntry) || value->contains(kPart)) return false;
  entries_.push_back({recorded(placeFound), recorded(postcodeFound), place, postcode});
  return true;
}

QString wildcardsReadPath(const QString& userFolder, const QString& programFolder) {
  const QString own = QDir(userFolder).filePath(QStringLiteral("wildcards.txt"));
  if (QFile::exists(own)) return own;
  const QString shipped = QDir(programFolder).filePath(QStringLiteral("wildcards.txt"));
  // With neither file present the user's path comes back, and readWildcards turns the failed open
  // into an empty set.
  return QFile::exists(shipped) ? shipped : own;
}

Wildcards readWildcards(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray first = file.readLine();
  // One line end, as the writer puts it: a carriage return inside a value stays.
  if (first.endsWith('\n')) first.chop(1);
  if (first.endsWith('\r')) first.chop(1);
  return Wildcards::parse(platform::win1252::decode(first));
}

std::optional<QString> writeWildcards(const Wildcards& wildcards, const QString& path) {
  const auto bytes = platform::win1252::encode(wildcards.line() + QStringLiteral("\r\n"));
  if (!bytes) return QStringLiteral("ein Zeichen ist in der Datei nicht darstellbar");
  QDir().mkpath(QFileInfo(path).path());
  // The target is replaced only by commit; a short write or a failed commit leaves the previous
  // file in place.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit())
    return file.errorString();
  return std::nullopt;
}

}  // namespace clientimport
