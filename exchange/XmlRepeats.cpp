/*
 * Writes one XML element for each form of a list or each record of a schedule, and supplies the
 * values read from form fields and schedule cells. Both writers append a start tag to the shared
 * output buffer, let WriteMapNode fill in the children, and then either close the element or cut
 * the buffer back if nothing followed the tag. Running numbers therefore count written elements,
 * not candidates. MapFormValue may load, recalculate and save a form on the way, so reading a
 * value can change the shared value arrays.
 */
#include "exchange/XmlRepeats.h"

#include "exchange/MapXml.h"
#include "exchange/SchemaCheck.h"
#include "exchange/XmlConversions.h"

#include "core/CantonLayer.h"
#include "core/FormRows.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/PageGlobals.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include <cmath>

namespace exchange {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The broken bar parts the fields of value codes, schedule keys, layouts and schedule contents.
const QChar kSep(0x00A6);

// The output buffer shared by the writers; its size serves as a mark for telling whether something
// was added and for taking it back.
QByteArray& data() { return forms::pageGlobals().gBarcodeData; }

int val(const QString& text) { return static_cast<int>(core::numericValue(text)); }

QString twoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

// "$§": "$" the group index + 1 and "§" the position; else "$$" the group as two digits;
// else "$" the group.
QString replaceGroupPlaceholders(QString text, int group, int position, bool singleDollar) {
  // With group 2 and position 4, "A$§" gives "A34", "A$$" gives "A02" and "A$" gives "A2". The
  // double sign must be tested before the single one, or "A$$" would become "A22".
  if (text.contains(QStringLiteral("$§"))) {
    text.replace(QLatin1Char('$'), QString::number(group + 1));
    text.replace(QChar(0x00A7), QString::number(position));
  } else if (text.contains(QStringLiteral("$$"))) {
    text.replace(QStringLiteral("$$"), twoDigits(group));
  } else if (singleDollar) {
    text.replace(QLatin1Char('$'), QString::number(group));
  }
  return text;
}

void writeStartTag(const xmlNode* node, std::int16_t n) {
  appendXml(QLatin1Char('<') + qualifiedName(node));
  WriteMapAttributes(node, n);
  appendXml(QLatin1Char('>') + kCrLf);
}

// Runs the check with an empty value just to obtain the label; what lands in the first output is
// discarded.
QString labelOf(const RowArray& rows, const QString& sheetEntry, const xmlNode* child) {
  QString none;
  QString label;
  CheckMapValue(none, label, rows, QString(), sheetEntry, child);
  return label;
}

}  // namespace

// The list is read in steps of four characters: a three-character form code and one separator.
// Blank places are passed over and use up no number.
void WriteFormsNode(QString& messages, const xmlNode* node, const QString& forms, std::int16_t groupIndex,
                    std::int16_t positionIndex) {
  const QString name = qualifiedName(node);
  std::int16_t n = 0;
  for (qsizetype start = 0; start < forms.size(); start += 4) {
    const QString entry = forms.mid(start, 3);
    if (entry.trimmed().isEmpty()) continue;
    const qsizetype mark0 = data().size();
    writeStartTag(node, static_cast<std::int16_t>(n + 1));
    const qsizetype mark1 = data().size();

    QString sheetMessages;
    const RowArray noRows;
    for (const xmlNode* child : contentChildren(node)) {
      // Starts empty for each child, so no child relies on a form that an earlier one loaded.
      QString loadedForm;
      QString childMessages;
      WriteMapNode(loadedForm, noRows, childMessages, child, n, groupIndex, positionIndex, entry);
      if (childMessages.trimmed().isEmpty()) continue;
      sheetMessages += labelOf(noRows, entry, child) + QStringLiteral(": ") + childMessages + kCrLf;
    }
    if (data().size() > mark1) {
      appendXml(QStringLiteral("</") + name + QLatin1Char('>') + kCrLf);
      ++n;
      if (!sheetMessages.isEmpty())
        messages += QStringLiteral("Blatt ") + QString::number(n) + QStringLiteral(": ") + kCrLf + sheetMessages + kCrLf;
    } else {
      // Nothing came after the start tag: the tag is removed, the number stays free for the next
      // form, and the messages of this form are dropped with it.
      data().truncate(mark0);
    }
  }
}

