/*
 * Answers a case officer's phone number from a text table that is read once and then kept in
 * memory. A lookup resolves the table's path, loads and parses the file when the kept path
 * differs, and searches the rows in order. The kept table is the one shared state; a table that
 * could not be read is kept too, with no rows, until the path changes or resetCaseOfficers drops
 * it.
 */
#include "canton/zg/ZgCaseOfficers.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QFile>
#include <QStringDecoder>

#include <optional>

namespace canton::zg {
namespace {

const QString kTableFile = QStringLiteral("ZG/ZG15Sachbearbeiter.txt");

// The table as read from its file, with the file's path.
struct LoadedTable {
  QString path;
  std::vector<CaseOfficer> rows;
};

std::optional<LoadedTable>& loaded() {
  static std::optional<LoadedTable> table;
  return table;
}

std::vector<CaseOfficer> readTable(const QString& path) {
  QFile file(path);
  QString problem;
  CaseOfficerTable table;
  if (!file.open(QIODevice::ReadOnly)) {
    problem = file.errorString();
  } else {
    table = parseCaseOfficers(file.readAll());
    problem = table.error;
  }
  if (!problem.isEmpty()) {
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Sachbearbeiterliste nicht lesbar")) + QLatin1Char(' ') +
                                      path + QStringLiteral(" (") + problem + QLatin1Char(')'),
                                  0, QString());
    return {};
  }
  // The explicit move matters: returning a member of a local variable is no automatic move, so the
  // rows would be copied.
  return std::move(table.rows);
}

}  // namespace

CaseOfficerTable parseCaseOfficers(const QByteArray& text) {
  CaseOfficerTable table;
  QStringDecoder decode(QStringDecoder::Utf8);
  const QString content = decode(text);
  if (decode.hasError()) {
    table.error = QStringLiteral("UTF-8");
    return table;
  }
  const QStringList lines = content.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString line = lines.at(i);
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    // The "#" counts only in the first column; a line with a blank before it is read as an
    // officer's row.
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const QStringList parts = line.split(QLatin1Char('\t'));
    if (parts.size() != 2 || parts.at(0).trimmed().isEmpty() || parts.at(1).trimmed().isEmpty()) {
      table.rows.clear();
      // Skipped lines count too, so the number fits a text editor: a bad line after two comment
      // lines is "Zeile 3".
      table.error = QStringLiteral("Zeile ") + QString::number(i + 1);
      return table;
    }
    table.rows.push_back({parts.at(0).trimmed(), parts.at(1).trimmed()});
  }
  return table;
}

QString phoneOf(const std::vector<CaseOfficer>& rows, const QString& name) {
  const QString wanted = name.trimmed();
  for (const CaseOfficer& row : rows)
    if (row.name == wanted) return row.phone;
  return QString();
}

QString SachbearbeiterTelefon(const QString& name) {
  // No name, nothing to look up: the table is not read for it.
  if (name.trimmed().isEmpty()) return QString();
  const QString path = platform::resolvePath(core::gProjekt().Pfad + kTableFile);
  if (!loaded() || loaded()->path != path) loaded() = LoadedTable{path, readTable(path)};
  return phoneOf(loaded()->rows, name);
}

void resetCaseOfficers() { loaded().reset(); }

}  // namespace canton::zg
