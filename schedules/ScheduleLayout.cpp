/*
 * Turns the "¦"-separated strings of a schedule into numbers, keys, cells and amounts, and content
 * lines back into text. The table sizes are read first, because finding a layout cell needs the
 * column count; the cell's code then becomes a field, and the field a pointer to its value in the
 * shared arrays. Apart from those arrays no state is touched. Damaged input gives 0, an empty text
 * or nothing rather than an error.
 */
#include "schedules/ScheduleLayout.h"

#include "core/DelimitedFields.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"

#include <limits>

namespace schedules {
namespace {

const QChar kItem(0xA6);

// The whole number a text begins with (blanks skipped); 0 when none or when it lies beyond
// the range of an int, so that a damaged count never wraps into another one.
int leadingInt(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) negative = text[i++] == QLatin1Char('-');
  long long value = 0;
  for (; i < text.size() && text[i].isDigit(); ++i) {
    value = value * 10 + text[i].digitValue();
    // Checked after each digit, so the long long itself cannot overflow, however many digits
    // follow.
    if (value > std::numeric_limits<int>::max()) return 0;
  }
  return static_cast<int>(negative ? -value : value);
}

QStringView withoutLeadingBlanks(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
  return text.mid(i);
}

}  // namespace

int itemNumber(const QString& list, int n) { return leadingInt(core::POD166(list, static_cast<std::int16_t>(n))); }

QStringList pageKeys(const QString& list) {
  QStringList keys;
  // A rest shorter than 11 characters is dropped: a list of 25 characters gives two keys.
  for (qsizetype i = 0; i + 11 <= list.size(); i += 11) keys << list.mid(i, 11);
  return keys;
}

QStringList questionKeys(const QString& list) {
  QStringList items = list.split(kItem);
  // split returns at least one piece, even for an empty list, so there is a last one to remove. A
  // list without any "¦" therefore gives no keys.
  items.removeLast();
  QStringList keys;
  for (const QString& item : items) {
    if (item.trimmed().isEmpty()) break;
    keys << item.trimmed();
  }
  return keys;
}

TableLayout tableLayout(const Aufstellung& schedule) {
  TableLayout layout;
  // Counted from 'A': "WHVWHBVN072" has 'B' as its sixth character and so lies on page 1. A
  // shorter key falls back to page 0.
  layout.page = schedule.key.size() >= 6 ? schedule.key.at(5).toUpper().unicode() - u'A' : 0;
  layout.rows = itemNumber(schedule.Data, 1);
  layout.columns = itemNumber(schedule.Data, 2);
  layout.block = std::max(1, itemNumber(schedule.Data, 3));
  layout.typeFlag = core::POD166(schedule.Typ, 3) == QLatin1String("1");
  // With the flag set, one block of rows is kept back at the end: 20 rows in blocks of 2 leave 18
  // for lines, and row 19 is the first reserved one.
  layout.onForm = layout.typeFlag ? layout.rows - layout.block : layout.rows;
  layout.firstReserved = layout.typeFlag ? layout.onForm + 1 : 1;
  return layout;
}

std::optional<CellField> cellField(const QString& code, int page) {
  if (code.size() < 4) return std::nullopt;
  const QChar kind = code.at(0).toUpper();
  if (kind != QLatin1Char('A') && kind != QLatin1Char('N') && kind != QLatin1Char('D') && kind != QLatin1Char('R'))
    return std::nullopt;
  bool ok = false;
  const int index = code.mid(1, 3).toInt(&ok);
  if (!ok || index < 0) return std::nullopt;
  CellField field{kind, index, page};
  // A page text that does not begin with a number gives page 0, not the page passed in.
  if (code.size() > 5) field.page = leadingInt(QStringView(code).mid(5));
  return field;
}

LayoutCells::LayoutCells(const Aufstellung& schedule) {
  const QList<QStringView> items = QStringView(schedule.Data).split(kItem);
  items_.reserve(items.size());
  for (qsizetype i = 0; i + 1 < items.size(); ++i) items_ << withoutLeadingBlanks(items.at(i)).toString();
}

