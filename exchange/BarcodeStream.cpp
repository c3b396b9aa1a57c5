/*
 * Writes the return's form values as text records into the shared gBarcodeData buffer.
 * XmlFormulareSchreiben goes through a map node's occurrences and page keys, reads and recomputes
 * the forms that have a state, and puts a block around the records of each. Inside the block,
 * XmlFormularDatenSchreiben takes values from the value arrays, named fields or schedules;
 * FormatBarcodeValue shapes them and WriteBarcodeWert appends them. The position of the open
 * block, the record count and the problems already shown are static state shared by these
 * functions, so blocks are written one after another and cannot nest. A block has to be started
 * before its records and ended after them, since ending it decides whether it stays in the buffer.
 */
#include "exchange/BarcodeStream.h"

#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/FNVerh.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/FormRows.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "exchange/BarcodeMap.h"
#include "exchange/BarcodeValues.h"
#include "forms/PageGlobals.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include <QSet>

#include <array>

namespace exchange {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool isCanton(const char* canton) { return core::gProjekt().Kanton() == QLatin1String(canton); }

QByteArray& stream() { return forms::pageGlobals().gBarcodeData; }

// The block being written: where its header starts, and whether a value record followed.
struct OpenBlock {
  // Byte offset into the stream, not a character count; -1 means that no block is open.
  qsizetype mark = -1;
  bool recorded = false;
};
// One block for the whole program: startBlock overwrites it, WriteBarcodeWert marks it as used and
// endBlock resets it.
OpenBlock& openBlock() {
  static OpenBlock block;
  return block;
}
// The map problems already shown in this run.
QSet<QString>& reportedProblems() {
  // Kept across forms and pages, so a problem met again on a later page stays silent until
  // startBarcodeStreamRun clears the set.
  static QSet<QString> problems;
  return problems;
}

// Value records written in this run.
long long& recordCount() {
  // Not reset between runs; only the difference between two readings counts, as
  // XmlFormularDatenSchreiben uses it.
  static long long count = 0;
  return count;
}

void append(const QString& text) {
  // Where encode gives no result the text still goes out as Latin-1, in which characters outside
  // that set are lost or replaced.
  const std::optional<QByteArray> bytes = platform::win1252::encode(text);
  stream() += bytes ? *bytes : text.toLatin1();
}

// A number with "." and without grouping or trailing zeros.
QString numberText(double value) {
  // The fixed ten decimals guarantee a point, which stops the removal of zeros: 100 becomes
  // "100.0000000000", then "100." and "100", not "1". 12.5 gives "12.5".
  QString text = QString::number(value, 'f', 10);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  // A negative value too small for ten decimals would otherwise be written as "-0".
  return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString removed(QString text, std::initializer_list<const char*> parts) {
  for (const char* part : parts) text.remove(QLatin1String(part));
  return text;
}

// The rule of kind "N": "'" and "%" removed, a non-numeric rest read as its number, a
// leading "." completed.
QString numeric(const QString& value) {
  // "1'250.50" becomes "1250.50": a text that already counts as numeric keeps its digits as
  // entered, trailing zeros included. An empty text stays empty, so that no record is written for
  // it instead of a 0.
  QString text = removed(value, {"'", "%"}).trimmed();
  if (!text.isEmpty() && !core::isNumeric(text)) text = numberText(core::numericValue(text));
  if (text.startsWith(QLatin1Char('.'))) text.prepend(QLatin1Char('0'));
  return text;
}

QString wholeUnits(const QString& text) {
  // Empty has to stay empty; rounding it would turn a missing value into a number and so into a
  // record.
  if (text.isEmpty()) return text;
  return numberText(core::AufRunden(core::numericValue(text)));
}

// "1 3/4" as 1.75; nothing for a text that is no mixed fraction.
std::optional<double> mixedFraction(const QString& value) {
  const QString text = value.trimmed();
  const qsizetype slash = text.indexOf(QLatin1Char('/'));
  if (slash < 0) return std::nullopt;
  // Searches backwards from the slash, so the blank found is the one before the numerator. In "1
  // 3/4" the slash is at 3 and the blank at 1: whole 1, numerator 3, denominator 4. "3/4" has no
  // blank, gives -1 here, and the numerator then starts at 0.
  const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), slash);
  const double whole = blank < 0 ? 0 : core::numericValue(text.left(blank));
  const double numerator = core::numericValue(text.mid(blank + 1, slash - blank - 1));
  const double denominator = core::numericValue(text.mid(slash + 1));
  // Avoids a division by zero and leaves a text with a slash but no positive number after it to be
  // written as text.
  if (denominator <= 0) return std::nullopt;
  return whole + numerator / denominator;
}

