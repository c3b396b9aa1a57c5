/*
 * Turns an LuBarcodeSource into one tagged text and packs that text for the symbols. LuBarcodeText
 * appends the blocks in a fixed order: return record, taxpayer record, form pages, schedules with
 * rows, master data. The open return is read beforehand by the caller, which fills the source and
 * then passes the finished text to LuBarcodePacked.
 */
#include "canton/lu/LuBarcodeRecords.h"

#include "core/DelimitedFields.h"
#include "schedules/DefinitionValues.h"

namespace canton::lu {
namespace {

constexpr int kNameLength = 30;
const QChar kTab = QLatin1Char('\t');
// Takes the place of each tab in a schedule's content; U+00FF is a single byte in Windows-1252,
// the encoding of the packed text.
const QChar kTabMark = QChar(0xFF);

QString master(const LuBarcodeSource& source, const char* key) { return taggedMasterText(source.master, QLatin1String(key)); }

double numberOf(const QString& text) { return schedules::leadingNumber(text).toDouble(); }

// "<AB>key;flag;columns;rows;<AD>", the content line and "<AE>".
QString scheduleBlock(const LuBarcodeSchedule& schedule) {
  // The row count is item 1 of Inhalt, the column count item 2 of Data. The flag compares item 1
  // of Data with the row count: 3 against 5 rows gives "1", 5 against 5 gives "0".
  const QString rows = schedules::leadingNumber(core::POD166(schedule.inhalt, 1));
  const QString columns = schedules::leadingNumber(core::POD166(schedule.data, 2));
  const bool flag = numberOf(core::POD166(schedule.data, 1)) < rows.toDouble();
  QString content = schedule.inhalt;
  content.replace(kTab, kTabMark);
  const QString& crLf = taggedLineEnd();
  return taggedRecord("<AB>", {schedule.key, flag ? QStringLiteral("1") : QStringLiteral("0"), columns, rows}, "<AD>",
                      TaggedCleaning::LineBreaks) +
         taggedRecord("<WB>",
                      {content, schedule.changed ? QStringLiteral("True") : QStringLiteral("False"), schedule.status,
                       schedule.zustand},
                      "<WE>", TaggedCleaning::LineBreaks) +
         QStringLiteral("<AE>") + crLf;
}

}  // namespace

// "12/345 6" becomes "123456"; the final trim takes off other white space at the ends, such as a
// tab.
QString LuPersonId(const QString& pid) { return QString(pid).remove(QLatin1Char('/')).remove(QLatin1Char(' ')).trimmed(); }

QString LuBarcodeText(const LuBarcodeSource& source) {
  constexpr TaggedCleaning kRecords = TaggedCleaning::SeparatorsAndLineBreaks;
  QString text = taggedReturnRecord(QLatin1String(kLuBarcodeVersion), source.created, source.canton, source.taxPeriod,
                                    source.returnGui, source.master, kRecords);
  // The order of the values is the record's format, since the fields carry no names. The two names
  // are cut to 30 characters and shorter ones are not padded.
  text += taggedRecord("<HB>",
                       {LuPersonId(master(source, "PID")), master(source, "AHVNrSt"), master(source, "NameSt").left(kNameLength),
                        master(source, "VornameSt").left(kNameLength), taggedBirthDate(source.master),
                        master(source, "Strasse"), master(source, "PLZ"), master(source, "Ort"), source.printPlace,
                        source.printDate, source.clientGui},
                       "<HE>", kRecords);
  text += taggedFormBlocks(source.pages);
  // A schedule whose first Inhalt item is 0, negative or not a number gets no block at all, not
  // even an empty one.
  for (const LuBarcodeSchedule& schedule : source.schedules)
    if (numberOf(core::POD166(schedule.inhalt, 1)) > 0) text += scheduleBlock(schedule);
  return text + taggedMasterBlock(source.master, TaggedCleaning::LineBreaks);
}

// The version comes from the same constant as in the return record, so the prefix and the records
// cannot disagree.
QByteArray LuBarcodePacked(const QString& text, const QString& natJur) {
  return taggedPacked(text, natJur, QLatin1String(kLuBarcodeVersion));
}

}  // namespace canton::lu
