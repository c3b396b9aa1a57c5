#include "setup/Orders.h"

#include "platform/Paths.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

#include <sys/stat.h>

namespace setup {
namespace {

constexpr std::array<const char*, 8> kTokens = {"[DB_Pfad_N]", "[Pfad_N]", "[DB_Pfad_J]", "[Pfad_J]",
                                               "[DB_Pfad_L]", "[Pfad_L]", "[DB_Pfad]",   "[Pfad]"};

QStringList segments(const QString& path) {
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return p.split(QLatin1Char('/'));
}

// A ".." segment, or a NUL, which would end the path the system sees before the one checked.
bool badFolder(const QString& path) { return segments(path).contains(QStringLiteral("..")) || path.contains(QChar(0)); }

QString native(QString path) { return path.replace(QLatin1Char('\\'), QLatin1Char('/')); }

// The path with its deepest existing folder resolved through symbolic links.
QString realPath(const QString& path) {
  QString existing = QDir::cleanPath(path);
  QString rest;
  while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
    const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return {};
    rest = existing.mid(slash) + rest;
    existing = existing.left(slash);
    if (existing.isEmpty()) existing = QStringLiteral("/");
  }
  const QString canonical = QFileInfo(existing).canonicalFilePath();
  if (canonical.isEmpty()) return {};
  return QDir::cleanPath(canonical + rest);
}

bool inside(const QString& path, const QString& folder) {
  if (folder.isEmpty()) return false;
  const QString root = QFileInfo(folder).canonicalFilePath();
  if (root.isEmpty() || path.isEmpty()) return false;
  return path == root || path.startsWith(root == QLatin1String("/") ? root : root + QLatin1Char('/'));
}

bool badFileName(const QString& name) {
  return name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')) ||
         name.contains(QLatin1Char('\\')) || name.contains(QChar(0));
}

bool badKey(const QString& key) {
  const QStringList parts = segments(key);
  if (parts.size() < 2 || parts.front().compare(QLatin1String("Velmont"), Qt::CaseInsensitive) != 0) return true;
  for (const QString& part : parts)
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) return true;
  return false;
}

// The folders and the group that the administration tools, running as root, open to the data
// group: a package may not set them, or an update could have any folder opened.
bool guardedValue(const QString& valueName) {
  static const QStringList kGuarded = {QStringLiteral("DB_Pfad_N"), QStringLiteral("DB_Pfad_J"), QStringLiteral("DB_Pfad"),
                                       QStringLiteral("Pfad_N"),    QStringLiteral("Pfad_J"),    QStringLiteral("Pfad"),
                                       QStringLiteral("DataGroup")};
  return kGuarded.contains(valueName.trimmed(), Qt::CaseInsensitive);
}

bool regularFile(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<Refusal> refusal(const QStringList& columns, const Installation& installation, const QString& packageFolder) {
  const QString command = column(columns, 0);
  const QString target = column(columns, 1);
  if (isRegistryCommand(command)) {
    const QString key = ReplacePathTokens(target, installation.dataFolder, installation.programFolder);
    if (badKey(key)) return Refusal{0, OwnText::RefusedKey, target};
    if (guardedValue(column(columns, 2))) return Refusal{0, OwnText::RefusedValueName, column(columns, 2)};
    return std::nullopt;
  }
  if (!isFileCommand(command)) return std::nullopt;
  if (!beginsWithPathToken(target) || badFolder(target)) return Refusal{0, OwnText::RefusedTarget, target};
  const QString folder = realPath(targetFolderOf(columns, installation));
  if (!inside(folder, installation.programFolder) && !inside(folder, installation.dataFolder))
    return Refusal{0, OwnText::RefusedTarget, target};
  const QString name = column(columns, 3);
  if (badFileName(name)) return Refusal{0, OwnText::RefusedFileName, name};
  if (command == QLatin1String("unlink")) return std::nullopt;
  const QString sourceFolder = column(columns, 2);
  if (badFolder(sourceFolder)) return Refusal{0, OwnText::RefusedSourceFolder, sourceFolder};
  const QString source = sourceFileOf(columns, packageFolder);
  if (QFileInfo(source).exists() || QFileInfo(source).isSymLink()) {
    if (!inside(realPath(source), packageFolder) || !regularFile(source))
      return Refusal{0, OwnText::RefusedSource, sourceFolder + QLatin1Char('\\') + name};
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<QString>> readOrderLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  std::vector<QString> lines;
  while (!file.atEnd()) {
    QByteArray line = file.readLine();
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    lines.push_back(platform::win1252::decode(line));
  }
  return lines;
}

QString column(const QStringList& columns, int index) { return index < columns.size() ? columns.at(index) : QString(); }

QString ReplacePathTokens(QString text, const QString& dataFolder, const QString& programFolder) {
  for (const char* token : kTokens) {
    const QLatin1String name(token);
    text.replace(name, name.startsWith(QLatin1String("[DB_")) ? dataFolder : programFolder);
  }
  return text;
}

bool beginsWithPathToken(const QString& text) {
  for (const char* token : kTokens)
    if (text.startsWith(QLatin1String(token))) return true;
  return false;
}

bool KantonOk(const QString& kantonColumn, const KantonFlags& flags) {
  if (kantonColumn == QLatin1String("alle")) return true;
  const int index = KantonIndex(kantonColumn);
  return index >= 0 && flags.at(static_cast<std::size_t>(index));
}

bool lineRuns(const QStringList& columns, const Installation& installation) {
  if (installation.kanton != QLatin1String("CH")) return true;
  const QString kanton = column(columns, 4);
  return KantonOk(kanton, installation.flags) || kanton == QLatin1String("KL");
}

bool isFileCommand(const QString& command) {
  return command == QLatin1String("copy") || command == QLatin1String("create") || command == QLatin1String("unlink");
}

bool isRegistryCommand(const QString& command) {
  return command == QLatin1String("setkey") || command == QLatin1String("logkey");
}

QString targetFolderOf(const QStringList& columns, const Installation& installation) {
  return platform::resolvePath(native(ReplacePathTokens(column(columns, 1), installation.dataFolder, installation.programFolder)));
}

QString targetFileOf(const QStringList& columns, const Installation& installation) {
  return platform::resolvePath(targetFolderOf(columns, installation) + QLatin1Char('/') + column(columns, 3));
}

QString sourceFileOf(const QStringList& columns, const QString& packageFolder) {
  QString folder = packageFolder;
  if (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  return platform::resolvePath(folder + native(column(columns, 2)) + QLatin1Char('/') + column(columns, 3));
}

std::optional<Refusal> refusedLine(const std::vector<QString>& lines, const Installation& installation,
                                   const QString& packageFolder) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].isEmpty()) continue;
    if (auto refused = refusal(lines[i].split(QLatin1Char('\t')), installation, packageFolder)) {
      refused->line = static_cast<int>(i) + 1;
      return refused;
    }
  }
  return std::nullopt;
}

std::optional<QString> firstMissingSource(const std::vector<QString>& lines, const Installation& installation,
                                          const QString& packageFolder) {
  for (const QString& line : lines) {
    const QStringList columns = line.split(QLatin1Char('\t'));
    const QString command = column(columns, 0);
    if ((command != QLatin1String("copy") && command != QLatin1String("create")) || !lineRuns(columns, installation)) continue;
    if (command == QLatin1String("create") && QFileInfo::exists(targetFileOf(columns, installation))) continue;
    if (!QFileInfo::exists(sourceFileOf(columns, packageFolder))) return targetFileOf(columns, installation);
  }
  return std::nullopt;
}

}  // namespace setup