// Text values: enclosed in double quotes when they hold the separator ";", then once more,
// with every double quote doubled, when they hold a double quote.
QString quotedText(QString text) {
  const QString quote = QStringLiteral("\"");
  // The quotes added here are themselves doubled by the next step, so a;b ends up with three
  // double quotes on each side. A text with quotes but no semicolon passes only through the second
  // step.
  if (text.contains(QLatin1Char(';'))) text = quote + text + quote;
  if (text.contains(QLatin1Char('"'))) text = quote + text.replace(quote, QStringLiteral("\"\"")) + quote;
  return text;
}

// Second numbers whose unticked box is still written as 0 in ZG, where other plain fields drop it.
bool zgKeepsZero(const QString& second) {
  static const std::array<const char*, 7> kept = {"28506", "16012", "16013", "16022", "16023", "16032", "16033"};
  for (const char* number : kept)
    if (second == QLatin1String(number)) return true;
  return false;
}

void showError(const QString& description) { platform::dialogs().msgBoxVLM(description, 0, QString()); }

// The value of a plain field of the map.
QString plainValue(const core::BarcodeMapNode& field, int page, int occurrence) {
  // Child 7 names the source and child 8 the index within it. An empty result makes the caller
  // fall back to the map's default in child 11.
  const QString source = field.childText(7);
  const QString index = field.childText(8);
  if (source == QLatin1String("NN")) return {};
  if (source == QLatin1String("G")) return QString::number(occurrence);
  const bool array = source == QLatin1String("A") || source == QLatin1String("N") || source == QLatin1String("R") ||
                     source == QLatin1String("D") || source == QLatin1String("RA");
  // A source that is none of the array codes is taken as a field name and looked up among the
  // fields.
  if (!array) return core::feldTextIn(core::gFelder(), source);
  // An index that is not a number is itself the value, a constant given by the map.
  if (!core::isNumeric(index)) return index;
  core::ValueArrays& arrays = core::valueArrays(field.childText(6) == QLatin1String("1"));
  // "D" and "RA" both read VD; "RA" then writes the remainder to 1, so 0.25 goes out as 0.75.
  core::ValueArray& values = source == QLatin1String("A")   ? arrays.VA
                             : source == QLatin1String("N") ? arrays.VN
                             : source == QLatin1String("R") ? arrays.VR
                                                            : arrays.VD;
  const int at = static_cast<int>(core::numericValue(index));
  const QString value = values.contains(page, at) ? values(page, at) : QString();
  if (source == QLatin1String("RA")) return numberText(1 - core::numericValue(value));
  return value;
}

struct PageOf {
  QString dbField;
  QString formCode;
  int page = -1;  // -1: every field names its own page
};

PageOf pageOf(const core::BarcodeMapNode& form, const QString& pageKey) {
  // "BALBAB" gives database field "BAL", form code "BA" and page 1, the last letter counted from
  // A. Any other length takes the form code from header child 5 and leaves the page to each field.
  if (pageKey.size() == 6)
    return {pageKey.left(3), pageKey.mid(3, 2), pageKey.at(5).unicode() - QLatin1Char('A').unicode()};
  return {pageKey.left(3), form.headerValue(5), -1};
}

void readAndCompute(const PageOf& page, const QString& mask) {
  // Reading comes first because the calculation works on the values just loaded.
  core::cantonLayer().KantonLesen(page.dbField + QLatin1Char(' ') + page.formCode, mask);
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, false, noRedraw, page.formCode);
}

bool hasState(const core::TaxForm& form) {
  for (const QChar letter : form.Pages) {
    const platform::DbResult<QString> state =
        core::ReadRecForm(QString(letter), form.DBField, QStringLiteral("ZUSTAND"));
    // A failed read counts as no state, and one page with a state is enough for the whole form.
    if (state.ok() && !state->trimmed().isEmpty()) return true;
  }
  return false;
}

void startBlock(const QString& formNumber, int occurrence, const QString& count, const QString& headerText) {
  const QString& sep = barcodeFieldSeparator();
  // The mark is taken before the header is appended, so that truncating to it removes the header
  // too.
  openBlock() = {stream().size(), false};
  append(QStringLiteral("<FB>") + formNumber + sep + QString::number(occurrence) + sep + count + sep + headerText +
         sep + QStringLiteral("<FD>") + kCrLf);
}