// Items 1 to 3 hold rows, columns and block, so the cells start at item 4: with 4 columns, row 2
// and column 3 give item 4 + 3 + 3 = 10.
QString LayoutCells::at(const TableLayout& layout, int row, int column) const {
  // The item number is a 16-bit number, as the list readers take it.
  const int item = static_cast<std::int16_t>((row - 1) * layout.columns + column + 3);
  return item >= 1 && item <= items_.size() ? items_.at(item - 1) : QString();
}

QString* fieldValue(bool gh, const CellField& field) {
  core::ValueArrays& arrays = core::valueArrays(gh);
  core::ValueArray* array = nullptr;
  switch (field.kind.unicode()) {
    case u'A': array = &arrays.VA; break;
    case u'N': array = &arrays.VN; break;
    case u'D': array = &arrays.VD; break;
    case u'R': array = &arrays.VR; break;
    default: return nullptr;
  }
  // The bounds are tested before the access. The pointer returned leads into the array itself, so
  // writing through it changes the field.
  if (!array->contains(field.page, field.index)) return nullptr;
  return &(*array)(field.page, field.index);
}

ScheduleContent ScheduleContent::parse(const QString& content) {
  ScheduleContent parsed;
  const qsizetype head = content.indexOf(kItem);
  if (head < 0) return parsed;
  parsed.count = std::max(0, leadingInt(QStringView(content).left(head)));
  // Item 2 is empty; the lines follow, each ended by "¦".
  qsizetype start = content.indexOf(kItem, head + 1);
  if (start < 0) return parsed;
  ++start;
  // Both limits count: lines beyond the count are left out, and a line without its closing "¦"
  // ends the reading. "3¦¦a¦b" gives count 3 but the single line "a".
  while (parsed.lines.size() < parsed.count) {
    const qsizetype end = content.indexOf(kItem, start);
    if (end < 0) break;
    parsed.lines << content.mid(start, end - start);
    start = end + 1;
  }
  return parsed;
}

QString ScheduleContent::line(int k) const { return k >= 1 && k <= lines.size() ? lines.at(k - 1) : QString(); }

QString ScheduleContent::cell(int k, int c) const {
  if (k < 1 || k > lines.size() || c < 1) return {};
  const QString& text = lines.at(k - 1);
  qsizetype start = 0;
  for (int i = 1; i < c; ++i) {
    start = text.indexOf(QLatin1Char('\t'), start);
    if (start < 0) return {};
    ++start;
  }
  qsizetype end = text.indexOf(QLatin1Char('\t'), start);
  if (end < 0) end = text.size();
  return withoutLeadingBlanks(QStringView(text).mid(start, end - start)).toString();
}

QString ScheduleContent::text() const {
  // The head is the number of lines held, not count, so the text written agrees with itself even
  // when the string read did not.
  QString out = QString::number(lines.size()) + kItem + kItem;
  for (const QString& l : lines) out += l + kItem;
  return out;
}

int contentLineCount(const QString& content) {
  const qsizetype head = content.indexOf(kItem);
  return head < 0 ? 0 : std::max(0, leadingInt(QStringView(content).left(head)));
}

core::Currency cellAmount(const QString& cell, bool wholeColumn) {
  if (cell.isEmpty()) return {};
  const core::Currency amount = core::amountOf(cell);
  if (!wholeColumn || !cell.contains(QLatin1Char('.'))) return amount;
  // RundEs with the step 0.5: the magnitude to the nearest 0.05 (halves up), then AufRunden.
  const std::int64_t magnitude = amount.raw() < 0 ? -amount.raw() : amount.raw();
  constexpr std::int64_t kTwentieth = core::Currency::kScale / 20;
  // Adding half a step before the division rounds correctly just for values from zero up, hence
  // the magnitude. 12.48 becomes 250 twentieths, that is 12.50, and then 13, although 12.48 itself
  // is nearer to 12.
  const std::int64_t twentieths = (magnitude + kTwentieth / 2) / kTwentieth;
  const core::Currency nearest = core::Currency::fromRaw(twentieths * kTwentieth);
  const core::Currency whole = core::AufRunden(nearest);
  return amount.raw() < 0 ? -whole : whole;
}

}  // namespace schedules
