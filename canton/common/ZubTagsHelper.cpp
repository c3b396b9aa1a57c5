/*
 * Packs data behind a header of tags that describe it and carry its SHA-1 hash. The file variant
 * reads the whole content and hands it to the string variant, which builds the tag block from the
 * members and joins marker, block length, block and data. The hash is made as spaced hex text and
 * turned back into bytes for its tag. Failures to read and a blank vendor are thrown as
 * ZubTagsError.
 */
#include "canton/common/ZubTagsHelper.h"

#include "canton/common/Sha1.h"
#include "exchange/Compression.h"

#include <QFile>

namespace canton {
namespace {

const QString kSource = QStringLiteral("ZubTaxHelper");

// Only spaces count as blank, and an empty text does too; a tab does not.
bool blank(const QString& value) {
  for (const QChar c : value)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

QByteArray hexDigits(const QByteArray& text) {
  QByteArray digits;
  for (const char c : text)
    if (isHex(c)) digits += c;
  return digits;
}

// One tag: its length in base 255 (counting the three header bytes and "="), the type
// letter, the name, "=" and the value.
QByteArray tag(char type, const char* name, const QByteArray& value) {
  const QByteArray body = QByteArray(name) + '=' + value;
  // The sha-1 tag has 5 + 1 + 20 bytes of body, so its length is 29, written as 0 and 29; a length
  // of 300 is written as 1 and 45. Two such digits reach 65024.
  const qsizetype length = body.size() + 3;
  QByteArray out;
  out += static_cast<char>((length / 255) % 255);
  out += static_cast<char>(length % 255);
  out += type;
  return out + body;
}

// A blank value gets no tag at all; any other is written with its spaces kept.
void optionalTag(QByteArray& block, const char* name, const QString& value) {
  if (!blank(value)) block += tag('A', name, exchange::ansiBytes(value));
}

}  // namespace

QByteArray ZubTagsHelper::PackDataString(const QByteArray& data) const {
  if (blank(Vendor)) throw ZubTagsError(1, kSource, QStringLiteral("Vendor is not specified"));
  // The hash covers the data alone, not the tags.
  QByteArray block = tag('A', "context", QByteArrayLiteral("tarvaCH")) + tag('A', "vendor", exchange::ansiBytes(Vendor)) +
                     tag('B', "sha-1", hextobin(sha1({}, data).toLatin1()));
  optionalTag(block, "kanton", Kanton);
  optionalTag(block, "steuerjahr", SteuerJahr);
  optionalTag(block, "type", Typ);
  optionalTag(block, "persid", PersID);
  optionalTag(block, "produkt", Product);
  optionalTag(block, "version", Version);

  QByteArray out = QByteArrayLiteral("zub21");
  // The zero byte is added separately because the literal's size leaves out its terminator.
  out += '\0';
  const auto n = static_cast<std::uint32_t>(block.size());
  // Block length in four bytes, highest first; it counts neither the marker nor the data.
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((n >> shift) & 0xFF);
  return out + block + data;
}

QByteArray ZubTagsHelper::PackDataFile(const QString& fileName) const {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw ZubTagsError(core::errc::kFileNotFound, kSource, file.errorString() + QStringLiteral(": ") + fileName);
  const QByteArray data = file.readAll();
  // readAll can return partial data on an error, so the state is checked before packing. The
  // reason is copied first because close resets the error text.
  if (file.error() != QFileDevice::NoError) {
    const QString reason = file.errorString();
    file.close();
    throw ZubTagsError(core::errc::kPathFileAccess, kSource, reason + QStringLiteral(": ") + fileName);
  }
  file.close();
  return PackDataString(data);
}

QString ZubTagsHelper::sha1(const QByteArray& keyData, const QByteArray& message) {
  Sha1Constants constants = kSha1Constants;
  if (!keyData.isEmpty()) {
    // Shorter keys are filled with zeros on the left, longer ones keep their last 32 digits.
    const QByteArray digits = hexDigits(keyData).rightJustified(32, '0').right(32);
    // Digits 25-32 serve rounds 0-19, 17-24 rounds 20-39, 9-16 rounds 40-59, 1-8 rounds 60-79.
    for (int i = 0; i < 4; ++i) constants[i] = digits.mid(24 - 8 * i, 8).toUInt(nullptr, 16);
  }
  const auto words = sha1Words(message, constants);
  QString out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i) out += QLatin1Char(' ');
    // Padding to eight digits keeps leading zeros, so the words decode to whole bytes.
    out += QStringLiteral("%1").arg(words[i], 8, 16, QLatin1Char('0')).toUpper();
  }
  return out;
}

// Only the message is decoded here; the key stays hex text, which sha1 reads itself.
QString ZubTagsHelper::sha1hex(const QByteArray& keyData, const QByteArray& hexData) {
  return sha1(keyData, hextobin(hexData));
}

// Other characters, such as the blanks between hash words, are skipped; an odd count gets a
// leading zero, so "ABC" becomes 0A BC.
QByteArray ZubTagsHelper::hextobin(const QByteArray& hex) {
  QByteArray digits = hexDigits(hex);
  if (digits.size() % 2) digits.prepend('0');
  return QByteArray::fromHex(digits);
}

}  // namespace canton