// Ends the open block with "<FE>", or removes it, header included, when it got no record.
void endBlock() {
  OpenBlock& block = openBlock();
  // Ending twice, or without a start, changes nothing.
  if (block.mark < 0) return;
  if (block.recorded)
    append(QStringLiteral("<FE>") + kCrLf);
  else
    stream().truncate(block.mark);
  block = {};
}

// The cells of one schedule line, by column from 0.
using Cells = QStringList;

// The value of a map column: a cell, cells joined by "¦" written with a blank between them,
// or the sum of two cells joined by "+".
QString columnValue(const Cells& cells, const QString& column) {
  const auto cell = [&](const QString& number) { return cells.value(static_cast<int>(core::numericValue(number))); };
  // Column "3+5" with the cells "100" and "20" gives "120". Cells are looked up with value(), so a
  // column beyond the end of the line reads as empty.
  if (column.contains(QLatin1Char('+'))) {
    const QStringList parts = column.split(QLatin1Char('+'));
    return numberText(core::numericValue(cell(parts.value(0))) + core::numericValue(cell(parts.value(1))));
  }
  if (column.contains(QStringLiteral("¦"))) {
    QStringList joined;
    for (const QString& number : column.split(QStringLiteral("¦"), Qt::SkipEmptyParts)) joined << cell(number);
    // The trim removes the blanks left over when the first or last joined cell is empty.
    return joined.join(QLatin1Char(' ')).trimmed();
  }
  return cell(column);
}

// The entries of a schedule: per entry its lines, each as cells.
std::vector<std::vector<Cells>> scheduleEntries(const QString& key) {
  std::vector<std::vector<Cells>> entries;
  schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(key);
  if (!schedule) return entries;
  // The content must be loaded before Inhalt is parsed in the next step.
  schedules::LoadScheduleContent(*schedule);
  const schedules::ScheduleContent content = schedules::ScheduleContent::parse(schedule->Inhalt);
  // At least 1, otherwise the loop below would not advance.
  const int linesPerEntry = std::max(1, schedules::itemNumber(schedule->Data, 3));
  for (int first = 1; first <= content.lines.size(); first += linesPerEntry) {
    std::vector<Cells> entry;
    for (int line = first; line < first + linesPerEntry; ++line)
      entry.push_back(content.line(line).split(QLatin1Char('\t')));
    entries.push_back(std::move(entry));
  }
  return entries;
}

// The two rows of the balance schedules, built from the page's text fields 52-56 and 57-61
// and its numeric fields 12 and 13; a row only where its number is above 0.
std::vector<std::vector<Cells>> balanceEntries(const QString& key) {
  std::vector<std::vector<Cells>> entries;
  // Needs a key of at least six characters, which the isBalanceKey test at the call ensures; its
  // sixth letter gives the page, A being 0.
  const int page = key.at(5).unicode() - QLatin1Char('A').unicode();
  core::ValueArrays& arrays = core::valueArrays(false);
  for (int row = 0; row < 2; ++row) {
    const int number = 12 + row;
    if (!arrays.VN.contains(page, number) || core::numericValue(arrays.VN(page, number)) <= 0) continue;
    Cells cells;
    for (int i = 0; i < 5; ++i) {
      // Row 0 takes text fields 52 to 56 and row 1 takes 57 to 61; the numeric field follows as
      // cell 5.
      const int index = 52 + 5 * row + i;
      cells << (arrays.VA.contains(page, index) ? arrays.VA(page, index) : QString());
    }
    cells << arrays.VN(page, number);
    entries.push_back({cells});
  }
  return entries;
}

bool isBalanceKey(const QString& key) {
  return key == QLatin1String("BALBAAVN012") || key == QLatin1String("BALBABVN012");
}

struct PageRun {
  const core::BarcodeMapNode& form;
  QString pageKey;
  QString headerText;
  // A reference to the caller's counter: blocks opened for schedule entries advance it, and the
  // form's next page key carries on from there.
  int& occurrence;
  // Several map fields may link to one schedule; this lets it be written once per page.
  QSet<QString> schedulesDone;
  bool rowNumbersAsField = false;  // a "#" field was met on the page (ZG)
};

