#include "core/Ini.h"

#include "core/Files.h"
#include "core/Globals.h"
#include "platform/Paths.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <optional>

namespace core {
namespace {

constexpr int kMaxValueLength = 127;  // a buffer of 128 characters with its terminator

struct Line {
  QString text;
  std::optional<QString> section;  // set on a section header
  QString key;                     // set on a "key=value" line
  QString value;
};

std::vector<Line> parse(const QString& content) {
  std::vector<Line> lines;
  QString normalised = content;
  normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList raw = normalised.split(QLatin1Char('\n'));
  if (!raw.isEmpty() && raw.back().isEmpty()) raw.removeLast();
  for (const QString& text : raw) {
    Line line{text, std::nullopt, {}, {}};
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1Char('['))) {
      const auto close = trimmed.indexOf(QLatin1Char(']'));
      line.section = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
    } else if (const auto eq = text.indexOf(QLatin1Char('=')); eq > 0) {
      line.key = text.left(eq).trimmed();
      line.value = text.mid(eq + 1).trimmed();
    }
    lines.push_back(line);
  }
  return lines;
}

std::optional<std::vector<Line>> load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return parse(platform::win1252::decode(file.readAll()));
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A value in matching quotes reads without them.
QString unquoted(const QString& value) {
  if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
      value.back() == value.front())
    return value.mid(1, value.size() - 2);
  return value;
}

}  // namespace

QString IniRead(const QString& key, const QString& section, const QString& defaultValue, const QString& file) {
  enterProc(QStringLiteral("IniRead$"));
  const auto lines = load(platform::resolvePath(file));
  QString result = defaultValue;
  if (lines) {
    bool inSection = false;
    for (const Line& line : *lines) {
      if (line.section) {
        if (inSection) break;
        inSection = same(*line.section, section);
      } else if (inSection && !line.key.isEmpty() && same(line.key, key)) {
        result = unquoted(line.value);
        break;
      }
    }
  }
  return result.left(kMaxValueLength).trimmed();
}

bool IniWrite(const QString& key, const QString& section, const QString& value, const QString& file) {
  enterProc(QStringLiteral("IniWrite"));
  const auto cut = std::max(file.lastIndexOf(QLatin1Char('\\')), file.lastIndexOf(QLatin1Char('/')));
  if (cut > 0 && !QFileInfo(platform::resolvePath(file.left(cut))).isFile()) CreateFolderTree(file.left(cut));
  const QString path = platform::resolvePath(file);
  if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) return false;

  std::vector<Line> lines = load(path).value_or(std::vector<Line>{});
  const QString entry = key + QLatin1Char('=') + value;
  std::optional<std::size_t> sectionAt;
  std::optional<std::size_t> keyAt;
  std::size_t insertAt = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (line.section) {
      if (sectionAt) break;
      if (same(*line.section, section)) {
        sectionAt = i;
        insertAt = i + 1;
      }
    } else if (sectionAt) {
      if (!line.key.isEmpty() && same(line.key, key)) {
        keyAt = i;
        break;
      }
      if (!line.text.trimmed().isEmpty()) insertAt = i + 1;
    }
  }
  if (keyAt) {
    lines[*keyAt].text = lines[*keyAt].key + QLatin1Char('=') + value;
  } else if (sectionAt) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), Line{entry, std::nullopt, key, value});
  } else {
    lines.push_back(Line{QLatin1Char('[') + section + QLatin1Char(']'), section, {}, {}});
    lines.push_back(Line{entry, std::nullopt, key, value});
  }

  QString content;
  for (const Line& line : lines) content += line.text + QStringLiteral("\r\n");
  const auto bytes = platform::win1252::encode(content);
  if (!bytes) return false;
  // Written through a temporary file, so a failed write keeps the old file.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(*bytes);
  return out.commit();
}

}  // namespace core
