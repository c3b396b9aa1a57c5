#include "platform/DbError.h"

#include <QSqlError>

namespace platform {

namespace {

// SQLite's primary result codes the classification needs.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoErr = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteConstraint = 19;
constexpr int kSqliteNotADb = 26;
// Extended codes of SQLITE_CONSTRAINT.
constexpr int kConstraintForeignKey = 787;
constexpr int kConstraintPrimaryKey = 1555;
constexpr int kConstraintUnique = 2067;

int numberOf(DbErrorKind kind, int otherNumber) {
  switch (kind) {
    case DbErrorKind::Damaged: return dberr::kUnrecognizedFormat;
    case DbErrorKind::ExclusiveByOther: return dberr::kExclusiveByOther;
    case DbErrorKind::CannotBeExclusive: return dberr::kInUse;
    case DbErrorKind::Locked: return dberr::kLocked;
    case DbErrorKind::DuplicateKey: return dberr::kDuplicateKey;
    case DbErrorKind::TableInUse: return dberr::kTableInUse;
    case DbErrorKind::ColumnExists: return dberr::kColumnExists;
    case DbErrorKind::NotFound: return dberr::kItemNotFound;
    case DbErrorKind::Other: break;
  }
  return otherNumber;
}

}  // namespace

QString DbError::description() const {
  if (sqliteCode == 0) return text;
  return QStringLiteral("%1 (SQLite %2)").arg(text, QString::number(sqliteCode));
}

DbError dbError(DbErrorKind kind, const QString& text, int otherNumber) {
  return DbError{kind, numberOf(kind, otherNumber), text, 0};
}

DbError fromSqlError(const QSqlError& error, SqlContext context) {
  bool known = false;
  const int code = error.nativeErrorCode().toInt(&known);
  DbError result;
  result.sqliteCode = known ? code : 0;
  result.text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
  DbErrorKind kind = DbErrorKind::Other;
  int number = dberr::kEngineError;
  switch (code & 0xFF) {
    case kSqliteCorrupt:
    case kSqliteNotADb: kind = DbErrorKind::Damaged; break;
    case kSqliteBusy:
    case kSqliteLocked: kind = context == SqlContext::Schema ? DbErrorKind::TableInUse : DbErrorKind::Locked; break;
    case kSqliteConstraint:
      if (code == kConstraintUnique || code == kConstraintPrimaryKey)
        kind = DbErrorKind::DuplicateKey;
      else if (code == kConstraintForeignKey)
        number = dberr::kRelatedRecordRequired;
      break;
    case kSqliteCantOpen: number = dberr::kNoPermission; break;
    case kSqliteReadOnly: number = dberr::kReadOnly; break;
    case kSqliteIoErr: number = dberr::kDiskError; break;
    default: break;
  }
  result.kind = kind;
  result.number = numberOf(kind, number);
  return result;
}

}  // namespace platform
