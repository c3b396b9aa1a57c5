#pragma once

#include "setup/Installation.h"
#include "setup/KantonCode.h"
#include "setup/OwnTexts.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The lines of orders.txt and what the installer checks before it runs any of them.
namespace setup {

// The lines of the file: each ends with CR LF or LF, and a last line without a break counts
// too. Nothing when the file cannot be read.
std::optional<std::vector<QString>> readOrderLines(const QString& path);

// Column i of a line split at TAB; "" when the line has fewer columns.
QString column(const QStringList& columns, int index);

// Every path token replaced by the data folder ("[DB_Pfad…]") or the program folder ("[Pfad…]").
QString ReplacePathTokens(QString text, const QString& dataFolder, const QString& programFolder);
bool beginsWithPathToken(const QString& text);

// "alle" and a selected canton's code: true; anything else ("KL" included): false.
bool KantonOk(const QString& kantonColumn, const KantonFlags& flags);
// Whether a line runs: in a "CH" package only the lines of "alle", "KL" and the selected
// cantons; in any other package every line.
bool lineRuns(const QStringList& columns, const Installation& installation);

bool isFileCommand(const QString& command);
bool isRegistryCommand(const QString& command);

// A target folder or file and the source of a file command, as native paths.
QString targetFolderOf(const QStringList& columns, const Installation& installation);
QString targetFileOf(const QStringList& columns, const Installation& installation);
QString sourceFileOf(const QStringList& columns, const QString& packageFolder);

// Why a line cannot run: the line's number, what is refused and its text.
struct Refusal {
  int line = 0;
  OwnText what = OwnText::RefusedTarget;
  QString text;
};

// The first line that the installer refuses to run, whether it would run now or not.
std::optional<Refusal> refusedLine(const std::vector<QString>& lines, const Installation& installation,
                                   const QString& packageFolder);

// The first line that will run and whose source is missing: its target file, for the message.
std::optional<QString> firstMissingSource(const std::vector<QString>& lines, const Installation& installation,
                                          const QString& packageFolder);

}  // namespace setup
