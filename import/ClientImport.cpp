/*
 * Turns the tagged values of an export into updates of A_SteuerPfl and A_SteuerPflV. importField
 * hands a value to storeField, which opens a transaction if needed, has the client's two records
 * found or created, and picks the column by table name and field number. Plain texts go through a
 * lookup table, while names, AHV numbers, dates, codes and the return type have their own
 * branches. Some values leave state for later ones (surname, sex, marital status, language), so
 * the order of the tags matters. An optional text as result means success when empty, else it
 * holds the cause.
 */
#include "import/ClientImport.h"

#include "core/Scrambler.h"
#include "import/FieldConversions.h"

#include <QHash>

#include <array>

namespace clientimport {
namespace {

// Trims before scrambling, so outer blanks never reach the database. The same function also
// unscrambles: storeField applies it to clientSurname_ to get the readable name back.
QString scrambled(const QString& plain) { return core::fnEnDeCr(QVariant(plain.trimmed())); }

struct TextTag {
  bool client;  // A_SteuerPfl, else A_SteuerPflV
  const char* column;
  const char* label;
};

// The tags stored as scrambled text and nothing more.
const QHash<QString, TextTag>& textTags() {
  // Built once, at the first call. STADR-4 and STADR-24 share the column Strasse, as 5/25 and 6/26
  // share the telephone columns, so when a client has both, the one that arrives last stays.
  static const QHash<QString, TextTag> tags = {
      {QStringLiteral("STNFORM-1"), {false, "PID", " / PID: "}},
      {QStringLiteral("STADR-3"), {true, "NameSt", " / Name: "}},
      {QStringLiteral("STADR-4"), {false, "Strasse", " / Strasse und Hausnummer: "}},
      {QStringLiteral("STADR-5"), {false, "TelGSt", " / Telefon Geschäft: "}},
      {QStringLiteral("STADR-6"), {false, "TelPrivat", " / Telefon Privat: "}},
      {QStringLiteral("STADR-8"), {true, "VornameSt", " / Vorname: "}},
      {QStringLiteral("STADR-24"), {false, "Strasse", " / Strasse und Hausnummer: "}},
      {QStringLiteral("STADR-25"), {false, "TelGSt", " / Telefon Geschäft: "}},
      {QStringLiteral("STADR-26"), {false, "TelPrivat", " / Telefon Privat: "}},
      {QStringLiteral("STNUP-8"), {true, "HeimatST", " / Heimatstadt: "}},
      {QStringLiteral("STNUP-9"), {false, "HeimatEG", " / Heimatstadt Partner: "}},
      {QStringLiteral("STNUP-10"), {false, "NationalSt", " / Nationalität: "}},
      {QStringLiteral("STNUP-11"), {false, "NationalEG", " / Nationalität Partner: "}},
      {QStringLiteral("STNUP-18"), {false, "RegisterNr", " / Register NR.: "}},
  };
  return tags;
}

// Maps a code of the export to the id the database stores; the wording goes to the log alone.
struct CodeEntry {
  const char* value;
  int stored;
  const char* wording;
};
// The ids do not follow the codes: "0" becomes 2 and "1" becomes 1, while "3" and "4" both end as
// 4.
constexpr std::array<CodeEntry, 6> kConfessions{{{"0", 2, "Reformiert"},
                                                  {"1", 1, "Römische Katholisch"},
                                                  {"2", 3, "Christ Katholisch"},
                                                  {"3", 4, "Andere"},
                                                  {"4", 4, "Andere"},
                                                  {"5", 5, "Konfessionslos"}}};
// storeCivilStatus compares the stored id with 9 to detect a married client, so a change of that
// id has to be made there too.
constexpr std::array<CodeEntry, 5> kCivilStates{{{"0", 8, "Ledig"},
                                                  {"1", 9, "Verheiratet"},
                                                  {"2", 12, "Verwitwet"},
                                                  {"3", 10, "Geschieden"},
                                                  {"4", 11, "Getrennt"}}};

// Compares the whole text, so the caller trims first; "01" does not match "1". An unknown code
// gives nullptr, which callers must check.
template <std::size_t N>
const CodeEntry* findCode(const std::array<CodeEntry, N>& table, const QString& value) {
  for (const CodeEntry& entry : table)
    if (value == QLatin1String(entry.value)) return &entry;
  return nullptr;
}

// The wordings and labels contain umlauts, which QLatin1String would turn into wrong characters.
QString u8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// The database, the wildcards and the chooser are held by reference and must outlive this object.
// No transaction starts here; the first stored value opens it.
ClientImport::ClientImport(platform::Database& db, Wildcards& wildcards, CommuneChooser& chooser, LogSink log)
    : db_(db), wildcards_(wildcards), chooser_(chooser), log_(std::move(log)) {}

// Does nothing while a transaction is open, so it can be called before every value.
std::optional<QString> ClientImport::ensureTransaction() {
  if (transaction_) return std::nullopt;
  auto begun = platform::Transaction::begin(db_);
  if (!begun.ok()) return begun.error().text;
  transaction_.emplace(std::move(begun).value());
  return std::nullopt;
}

// Used between blocks, where no caller takes an error, so a failure goes to the log. The
// transaction is dropped even when the commit fails, which lets ensureTransaction begin a new one
// for the next value.
void ClientImport::commit() {
  if (!transaction_) return;
  const auto done = transaction_->commit();
  transaction_.reset();
  if (!done.ok()) log_(QStringLiteral("Die Daten konnten nicht gespeichert werden: ") + done.error().text);
}

// Unlike commit(), hands the cause to the caller instead of logging it.
std::optional<QString> ClientImport::finish() {
  if (!transaction_) return std::nullopt;
  const auto done = transaction_->commit();
  transaction_.reset();
  if (!done.ok()) return done.error().text;
  return std::nullopt;
}

// Ends the previous block's transaction, then clears what its values left behind, so that one
// client's surname or salutation cannot slip into the next one's address lines. cantons_ is kept
// on purpose: the index line fills it and STNUP-38 reads it later, by client.
void ClientImport::clientBlockStarted(int) {
  commit();
  clientSurname_.clear();
  partnerSurname_.clear();
  language_ = QChar();
  married_ = false;
  female_ = false;
}

void ClientImport::logClient(int client, const QString& text) {
  log_(QStringLiteral("Datenimport zu Mandant ") + QString::number(client) + text);
}

// Writes all pairs in one UPDATE, so they succeed or fail together. Two pairs give SET
// "GeschlechtID" = ?, "GeburtsDSt" = ? and three parameters, the record's id last to match the
// WHERE. Column names are put into the SQL as they are and must be constants of the code; the
// values are bound. The list must not be empty, and texts must already be scrambled.
std::optional<QString> ClientImport::setColumns(Record record, const Ids& ids,
                                                const std::vector<std::pair<QString, QVariant>>& values) {
  const bool client = record == Record::Client;
  QString sql = client ? QStringLiteral("UPDATE \"A_SteuerPfl\" SET ") : QStringLiteral("UPDATE \"A_SteuerPflV\" SET ");
  QVariantList params;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) sql += QStringLiteral(", ");
    sql += QLatin1Char('"') + values[i].first + QStringLiteral("\" = ?");
    params << values[i].second;
  }
  sql += client ? QStringLiteral(" WHERE \"SteuerPflID\" = ?") : QStringLiteral(" WHERE \"SteuerPfVlID\" = ?");
  params << (client ? ids.client : ids.ret);
  const auto changed = db_.execute(sql, params);
  if (!changed.ok()) return changed.error().text;
  // An UPDATE that finds no row is no database error, so the count is what reveals a missing
  // record.
  if (changed.value() != 1) return QStringLiteral("der Datensatz fehlt");
  return std::nullopt;
}