void WriteScheduleNode(QString& messages, const xmlNode* node, const QString& aufKey, std::int16_t groupIndex,
                       std::int16_t positionIndex) {
  // The fields are schedule key, first record, records per group and position cycle. A single "$"
  // in the key is left alone, unlike in MapFormValue.
  const QStringList fields = aufKey.split(kSep);
  const QString key = replaceGroupPlaceholders(fields.value(0), groupIndex, positionIndex, false);
  const int firstRecord = std::max(1, val(fields.value(1)));
  const int groupSize = val(fields.value(2));
  const int cycle = val(fields.value(3));

  schedules::Aufstellungen& schedulesOfReturn = schedules::scheduleState().gAufstellungen;
  if (key.isEmpty() || !schedulesOfReturn.Contains(key)) return;
  schedules::Aufstellung& schedule = *schedulesOfReturn.Item(key);
  schedules::LoadScheduleContent(schedule);
  QString contentText = schedule.Inhalt;
  // Tabs and broken bars both part the cells, so they are made one separator before the split.
  // Item 0 is the line count, and the cells follow line by line from item 2.
  contentText.replace(QLatin1Char('\t'), kSep);
  const QStringList content = contentText.split(kSep);
  const int lines = val(content.value(0));
  const QStringList layout = schedule.Data.split(kSep);
  const int columns = std::max(0, val(layout.value(1)));
  const int perRecord = std::max(1, val(layout.value(2)));

  const QString name = qualifiedName(node);
  const QString zeile = core::GetSprachText(QStringLiteral("Zeile"));
  int written = 0;
  int seen = 0;
  int position = -1;
  for (qint64 startLine = static_cast<qint64>(firstRecord - 1) * perRecord + 1; startLine <= lines; startLine += perRecord) {
    RowArray rows(perRecord, columns);
    for (int l = 1; l <= perRecord; ++l)
      for (int m = 1; m <= columns; ++m)
        rows.setCell(l, m, content.value(static_cast<qsizetype>((startLine + l - 2) * columns + m + 1)));
    // A cycle of 3 gives positions 0, 1, 2, 0; a cycle of 0 is never met again after the first
    // record, so the position simply counts up.
    position = position + 1 == cycle ? 0 : position + 1;
    // Filtered records still advance position and group, which follow the place in the schedule.
    // With groups of three, the fourth record is in group 1 even if the second was left out;
    // without a group size the group is the count of records seen, from 1.
    const bool skip = ScheduleRecordFilter(schedule.key, rows);
    ++seen;
    const int group = groupSize <= 0 ? seen : (seen - 1) / groupSize;
    if (skip) continue;

    const auto n = static_cast<std::int16_t>(written + 1);
    const qsizetype mark = data().size();
    writeStartTag(node, n);
    const qsizetype afterStart = data().size();
    QString recordMessages;
    for (const xmlNode* child : contentChildren(node)) {
      QString loadedForm;
      QString childMessages;
      WriteMapNode(loadedForm, rows, childMessages, child, n, static_cast<std::int16_t>(group),
                   static_cast<std::int16_t>(position), QString());
      if (childMessages.isEmpty()) continue;
      recordMessages += zeile + QLatin1Char(' ') + QString::number(n) + QStringLiteral(": ") + labelOf(rows, QString(), child) +
                        QStringLiteral(": ") + childMessages + kCrLf;
    }
    if (data().size() > afterStart) {
      appendXml(QStringLiteral("</") + name + QLatin1Char('>') + kCrLf);
      written = n;
    } else {
      data().truncate(mark);
    }
    // Unlike in WriteFormsNode, messages are kept even when the record's element was taken back.
    if (!recordMessages.trimmed().isEmpty()) messages += recordMessages;
  }
}

