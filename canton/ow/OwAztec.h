#pragma once

#include "core/ValueArrays.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// The Obwalden barcode: the tagged records of the return (head, person, and per form its value
// records), compressed behind a fixed prefix, cut into the chunks of the Aztec symbols.
namespace canton::ow {

// The value records of one form, "<WB>first;field;second;type;value;<WE>" each.
class AztecRecords {
 public:
  // One record (AztecWertSchreiben): nothing for a blank value; "N" rounded to whole units
  // unless exact; "D" as yyyymmdd when it reads as a date; "B" as "1". No value may carry a
  // ";", CR or LF, which would move the reader's later fields: each becomes a blank.
  void value(int first, int field, int second, char type, const QString& value, bool exact = false);
  // An amount written negated, rounded to whole units; nothing when that is 0.
  void negated(int first, int field, int second, const QString& amount);
  // A box record "1" when the box's text is not blank.
  void box(int field, int second, const QString& text);
  const QString& text() const { return text_; }

 private:
  QString text_;
};

// A form's date as yyyymmdd (a date of 8 or 9 characters is brought to "dd.mm.yyyy" first);
// a text that does not read as a date is handed back unchanged.
QString AztecDatum(const QString& value);
// The year of a date; a text that is no date unchanged.
QString AztecJahr(const QString& value);

// The value records of the main return (its own arrays), of the associations' return and of
// the segment accounts (the second set of arrays).
QString AztecInhalt005(const core::ValueArrays& main);
QString AztecInhalt007(const core::ValueArrays& pages);
QString AztecInhalt089(const core::ValueArrays& pages);

// A form block "<FB>number;1;1;title;<FD>", its records and "<FE>"; "" without records.
QString AztecFormularSchreiben(const QString& number, const QString& title, const QString& records);

// What the head and personal records are made of.
struct AztecHead {
  QString version;  // the barcode version
  QDate created;
  QString canton;
  int taxPeriod = 0;
  QString programVersion;
  QString pid;
  QString name;
  QString firstName;
  QString birthDate;
  QString street;
  QString postCode;
  QString place;
};
// "00<VB>…<VE>" and "<HB>…<HE>", each ended by CR LF.
QString AztecKopf(const AztecHead& head);

// The final text: "05", the working text's length in eight digits, "1", the PID cut or padded
// to 50, the compressed bytes one character each, its last two characters taken off, "<#E>".
QString AztecSchluss(const QString& working, const QString& pid, const QByteArray& compressed);
// The final text cut into chunks of at most 750 characters, each behind "<AZn>;".
QStringList AztecChunks(const QString& final);

// The working text of the open return: head and person, then the main return and the segment
// accounts for a capital company, else the associations' return, each read and computed first.
// The open page's arrays, records and current form are given back as they were.
QString OwAztecText();

// Writes the open return's chunks into the barcode's store (nothing when the compression
// failed, which has been shown: the barcode then counts as failed); in internal mode also
// the readable copies. Answers "" (no symbol file).
QString WriteBarcodeXml();

// The readable copies of internal mode: the PID (letters, digits, ".", "_" and "-" only), tax
// period and canton in the private temporary folder's "OW", and the canton's file in the
// barcode folder of the settings.
QString OwInternalCopyPath();
QString OwSettingsCopyPath();

}  // namespace canton::ow