// Writes the records of a schedule field: per entry one record per child of the schedule's
// map node, every entry after the first in a block of its own (ZG's two row-numbered
// schedules keep their entries in the open block).
void writeSchedule(PageRun& run, const core::BarcodeMapNode& field) {
  // Child 0 holds the schedule key and, after "¦", an optional test column; an entry whose first
  // line is blank in that column is skipped.
  const QStringList link = field.childText(0).split(QStringLiteral("¦"));
  const QString mapKey = link.value(0);
  if (mapKey.size() != 11) return;
  // Noted before the check for repeated schedules, so a field linking to one already written still
  // sets it for the page's later schedules.
  if (field.childText(1).split(QStringLiteral("¦")).value(0) == QLatin1String("#")) run.rowNumbersAsField = true;
  QString key = mapKey;
  // The schedule is read for the page being written, while its map is still looked up under the
  // key the map names. Balance keys stay as they are because their page letter selects the values.
  if (run.pageKey.size() == 6 && !isBalanceKey(mapKey)) key.replace(0, 6, run.pageKey);
  if (run.schedulesDone.contains(key)) return;
  run.schedulesDone.insert(key);
  const BarcodeMapLookup map = ReadBarcodeMapSchedules(mapKey);
  if (!map.problem.isEmpty() && !reportedProblems().contains(map.problem)) {
    reportedProblems().insert(map.problem);
    showError(map.problem);
  }
  if (!map.node) return;
  const QString testColumn = link.value(1).trimmed();
  const bool rowsInBlock =
      isCanton("ZG") && (key.endsWith(QLatin1String("FMAVN002")) || key.endsWith(QLatin1String("FMAVN004")));
  const std::vector<std::vector<Cells>> entries = isBalanceKey(mapKey) ? balanceEntries(mapKey) : scheduleEntries(key);
  bool first = true;
  int row = 0;
  for (const std::vector<Cells>& entry : entries) {
    // Skipped entries neither raise the row number nor open a block.
    if (!testColumn.isEmpty() && columnValue(entry.front(), testColumn).trimmed().isEmpty()) continue;
    ++row;
    // The first entry shares the block already open with the page's plain fields. With three
    // entries and a starting occurrence of 1, the blocks carry 1, 2 and 3, and fields that follow
    // the schedule land in the last one.
    if (!rowsInBlock && !first) {
      endBlock();
      ++run.occurrence;
      startBlock(run.form.headerValue(0), run.occurrence, QStringLiteral("1"), run.headerText);
    }
    first = false;
    for (const core::BarcodeMapNode& column : map.node->children) {
      // Child 8 picks the line within an entry, from 0. An offset outside the entry gives no
      // cells, hence empty values and no records, except for column "18".
      const int offset = static_cast<int>(core::numericValue(column.childText(8)));
      const Cells cells =
          offset >= 0 && offset < static_cast<int>(entry.size()) ? entry[static_cast<std::size_t>(offset)] : Cells();
      const QString where = column.childText(5).trimmed();
      // Column "18" stands for the current occurrence number, not for a cell.
      const QString value = where == QLatin1String("18") ? QString::number(run.occurrence) : columnValue(cells, where);
      const QString number = QString::number(row);
      // Entries sharing one block are told apart by their row number, which takes the place of the
      // field number after a "#" field and of the third number otherwise.
      if (rowsInBlock && run.rowNumbersAsField)
        WriteBarcodeWert(number, column.childText(1), column.childText(2), column.childText(3), value, true);
      else if (rowsInBlock)
        WriteBarcodeWert(column.childText(0), column.childText(1), number, column.childText(3), value, true);
      else
        WriteBarcodeWert(column.childText(0), column.childText(1), column.childText(2), column.childText(3), value,
                         true);
    }
  }
}

}  // namespace

// Only the shown problems are forgotten; the buffer and the open block are left as they are.
void startBarcodeStreamRun() { reportedProblems().clear(); }

// Returned by reference, so a change applies to every header and record written afterwards.
QString& barcodeFieldSeparator() {
  static QString separator = QStringLiteral(";");
  return separator;
}