QString MapFormValue(QString& loadedForm, bool& notFound, const QString& code, std::int16_t groupIndex,
                     std::int16_t positionIndex, const QString& sheetEntry) {
  notFound = false;
  QString c = code;
  // Must precede the group placeholders, which would otherwise take "$$$" for a "$$".
  c.replace(QStringLiteral("$$$"), sheetEntry);

  QString pageKey = c.left(7);
  const QString field = c.mid(8, 4);
  int fieldNumber = val(field.mid(1, 3));
  const QStringList tail = c.mid(8).split(kSep);
  // A tail such as "N012¦§¦4" moves the field with the position: at position 2 it is field 12 + 2
  // * 4 = 20.
  if (tail.value(1) == QStringLiteral("§"))
    fieldNumber += static_cast<int>(std::lround(positionIndex * core::numericValue(tail.value(2))));

  QString formCode = replaceGroupPlaceholders(pageKey.left(3), groupIndex, positionIndex, true);
  pageKey = formCode + pageKey.mid(3);
  // A reference form, when set, replaces the form code but keeps the page part of the key.
  const QString& reference = mapXmlState().referenceForm;
  if (!reference.isEmpty()) {
    formCode = reference;
    pageKey = reference + pageKey.mid(3);
  }
  // The key's last letter is the page's column in the value arrays: A is 0, B is 1.
  const int column = pageKey.isEmpty() ? -1 : pageKey.back().unicode() - 65;

  core::TaxForm* page = core::gTaxForms().Item(pageKey);
  const auto stored = [&] {
    const auto state = core::ReadRecForm(page->page, formCode, QStringLiteral("ZUSTAND"));
    return state.ok() && !state.value().trimmed().isEmpty();
  };
  // The null test must come first, as stored() reads through the page pointer.
  if (!page || !stored()) {
    notFound = true;
    return {};
  }
  // Loading covers the form's pages together, so further values of the same form skip this block
  // as long as the caller passes the same loadedForm.
  if (formCode != loadedForm) {
    const core::TaxForm form = *page;
    core::cantonLayer().KantonLesen(pageKey.left(6), form.Pages);
    bool noRedraw = true;
    core::cantonLayer().KantonKalk(false, false, noRedraw, form.Name);
    core::Speichern(form.Name == QLatin1String("GH"), form.Name, form.DBField, form.Pages, false, false, false, true);
    loadedForm = formCode;
  }
  core::ValueArrays& arrays = core::valueArrays(formCode == QLatin1String("GHS"));
  // The field's first letter picks the array. B reads the same texts as A but reports just whether
  // one is there, as "1" or empty. An unknown letter or a field outside the array gives empty
  // without setting notFound.
  const QChar kind = field.isEmpty() ? QChar() : field.at(0);
  const core::ValueArray* array = nullptr;
  if (kind == QLatin1Char('A') || kind == QLatin1Char('B'))
    array = &arrays.VA;
  else if (kind == QLatin1Char('N'))
    array = &arrays.VN;
  else if (kind == QLatin1Char('R'))
    array = &arrays.VR;
  else if (kind == QLatin1Char('D'))
    array = &arrays.VD;
  if (!array || !array->contains(column, fieldNumber)) return {};
  const QString value = (*array)(column, fieldNumber);
  if (kind == QLatin1Char('B')) return value.trimmed().isEmpty() ? QString() : QStringLiteral("1");
  return value;
}

QString MapScheduleValue(const RowArray& rows, const QString& code) {
  const QStringList fields = code.split(kSep);
  const QString columns = fields.value(1);
  const int line = std::max(1, val(fields.value(2)));
  if (columns.contains(QLatin1Char('+'))) return CombineScheduleColumns(rows, columns, line, QStringLiteral("+"));
  if (columns.contains(QLatin1String("and"))) return CombineScheduleColumns(rows, columns, line, QStringLiteral("and"));
  return rows.cell(line, val(columns));
}

// For "and", a cell counts as filled when it is not blank, so a "0" in it still counts towards
// "1".
QString CombineScheduleColumns(const RowArray& rows, const QString& columns, int line, const QString& op) {
  const QStringList parts = columns.split(op);
  if (op == QLatin1String("+")) {
    QStringList cells;
    for (const QString& part : parts) cells << rows.cell(line, val(part));
    return core::FnAdd(cells);
  }
  for (const QString& part : parts)
    if (rows.cell(line, val(part)).trimmed().isEmpty()) return QStringLiteral("0");
  return QStringLiteral("1");
}

}  // namespace exchange
