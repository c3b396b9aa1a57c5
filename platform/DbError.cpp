/*
 * Classifies database errors and words them for the user. fromSqlError() reduces SQLite's code to
 * a kind, or to a number of its own where the kind stays Other, and numberOf() settles the final
 * number. description() later picks a plain text by that number and falls back to the engine's
 * text when there is none or no file is known. Language and mode come from one function pointer
 * shared by the whole program.
 */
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
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteConstraint = 19;
constexpr int kSqliteNotADb = 26;
// Extended codes of SQLITE_CONSTRAINT.
constexpr int kConstraintForeignKey = 787;
// An extended code carries its primary code in the low byte: 1555 is 6 * 256 + 19, so masking with
// 0xFF gives 19, the constraint code.
constexpr int kConstraintPrimaryKey = 1555;
constexpr int kConstraintUnique = 2067;

// Each kind except Other has one fixed number and ignores otherNumber. The switch has no default,
// so a compiler can warn when a new kind is not handled.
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

DbMessageContextSource& contextSource() {
  static DbMessageContextSource source = nullptr;
  return source;
}

struct PlainText {
  const char* german;
  const char* french;
  const char* italian;
};

// The texts of the numbers a user can act on; %1 is the file.
const PlainText* plainText(int number) {
  static const PlainText notFound{"Die Datei %1 wurde nicht gefunden.", "Le fichier %1 est introuvable.",
                                  "Il file %1 non è stato trovato."};
  static const PlainText inUse{"Die Datei %1 wird von einem anderen Programm verwendet.",
                               "Le fichier %1 est utilisé par un autre programme.",
                               "Il file %1 è utilizzato da un altro programma."};
  static const PlainText damagedAtOpening{"Die Datei %1 ist beschädigt oder keine Datenbank.",
                                          "Le fichier %1 est endommagé ou n'est pas une base de données.",
                                          "Il file %1 è danneggiato o non è una banca dati."};
  static const PlainText damaged{
      "Die Datenbank %1 ist beschädigt. Bitte reparieren Sie sie mit dem Befehl \"Datenbank reparieren\" (DBREP) "
      "im Menü der Fehlerbehebung.",
      "La base de données %1 est endommagée. Veuillez la réparer avec la commande \"Réparer la base de données\" "
      "(DBREP) du menu Dépannage.",
      "La banca dati %1 è danneggiata. Riparatela con il comando \"Ripara la banca dati\" (DBREP) del menu "
      "Risoluzione dei problemi."};
  static const PlainText readOnly{"Die Datei %1 ist schreibgeschützt oder darf nicht geöffnet werden.",
                                  "Le fichier %1 est protégé en écriture ou ne peut pas être ouvert.",
                                  "Il file %1 è protetto da scrittura o non può essere aperto."};
  static const PlainText diskFull{"Auf dem Datenträger der Datei %1 ist kein Platz mehr frei.",
                                  "Le disque du fichier %1 est plein.", "Il disco del file %1 è pieno."};
  static const PlainText locked{"Die Daten in der Datei %1 sind von einem anderen Programm gesperrt.",
                                "Les données du fichier %1 sont verrouillées par un autre programme.",
                                "I dati del file %1 sono bloccati da un altro programma."};
  // Numbers that share a text, such as 3045 and 3356, still differ in DbError::number. Null tells
  // description() to use the engine's text.
  switch (number) {
    case dberr::kFileNotFound: return &notFound;
    case dberr::kInUse:
    case dberr::kExclusiveByOther: return &inUse;
    case dberr::kUnrecognizedFormat: return &damagedAtOpening;
    case dberr::kDamaged: return &damaged;
    case dberr::kReadOnly:
    case dberr::kNoPermission: return &readOnly;
    case dberr::kDiskFull: return &diskFull;
    case dberr::kLocked: return &locked;
    default: return nullptr;
  }
}

}  // namespace

// The source is called again for each description, so a change of language shows in the next one,
// even for an error made earlier. Null restores German without internal mode.
void setDbMessageContext(DbMessageContextSource source) { contextSource() = source; }

QString DbError::description() const {
  // Code 5 with "database is locked" reads "database is locked (SQLite 5)". Both values go into
  // one arg() call, so a "%2" inside SQLite's text is not taken for a placeholder.
  const QString engine =
      sqliteCode == 0 ? text : QStringLiteral("%1 (SQLite %2)").arg(text, QString::number(sqliteCode));
  const PlainText* plain = file.isEmpty() ? nullptr : plainText(number);
  if (!plain) return engine;
  const DbMessageContextSource source = contextSource();
  const DbMessageContext context = source ? source() : DbMessageContext{};
  // Any language value other than 2 or 3 gets German.
  const char* chosen = context.language == 2 ? plain->french : context.language == 3 ? plain->italian : plain->german;
  const QString message = QString::fromUtf8(chosen).arg(file);
  return context.internal ? message + QStringLiteral(" [") + engine + QLatin1Char(']') : message;
}

// The code stays 0 and the file empty, so description() returns the bare text unless the caller
// fills in the file.
DbError dbError(DbErrorKind kind, const QString& text, int otherNumber) {
  return DbError{kind, numberOf(kind, otherNumber), text, 0, QString()};
}

DbError fromSqlError(const QSqlError& error, SqlContext context) {
  bool known = false;
  // The native code is a string; when it is empty or no number, toInt() gives 0, and the error
  // ends as Other with 3146.
  const int code = error.nativeErrorCode().toInt(&known);
  DbError result;
  result.sqliteCode = known ? code : 0;
  // databaseText() is SQLite's message alone, while text() also joins in the driver's.
  result.text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
  DbErrorKind kind = DbErrorKind::Other;
  int number = dberr::kEngineError;
  // The low byte groups the extended codes under their primary one: 2067 arrives at the constraint
  // case, where the full code then tells the constraints apart.
  switch (code & 0xFF) {
    case kSqliteCorrupt:
    case kSqliteNotADb: kind = DbErrorKind::Damaged; break;
    case kSqliteBusy:
    case kSqliteLocked: kind = context == SqlContext::Schema ? DbErrorKind::TableInUse : DbErrorKind::Locked; break;
    case kSqliteConstraint:
      // Other constraints, such as NOT NULL with 1299, keep the kind Other and 3146.
      if (code == kConstraintUnique || code == kConstraintPrimaryKey)
        kind = DbErrorKind::DuplicateKey;
      else if (code == kConstraintForeignKey)
        number = dberr::kRelatedRecordRequired;
      break;
    case kSqliteCantOpen: number = dberr::kNoPermission; break;
    case kSqliteReadOnly: number = dberr::kReadOnly; break;
    case kSqliteIoErr: number = dberr::kDiskError; break;
    case kSqliteFull: number = dberr::kDiskFull; break;
    default: break;
  }
  result.kind = kind;
  // The number chosen above counts only while the kind is Other: code 13 gives 3026, but code 11
  // sets Damaged, so the initial 3146 gives way to 3343. The file is left empty for the caller to
  // add.
  result.number = numberOf(kind, number);
  return result;
}

}  // namespace platform
