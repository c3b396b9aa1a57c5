/*
 * Loads a form's message files into one table for the whole process and copies single lines of it,
 * completed with years and amounts, into the hidden values of a page. ReadPageErrFile has to run
 * before SetPageMessage, which finds its text by page and line index in whatever table was loaded
 * last. The table, its form code and the faults already reported share one state object. File
 * contents are cached apart from it, by path, so switching between forms need not read unchanged
 * files again.
 */
#include "core/PageMessages.h"

#include "core/ActionLog.h"
#include "core/Error.h"
#include "core/Currency.h"
#include "core/NumberPattern.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <filesystem>
#include <optional>

namespace core {
namespace {

// Indexed by page number: page 2 is "C".
constexpr const char* kPageLetters = "ABCD";

struct MessageState {
  PageErrTexts texts;
  std::array<bool, 4> present{};  // the page's file was read
  QString formCode;  // the form whose files the table holds
  // Keys of the form "file|line". Loading another form does not clear them, so a fault stays
  // reported when the user returns to the first form.
  QSet<QString> reported;
};

MessageState& state() {
  static MessageState s;
  return s;
}

QString fileName(const QString& formCode, int page) {
  return gProjekt().MMFPfad() + formCode + QLatin1Char(kPageLetters[page]) + QStringLiteral("err.txt");
}

std::optional<QStringList> readFileLines(const QString& resolved) {
  QFile file(resolved);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QString text = platform::win1252::decode(file.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList lines = text.split(QLatin1Char('\n'));
  // A closing line break leaves one empty entry at the end, which is dropped: "a\nb\n" gives two
  // lines, an empty file none. Blank lines in between stay, because messages are addressed by
  // their position.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
  return lines;
}

// A file's or folder's time of change to the nanosecond, and its size; nothing when it is not there.
struct Stamp {
  std::filesystem::file_time_type modified;
  std::uintmax_t size = 0;
  bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> stampOf(const QString& path, bool folder) {
  std::error_code error;
  const std::filesystem::path native(path.toStdU16String());
  Stamp stamp{std::filesystem::last_write_time(native, error), 0};
  if (error) return std::nullopt;
  // A folder keeps size 0, as file_size gives no portable result for a directory.
  if (!folder) {
    stamp.size = std::filesystem::file_size(native, error);
    if (error) return std::nullopt;
  }
  return stamp;
}

// A message file as last read, with its folder's stamp and its own, so that a file that
// appeared, vanished or changed is read again.
struct ReadFile {
  std::optional<Stamp> folder;
  QString resolved;
  std::optional<Stamp> file;
  std::optional<QStringList> lines;
};

std::optional<QStringList> readLines(const QString& path) {
  static QHash<QString, ReadFile> files;
  const std::optional<Stamp> folder = stampOf(QFileInfo(path).path(), true);
  // A folder's time changes when an entry is added, removed or renamed, but not when a file is
  // edited in place. An unchanged folder therefore settles only that a missing file is still
  // missing; a file that exists is also compared by its own stamp.
  if (const auto found = files.constFind(path); found != files.cend() && folder && found->folder == folder) {
    // Still not there while the folder stays as it was; a file that could not be read is tried again.
    if (!found->file) return std::nullopt;
    if (found->lines && stampOf(found->resolved, false) == found->file) return found->lines;
  }
  ReadFile read{folder, platform::resolvePath(path), std::nullopt, std::nullopt};
  // The stamp is taken before the content is read. If the file changes between the two steps, the
  // older stamp no longer matches and the next call reads it again.
  read.file = stampOf(read.resolved, false);
  read.lines = readFileLines(read.resolved);
  files.insert(path, read);
  return read.lines;
}

// A page without message file stays silent, as its file's absence is.
void reportFaultyLine(int page, int line, const QString& why) {
  MessageState& s = state();
  if (!s.present[static_cast<std::size_t>(page)]) return;
  const QString file = fileName(s.formCode, page);
  const QString key = file + QLatin1Char('|') + QString::number(line);
  if (s.reported.contains(key)) return;
  // Marked before the message is shown, so a further call while the dialog is open does not report
  // the line twice.
  s.reported.insert(key);
  const QString text =
      QStringLiteral("Fichier de messages %1, ligne %2: %3. Le message n'est pas affiché.").arg(file).arg(line).arg(why);
  // The log is a record only: the save goes on when it cannot be written.
  try {
    LogAction(text, QString(), QStringLiteral("SetPageMessage"));
  } catch (const core::Error&) {
  }
  platform::dialogs().msgBoxVLM(text, 0, QString());
}

}  // namespace

PageErrTexts& gPageErrTexts() { return state().texts; }

void ReadPageErrFile(const QString& formCode) {
  MessageState& s = state();
  for (QStringList& page : s.texts) page.clear();
  s.formCode = formCode.trimmed().isEmpty() ? gTaxForm().Name : formCode;
  for (std::size_t page = 0; page < 4; ++page) {
    std::optional<QStringList> lines = readLines(fileName(s.formCode, static_cast<int>(page)));
    // Keeps a missing file apart from an empty one: both leave the page without lines, but only
    // with an existing file is a failed lookup reported.
    s.present[page] = lines.has_value();
    s.texts[page] = lines.value_or(QStringList());
  }
}

QString swissWholeAmount(const QString& amount) {
  const std::optional<Currency> value = Currency::parse(amount.trimmed());
  if (!value) return {};
  QString digits = formatPattern(*value, u"#");
  const bool negative = digits.startsWith(QLatin1Char('-'));
  // The sign is taken off before grouping; otherwise "-123" would become "-'123".
  if (negative) digits.remove(0, 1);
  // Works from the right, so earlier insertions do not shift the next position: "1234567" becomes
  // "1234'567" at 4, then "1'234'567" at 1.
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char('\''));
  return negative ? QLatin1Char('-') + digits : digits;
}

// An entry "012Text" addresses hidden value 12 of the page. Hiding passes the same checks as
// showing, because the index to clear comes from the entry too.
void SetPageMessage(bool show, int line, int page, bool mainForm, const QString& amount, const QString& suffix,
                    const QString& prefix) {
  if (page < 0 || page > 3) return;
  const QStringList& lines = state().texts[static_cast<std::size_t>(page)];
  if (line < 0 || line >= lines.size()) {
    reportFaultyLine(page, line, QStringLiteral("ligne manquante"));
    return;
  }
  const QString& entry = lines.at(line);
  bool numeric = false;
  const int index = entry.left(3).toInt(&numeric);
  ValueArray& vd = valueArrays(mainForm).VD;
  // The length test is needed because left(3) of a shorter entry such as "7" would still convert
  // to a number.
  if (entry.size() < 3 || !numeric || !vd.contains(page, index)) {
    reportFaultyLine(page, line, QStringLiteral("les trois premiers caractères ne désignent aucune valeur cachée de la page"));
    return;
  }
  if (!show) {
    vd(page, index).clear();
    return;
  }
  const int year = gProjekt().Year();
  QString text = entry.mid(3);
  // With a program year of 2024, "xxxx" becomes 2023 and "yyyy" 2022. Suffix and prefix are joined
  // afterwards, so these markers are not replaced inside them.
  text.replace(QStringLiteral("xxxx"), QString::number(year - 1)).replace(QStringLiteral("yyyy"), QString::number(year - 2));
  if (!suffix.trimmed().isEmpty()) text += QLatin1Char(' ') + suffix;
  if (!prefix.trimmed().isEmpty()) text = prefix + QLatin1Char(' ') + text;
  // Runs after the joining, so the phrase is also replaced within suffix and prefix. An amount
  // that is no number removes the phrase, as swissWholeAmount then gives an empty text.
  if (!amount.trimmed().isEmpty()) text.replace(QStringLiteral("indiquer le montant"), swissWholeAmount(amount));
  vd(page, index) = text + QLatin1Char('.');
}

void resetPageMessageReports() { state().reported.clear(); }

}  // namespace core