// Turns a map kind into the kind and text of a record. Several map kinds share one written kind,
// and a kind without a rule passes through unchanged. An empty result means that no record is
// written.
BarcodeValue FormatBarcodeValue(const QString& kindCode, const QString& value, const QString& second,
                                bool scheduleRecord) {
  const QString& k = kindCode;
  if (k == QLatin1String("X")) {
    // The numeric test comes first, so only a text that is no number is tried as a fraction: "1
    // 3/4" is written as 1.75, still with kind A.
    const std::optional<double> fraction = core::isNumeric(value) ? std::nullopt : mixedFraction(value);
    return {QStringLiteral("A"), quotedText(fraction ? numberText(*fraction) : value)};
  }
  if (k == QLatin1String("DE")) return {QStringLiteral("D"), BarcodeDate(value, true)};
  if (k == QLatin1String("D")) return {QStringLiteral("D"), BarcodeDate(value)};
  if (k == QLatin1String("DW")) {
    const QString v = value.trimmed();
    // Six characters are split into day, month and year: "311224" becomes "31.12.24". Other
    // lengths go to BarcodeDate as they stand.
    const QString date = v.size() == 6 ? v.left(2) + QLatin1Char('.') + v.mid(2, 2) + QLatin1Char('.') + v.mid(4) : v;
    return {QStringLiteral("D"), BarcodeDate(date)};
  }
  if (k == QLatin1String("D/A")) return {QStringLiteral("A"), quotedText(BarcodeShortDate(value))};
  if (k == QLatin1String("B") || k == QLatin1String("O-N")) {
    QString box = BarcodeCheckBox(value);
    // Clearing the box suppresses its record. Schedule records keep their 0, as do the numbers
    // listed in zgKeepsZero.
    if (isCanton("ZG") && !scheduleRecord && box == QLatin1String("0") && !zgKeepsZero(second)) box.clear();
    return {k, box};
  }
  if (k == QLatin1String("N")) {
    const QString text = numeric(value);
    return {QStringLiteral("N"), isCanton("SZ") || isCanton("AG") ? wholeUnits(text) : text};
  }
  if (k == QLatin1String("N4")) return {QStringLiteral("N"), numeric(value)};
  if (k == QLatin1String("N2")) {
    const QString text = numeric(value);
    const core::Currency amount = core::amountOf(text);
    // Only amounts above zero get two decimals, 1250.5 becoming "1250.50"; zero, negative and
    // empty values keep their text.
    return {QStringLiteral("N"), amount > core::Currency() ? core::formatPattern(amount, u"0.00") : text};
  }
  if (k == QLatin1String("PR")) {
    const QString text = numeric(value);
    // A percentage is written as a factor with kind W: "60%" becomes "0.6".
    return {QStringLiteral("W"), text.isEmpty() ? text : numberText(core::numericValue(text) / 100)};
  }
  if (k == QLatin1String("W")) {
    QString text = removed(value, {"'", "%", "m2"}).trimmed();
    if (!text.isEmpty() && !core::isNumeric(text)) text = numberText(core::numericValue(text));
    if (text.startsWith(QLatin1Char('.'))) text.prepend(QLatin1Char('0'));
    // A trailing point is completed as well, "12." becoming "12.0".
    if (text.endsWith(QLatin1Char('.'))) text.append(QLatin1Char('0'));
    if (!text.isEmpty() && core::numericValue(text) == 0) text.clear();
    // Has to follow the clearing of zeros above, which would otherwise remove this 0 and with it
    // the record.
    if (isCanton("ZG") && second == QLatin1String("30280") && core::numericValue(text) < 0) text = QStringLiteral("0");
    return {QStringLiteral("W"), text};
  }
  // In the other cantons an "R" value falls through to the last return and is written unchanged.
  if (k == QLatin1String("R") && isCanton("NE")) {
    QString text = removed(value, {"/", "'"}).trimmed();
    if (text.isEmpty()) return {k, text};
    return {k, core::isNumeric(text) ? wholeUnits(text) : numberText(core::numericValue(text))};
  }
  return {k, k == QLatin1String("A") ? quotedText(value) : value};
}

bool WriteBarcodeWert(const QString& fieldNumber, const QString& second, const QString& third, const QString& kindCode,
                      const QString& value, bool scheduleRecord) {
  const BarcodeValue formatted = FormatBarcodeValue(kindCode, value, second, scheduleRecord);
  // Tested after formatting, so values that a rule has cleared are left out as well. A record
  // looks like <WB>100;1;0;N;1250;<WE>, each part followed by the separator.
  if (formatted.value.trimmed().isEmpty()) return false;
  const QString& sep = barcodeFieldSeparator();
  append(QStringLiteral("<WB>") + fieldNumber + sep + second + sep + third + sep + formatted.kind + sep +
         formatted.value + sep + QStringLiteral("<WE>") + kCrLf);
  // Without this mark endBlock would remove the block together with its records.
  openBlock().recorded = true;
  ++recordCount();
  return true;
}

