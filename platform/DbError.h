#pragma once

#include <QString>

class QSqlError;

// What went wrong in a database operation. Callers decide by the kind; the number is the
// engine's error number that the program's messages show.
namespace platform {

enum class DbErrorKind {
  Damaged,            // not a database or corrupt: the file wants a repair
  ExclusiveByOther,   // another program holds the file (3356)
  CannotBeExclusive,  // this program holds the file elsewhere (3045)
  Locked,             // data locked by another connection (3186)
  DuplicateKey,       // a unique index refuses the value (3022)
  TableInUse,         // a layout change meets a table in use (3211)
  ColumnExists,       // the column is defined already (3191)
  NotFound,           // no such table, column or index (3265)
  Other,
};

// The numbers the layer reports.
namespace dberr {
inline constexpr int kTableExists = 3010;
inline constexpr int kUpdateWithoutEdit = 3020;
inline constexpr int kNoCurrentRecord = 3021;
inline constexpr int kDuplicateKey = 3022;
inline constexpr int kFileNotFound = 3024;
inline constexpr int kDiskFull = 3026;
inline constexpr int kReadOnly = 3027;
inline constexpr int kDiskError = 3043;
inline constexpr int kInvalidPath = 3044;
inline constexpr int kInUse = 3045;
inline constexpr int kDamaged = 3049;  // damage met by a statement after the opening
inline constexpr int kNoPermission = 3051;
inline constexpr int kEngineError = 3146;  // any other error SQLite reports
inline constexpr int kRecordDeleted = 3167;
inline constexpr int kLocked = 3186;
inline constexpr int kColumnExists = 3191;
inline constexpr int kChangedByOther = 3197;  // the row changed in another program since it was read
inline constexpr int kRelatedRecordRequired = 3201;
inline constexpr int kDatabaseExists = 3204;
inline constexpr int kTableInUse = 3211;
inline constexpr int kItemNotFound = 3265;
inline constexpr int kUnrecognizedFormat = 3343;
inline constexpr int kNumericOverflow = 3349;
inline constexpr int kExclusiveByOther = 3356;
inline constexpr int kObjectClosed = 3420;
inline constexpr int kTypeConversion = 3421;
}  // namespace dberr

struct DbError {
  DbErrorKind kind = DbErrorKind::Other;
  int number = dberr::kEngineError;
  QString text;        // SQLite's text, or the layer's own
  int sqliteCode = 0;  // SQLite's extended result code; 0 when SQLite reported nothing
  QString file;        // the database file, when the error arose on one

  // For an error on a file whose number is one the user can act on (not found, in use,
  // damaged, read-only, disk full, locked): a plain text naming the file in the user's
  // language, with SQLite's text after it only in internal mode. Else the text, followed by
  // SQLite's code when SQLite reported the error.
  QString description() const;
};

// What the descriptions depend on: the user's language (1 German, 2 French, 3 Italian) and
// whether the program runs in internal mode.
struct DbMessageContext {
  int language = 1;
  bool internal = false;
};
using DbMessageContextSource = DbMessageContext (*)();
// The program tells the layer where to find its context; without it: German, not internal.
void setDbMessageContext(DbMessageContextSource source);

// An error of the layer itself, numbered by its kind (Other: the given number).
DbError dbError(DbErrorKind kind, const QString& text, int otherNumber = dberr::kEngineError);

// Where an SQLite error arose: busy and locked mean a table in use during a layout change.
enum class SqlContext { Data, Schema };

// Classifies an error that Qt's SQLite driver reported.
DbError fromSqlError(const QSqlError& error, SqlContext context = SqlContext::Data);

}  // namespace platform