std::optional<QString> ClientImport::storeText(Record record, const Ids& ids, const QString& column,
                                               const QString& value) {
  return setColumns(record, ids, {{column, scrambled(value)}});
}

// Field numbers start at 1, and a field beyond the line's end reads as empty. An unreadable birth
// date becomes empty too, which samePerson treats as not given. This has to run before the
// client's first importField, because the record is chosen then and its ids are kept.
void ClientImport::indexLineRead(int client, const QStringList& fields) {
  const auto field = [&](int n) { return n <= fields.size() ? fields[n - 1].trimmed() : QString(); };
  identities_[client] = {field(3), field(4), field(5), rewriteDate(field(6)).value_or(QString())};
}

// The sets hold client numbers, so a client counts once however many values it has, but it can be
// both updated and refused.
ClientImport::Counts ClientImport::counts() const {
  return {static_cast<int>(created_.size()), static_cast<int>(updated_.size()), static_cast<int>(refused_.size())};
}

// Marks the client as refused for any failure storeField returns. Values that are merely logged as
// not stored, such as an invalid date, do not count.
std::optional<QString> ClientImport::importField(const QString& value, const QString& table, int number, int client) {
  auto failure = storeField(value, table, number, client);
  if (failure) refused_.insert(client);
  return failure;
}

