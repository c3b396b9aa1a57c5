// linkdb <path> <German links> <French links>: writes the link database of the Online menu,
// table tbl_Data with link set 2 in German and French (no Italian text), replacing the file
// there. The database is made in a private folder and moved into place complete.

#include "platform/Database.h"
#include "platform/ReplaceFile.h"
#include "platform/TableDef.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

// Returns 1 so that main can write "return fail(...)" and end with that exit code in one
// statement.
int fail(const QString& message) {
  std::fprintf(stderr, "linkdb: %s\n", qPrintable(message));
  return 1;
}

// A file that can't be opened gives nullopt, while an empty file gives an empty text, which main
// accepts and stores.
std::optional<QString> readText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(file.readAll());
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  // The program name counts as the first argument, so three paths make four.
  if (args.size() != 4) return fail(QStringLiteral("usage: linkdb <crp15.fisk> <links_de.txt> <links_fr.txt>"));
  const QFileInfo target(args.at(1));
  const std::optional<QString> german = readText(args.at(2));
  const std::optional<QString> french = readText(args.at(3));
  if (!german || !french) return fail(QStringLiteral("cannot read the link texts"));

  // The folder and what is left in it go away when work leaves scope, on the early error returns
  // as well.
  QTemporaryDir work;
  if (!work.isValid()) return fail(QStringLiteral("no temporary folder"));
  const QString made = work.filePath(target.fileName());
  {
    // The enclosing block ends the life of db before replaceFile runs, so that the file is no
    // longer held by this object when it is moved.
    auto db = platform::Database::create(made);
    if (!db.ok()) return fail(db.error().description());
    platform::TableDef table{QStringLiteral("tbl_Data"),
                             {{QStringLiteral("IDX"), platform::ColumnType::Long, 0},
                              {QStringLiteral("mnuGerman"), platform::ColumnType::Memo, 0},
                              {QStringLiteral("mnuFrench"), platform::ColumnType::Memo, 0},
                              {QStringLiteral("mnuItalian"), platform::ColumnType::Memo, 0}},
                             {}};
    if (auto created = db.value().createTable(table); !created.ok()) return fail(created.error().description());
    // The three values fill the question marks in column order, with 2 as IDX; mnuItalian gets its
    // NULL in the statement itself.
    auto inserted = db.value().execute(
        QStringLiteral("INSERT INTO \"tbl_Data\" (\"IDX\", \"mnuGerman\", \"mnuFrench\", \"mnuItalian\") VALUES (?, ?, ?, NULL)"),
        {2, *german, *french});
    if (!inserted.ok()) return fail(inserted.error().description());
  }

  // A set result is the error message; an empty one means the file is in place.
  if (const auto failed = platform::replaceFile(made, target.absoluteFilePath())) return fail(*failed);
  return 0;
}
