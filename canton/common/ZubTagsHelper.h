#pragma once

#include "core/Error.h"

#include <QByteArray>
#include <QString>

// The tagged container the barcode symbols of a return carry for the receiving system: a
// magic, the length of a block of named tags (context, vendor, the SHA-1 digest of the data,
// canton, tax year, taxpayer type, person number, product, version) and the data unchanged.
// Every value is a byte string; the text properties go out as Windows-1252.
namespace canton {

// An error of the container, with the name of the part that raised it.
class ZubTagsError : public core::Error {
 public:
  ZubTagsError(int number, const QString& source, const QString& description)
      : core::Error(number, description), source_(source) {}
  const QString& source() const { return source_; }

 private:
  QString source_;
};

class ZubTagsHelper {
 public:
  static inline const QString TYP_NP = QStringLiteral("nat");
  static inline const QString TYP_JP = QStringLiteral("jur");

  // A blank value (empty or only spaces) leaves its tag out; Vendor must not be blank.
  QString Vendor = QStringLiteral("Velmont");
  QString Kanton;
  QString SteuerJahr;
  QString Typ;
  QString PersID;
  QString Version;
  QString Product = QStringLiteral("Fiskaro");

  // "zub", "2", "1", byte 0, the tag block's length (32 bits, most significant byte first),
  // the tag block and the data. A blank Vendor raises error 1 and packs nothing.
  QByteArray PackDataString(const QByteArray& data) const;
  QByteArray PackData(const QByteArray& data) const { return PackDataString(data); }
  // The container of the whole file; a file that cannot be read raises its error.
  QByteArray PackDataFile(const QString& fileName) const;

  // The SHA-1 digest of the message as five words of eight upper-case hexadecimal digits
  // separated by blanks. Key data that is not empty replaces the four round constants: its
  // hexadecimal digits, padded left to 32 (the last 32 kept), give the constants of rounds
  // 60-79, 40-59, 20-39 and 0-19 in this order.
  static QString sha1(const QByteArray& keyData, const QByteArray& message);
  static QString sha1hex(const QByteArray& keyData, const QByteArray& hexData);
  // The bytes the hexadecimal digits spell, two digits a byte ("0" put in front of an odd
  // count); every other character is dropped.
  static QByteArray hextobin(const QByteArray& hex);
};

}  // namespace canton