std::optional<QString> ClientImport::storeField(const QString& value, const QString& table, int number, int client) {
  // The transaction comes first so that records created by ensureRecords belong to it. After
  // ensureRecords succeeds, ids_ has an entry for the client and at() cannot throw.
  if (auto failure = ensureTransaction()) return failure;
  if (auto failure = ensureRecords(client)) return failure;
  const Ids ids = ids_.at(client);
  const QString tag = table + QLatin1Char('-') + QString::number(number);

  if (const auto text = textTags().find(tag); text != textTags().end()) {
    const Record record = text->client ? Record::Client : Record::Return;
    if (auto failure = storeText(record, ids, QLatin1String(text->column), value)) return failure;
    logClient(client, u8(text->label) + value);
    return std::nullopt;
  }

  const QString plain = value.trimmed();
  const bool index = table == QLatin1String(kIndexTable);
  // The surname is kept for the Adr2 line, which is written when the first name arrives.
  if ((index && number == 3) || tag == QLatin1String("STNUP-14")) {
    if (auto failure = storeText(Record::Client, ids, QStringLiteral("NameSt"), value)) return failure;
    clientSurname_ = scrambled(value);
    if (index) displayName_ = plain;
    logClient(client, QStringLiteral(" / Name: ") + value);
    return std::nullopt;
  }
  // Relies on the surname having come before: "Muster" then "Hans" gives Adr2 "Muster Hans" and,
  // from an index line, the display name "Hans Muster". Without a surname both hold the first name
  // alone.
  if ((index && number == 4) || tag == QLatin1String("STNUP-26")) {
    if (auto failure = storeText(Record::Client, ids, QStringLiteral("VornameSt"), value)) return failure;
    if (index) displayName_ = displayName_.isEmpty() ? plain : plain + QLatin1Char(' ') + displayName_;
    logClient(client, QStringLiteral(" / Vorname: ") + value);
    const QString surname = core::fnEnDeCr(QVariant(clientSurname_));
    const QString line2 = surname.isEmpty() ? plain : surname + QLatin1Char(' ') + plain;
    return storeText(Record::Return, ids, QStringLiteral("Adr2"), line2);
  }
  if (tag == QLatin1String("STNUP-15")) {
    if (auto failure = storeText(Record::Return, ids, QStringLiteral("NameEG"), value)) return failure;
    partnerSurname_ = scrambled(value);
    logClient(client, QStringLiteral(" / Name Partner: ") + value);
    return std::nullopt;
  }
  if (tag == QLatin1String("STNUP-27")) {
    std::vector<std::pair<QString, QVariant>> values{{QStringLiteral("VornameEG"), scrambled(value)}};
    // Without a partner surname Adr3 is left untouched, whereas Adr2 falls back to the first name.
    if (!partnerSurname_.isEmpty())
      values.emplace_back(QStringLiteral("Adr3"),
                          scrambled(core::fnEnDeCr(QVariant(partnerSurname_)) + QLatin1Char(' ') + plain));
    if (auto failure = setColumns(Record::Return, ids, values)) return failure;
    logClient(client, QStringLiteral(" / Vorname Partner: ") + value);
    return std::nullopt;
  }
  if ((index && number == 5) || tag == QLatin1String("STNUP-1")) return storeAhv(ids, value, client, false);
  if (tag == QLatin1String("STNUP-2")) return storeAhv(ids, value, client, true);
  if ((index && number == 6) || tag == QLatin1String("STNUP-29"))
    return storeDate(Record::Client, ids, QStringLiteral("GeburtsDSt"), QStringLiteral(" / Geburtsdatum: "), value,
                     client);
  if (tag == QLatin1String("STNUP-30"))
    return storeDate(Record::Return, ids, QStringLiteral("GeburtsDEG"), QStringLiteral(" / Geburtsdatum Partner: "),
                     value, client);
  if (tag == QLatin1String("STNUP-34"))
    return storeConfession(ids, QStringLiteral("KonfStID"), QStringLiteral(" / Konfession: "), value, client);
  if (tag == QLatin1String("STNUP-35"))
    return storeConfession(ids, QStringLiteral("KonfEGID"), QStringLiteral(" / Konfession Partner: "), value, client);
  if (tag == QLatin1String("STNUP-38")) return storeReturnType(ids, value, client);
  if (tag == QLatin1String("STNUP-39")) return storeCivilStatus(ids, value, client);
  // The canton goes to no column here; storeReturnType needs it to find the return type.
  if (index && number == 9) {
    cantons_[client] = plain;
    return std::nullopt;
  }
  if (index && number == 11) {
    if (auto failure = storeText(Record::Return, ids, QStringLiteral("PLZ"), value)) return failure;
    postcode_ = plain;
    logClient(client, QStringLiteral(" / Postleitzahl: ") + value);
    return std::nullopt;
  }
  if (index && number == 12) {
    if (auto failure = storeText(Record::Return, ids, QStringLiteral("Ort"), value)) return failure;
    place_ = plain;
    logClient(client, QStringLiteral(" / Ortschaft: ") + value);
    return std::nullopt;
  }
  // An unknown tag counts as success, so it does not mark the client as refused, though the
  // client's records exist by now.
  return std::nullopt;
}