// Expects an open block and leaves the last one open for the caller to end. True when at least one
// record was written, schedule records included.
bool XmlFormularDatenSchreiben(const core::BarcodeMapNode& form, int, int, const QString& pageKey, int& occurrence,
                               const QString& headerText) {
  const PageOf page = pageOf(form, pageKey);
  const long long before = recordCount();
  PageRun run{form, pageKey, headerText, occurrence, {}, false};
  try {
    readAndCompute(page, form.headerValue(6));
  } catch (const core::Error& e) {
    showError(e.description());
  }
  // Children 0 to 6 are the form's header values; the fields start at 7.
  for (int k = 7; k < form.childCount(); ++k) {
    const core::BarcodeMapNode& field = *form.child(k);
    // Caught per field, so an error costs that field or the rest of its schedule, and the fields
    // after it are still written.
    try {
      if (!field.childText(0).isEmpty()) {
        writeSchedule(run, field);
        continue;
      }
      // Fields marked "1" in child 12 are written only when FNVerh is not 0.
      if (field.childText(12) == QLatin1String("1") && core::FNVerh() == 0) continue;
      const int index = page.page >= 0 ? page.page : static_cast<int>(core::numericValue(field.childText(9)));
      QString value = plainValue(field, index, occurrence);
      // The default is put in before formatting, so it goes through the same rules as an entered
      // value.
      if (value.isEmpty()) value = field.childText(11);
      WriteBarcodeWert(field.childText(1), field.childText(2), field.childText(3), field.childText(4), value, false);
    } catch (const core::Error& e) {
      showError(e.description());
    }
  }
  return recordCount() > before;
}

void startFormBlock(const QString& formNumber, int occurrence, const QString& count, const QString& headerText) {
  startBlock(formNumber, occurrence, count, headerText);
}

bool endFormBlock() {
  // Read before endBlock, which resets both values; tells the caller whether the block stayed in
  // the stream.
  const bool kept = openBlock().mark >= 0 && openBlock().recorded;
  endBlock();
  return kept;
}

// Without a count in header child 2 the keys are 6 characters and a "¦" each; a last key
// without its "¦" counts as well.
void XmlFormulareSchreiben(const core::BarcodeMapNode& form) {
  const QString formNumber = form.headerValue(0);
  const QStringList occurrences = form.headerValue(1).split(QStringLiteral("¦"), Qt::SkipEmptyParts);
  const QStringList countParts = form.headerValue(2).split(QStringLiteral("¦"));
  const QString blockCount = countParts.value(0);
  const QString headerText = form.headerValue(3);
  const QString keyList = form.headerValue(4);
  // Two keys make 13 characters without the last "¦" and 14 with it; adding 1 and dividing by 7
  // gives 2 either way.
  const int keyCount = countParts.size() > 1 && !countParts.at(1).trimmed().isEmpty()
                           ? static_cast<int>(core::numericValue(countParts.at(1)))
                           : static_cast<int>((keyList.size() + 1) / 7);
  const QStringList keys = keyList.split(QStringLiteral("¦"), Qt::SkipEmptyParts).mid(0, keyCount);
  for (const QString& occurrenceText : occurrences) {
    // Lives across all page keys of this occurrence and is raised only by schedule entries, so
    // pages without such extra blocks share one number.
    int occurrence = static_cast<int>(core::numericValue(occurrenceText));
    for (qsizetype n = 0; n < keys.size(); ++n) {
      const PageOf page = pageOf(form, keys.at(n));
      if (isCanton("NE") && page.formCode != QLatin1String("GH")) continue;
      // The catalogue is asked for the form's first page, A, whichever page the key names.
      const core::TaxForm* catalogued =
          core::gTaxForms().Item(page.dbField + QLatin1Char(' ') + page.formCode + QLatin1Char('A'));
      if (!catalogued || !hasState(*catalogued)) continue;
      try {
        readAndCompute(page, catalogued->Pages);
        // Values changed by the recalculation are saved before the block is written, because
        // XmlFormularDatenSchreiben reads the form again.
        if (core::valueStore().gPageChanged)
          core::Speichern(catalogued->IsGH, page.formCode, page.dbField, catalogued->Pages, true, false, false, false);
      } catch (const core::Error& e) {
        showError(e.description());
      }
      startBlock(formNumber, occurrence, blockCount, headerText);
      XmlFormularDatenSchreiben(form, static_cast<int>(n) + 1, static_cast<int>(keys.size()), keys.at(n), occurrence,
                                headerText);
      // Ends the block open by now, which may be a later one than started above if a schedule had
      // several entries.
      endBlock();
    }
  }
}

}  // namespace exchange