// Stores the number together with what deriveAhv gets from it: the birth date for either person,
// the sex (7 for a woman, 6 for a man) for the client alone. The number is stored even when no
// date results.
std::optional<QString> ClientImport::storeAhv(const Ids& ids, const QString& value, int client, bool partner) {
  const AhvDerivation derived = deriveAhv(value);
  std::vector<std::pair<QString, QVariant>> values{
      {partner ? QStringLiteral("AHVNrEG") : QStringLiteral("AHVNrSt"), scrambled(value)}};
  if (!partner && derived.female) values.emplace_back(QStringLiteral("GeschlechtID"), *derived.female ? 7 : 6);
  const QString dateColumn = partner ? QStringLiteral("GeburtsDEG") : QStringLiteral("GeburtsDSt");
  if (derived.birthDate) values.emplace_back(dateColumn, scrambled(*derived.birthDate));
  const Record record = partner ? Record::Return : Record::Client;
  if (auto failure = setColumns(record, ids, values)) return failure;

  logClient(client, (partner ? QStringLiteral(" / AHV Nummer Partner: ") : QStringLiteral(" / AHV Nummer: ")) + value);
  // Set after the write succeeded; SetAddressLine1 reads it to choose between the salutations for
  // one person.
  if (!partner && derived.female) {
    female_ = *derived.female;
    logClient(client, female_ ? QStringLiteral(" / Geschlecht: Frau") : QStringLiteral(" / Geschlecht: Mann"));
  }
  const QString dateLabel = partner ? QStringLiteral(" / Geburtsdatum Partner: ") : QStringLiteral(" / Geburtsdatum: ");
  if (derived.birthDate) {
    logClient(client, dateLabel + *derived.birthDate);
  } else if (derived.birthDateImpossible) {
    // chopped(2) removes the label's ": ", so " / Geburtsdatum: " continues as " / Geburtsdatum
    // nicht gespeichert: ...".
    logClient(client, dateLabel.chopped(2) + QStringLiteral(" nicht gespeichert: die AHV Nummer ") + value +
                          QStringLiteral(" ergibt kein gültiges Datum"));
  }
  return std::nullopt;
}

std::optional<QString> ClientImport::storeDate(Record record, const Ids& ids, const QString& column,
                                               const QString& label, const QString& value, int client) {
  const auto date = rewriteDate(value);
  // An invalid date is logged and the column keeps its content; the empty result lets the import
  // go on without refusing the client.
  if (!date) {
    logClient(client, label.chopped(2) + QStringLiteral(" nicht gespeichert: ") + value +
                          QStringLiteral(" ist kein gültiges Datum"));
    return std::nullopt;
  }
  if (auto failure = storeText(record, ids, column, *date)) return failure;
  logClient(client, label + *date);
  return std::nullopt;
}

std::optional<QString> ClientImport::storeConfession(const Ids& ids, const QString& column, const QString& label,
                                                     const QString& value, int client) {
  const CodeEntry* code = findCode(kConfessions, value.trimmed());
  // An unknown code is passed over without a log entry, and the stored confession stays.
  if (!code) return std::nullopt;
  if (auto failure = setColumns(Record::Return, ids, {{column, code->stored}})) return failure;
  logClient(client, label + u8(code->wording));
  return std::nullopt;
}

// Code "1" stores 9 and sets married_, which must happen before the address line is chosen. An
// unknown code changes neither, yet the line is still written from the state so far. Language and
// sex therefore have to arrive before this tag.
std::optional<QString> ClientImport::storeCivilStatus(const Ids& ids, const QString& value, int client) {
  if (const CodeEntry* code = findCode(kCivilStates, value.trimmed())) {
    if (auto failure = setColumns(Record::Return, ids, {{QStringLiteral("ZivilstandID"), code->stored}}))
      return failure;
    married_ = code->stored == 9;
    logClient(client, QStringLiteral(" / Zivilstand: ") + u8(code->wording));
  }
  return SetAddressLine1(ids, client);
}

// Marriage takes precedence over sex. With the language 'F', an unmarried woman gets "Madame"
// stored, while the log shows the German "Frau" from the first row. As long as no return type has
// set language_, no row matches and Adr1 stays as it is.
std::optional<QString> ClientImport::SetAddressLine1(const Ids& ids, int client) {
  struct Salutations {
    QChar language;
    const char* married;
    const char* woman;
    const char* otherwise;
  };
  static constexpr std::array<Salutations, 3> kLines{{{QLatin1Char('D'), "Herr und Frau", "Frau", "Herr"},
                                                      {QLatin1Char('F'), "Monsieur et Madame", "Madame", "Monsieur"},
                                                      {QLatin1Char('I'), "Signor e Signora", "Signora", "Signor"}}};
  const auto pick = [this](const Salutations& s) { return married_ ? s.married : female_ ? s.woman : s.otherwise; };
  for (const Salutations& s : kLines) {
    if (s.language != language_) continue;
    if (auto failure = storeText(Record::Return, ids, QStringLiteral("Adr1"), u8(pick(s)))) return failure;
    logClient(client, QStringLiteral(" / Adresszeile 1: ") + u8(pick(kLines[0])));
    return std::nullopt;
  }
  return std::nullopt;
}

// Finds the return type by canton, year and language. It needs the index line's canton and the
// year from setYearCode; a missing canton or type is a failure, so the client counts as refused.
std::optional<QString> ClientImport::storeReturnType(const Ids& ids, const QString& value, int client) {
  const auto known = cantons_.find(client);
  if (known == cantons_.end() || known->second.isEmpty()) return QStringLiteral("kein Kanton bekannt");
  const QString& cantonCode = known->second;
  const auto canton = db_.select(
      QStringLiteral("SELECT \"KantonID\" FROM \"Kanton\" WHERE \"KantonBez\" = ? ORDER BY rowid LIMIT 1"), {cantonCode});
  if (!canton.ok()) return canton.error().text;
  if (canton->rows.empty()) return QStringLiteral("der Kanton ") + cantonCode + QStringLiteral(" fehlt");

  struct Language {
    int id;
    QChar letter;
    const char* name;
  };
  // The canton TI decides before the value does: "TI" with "1" is Italian, any other canton with
  // "1" is French, and all the rest is German.
  const Language language = cantonCode == QLatin1String("TI")   ? Language{3, QLatin1Char('I'), " - Italienisch"}
                            : value.trimmed() == QLatin1String("1") ? Language{2, QLatin1Char('F'), " - Französisch"}
                                                                    : Language{1, QLatin1Char('D'), " - Deutsch"};
  const auto type = db_.select(QStringLiteral("SELECT MIN(\"SteTypID\") FROM \"SteTyp\" WHERE \"KantonID\" = ?"
                                              " AND \"JahrID\" = ? AND \"SpracheID\" = ? AND \"StPflTypID\" = 13"),
                               {canton->rows.front().front(), yearCode_, language.id});
  if (!type.ok()) return type.error().text;
  // MIN yields one row even when nothing matches, with NULL in it, so testing for an empty result
  // alone would let a missing type through.
  if (type->rows.empty() || type->rows.front().front().isNull())
    return QStringLiteral("kein Steuererklärungstyp für Kanton ") + cantonCode + u8(language.name);
  if (auto failure = setColumns(Record::Return, ids, {{QStringLiteral("SteTypID"), type->rows.front().front()}}))
    return failure;
  // Set only once the type is stored, so a failed lookup leaves the address line's language
  // unchanged.
  language_ = language.letter;
  logClient(client, QStringLiteral(" / Formular: Kanton ") + cantonCode + u8(language.name));
  return std::nullopt;
}

}  // namespace clientimport
