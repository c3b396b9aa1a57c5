/*
 * Turns plain values into record text and packs that text, without reading the database or the
 * global collections. The record and block builders end what they write with a line end, so their
 * results can be joined directly. Packing comes last, over the finished text, because its prefix
 * states the text's length.
 */
#include "canton/common/TaggedRecords.h"

#include "exchange/Compression.h"

namespace canton {

const QString& taggedLineEnd() {
  // A function-local static is built once on first use, so the returned reference stays valid
  // while the program runs.
  static const QString kCrLf = QStringLiteral("\r\n");
  return kCrLf;
}

QString taggedCleaned(QString value, TaggedCleaning cleaning) {
  const bool separators = cleaning == TaggedCleaning::SeparatorsAndLineBreaks;
  // The value is the function's own copy, and characters are replaced one for one, so its length
  // stays the same: CR LF becomes two blanks.
  for (QChar& c : value)
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || (separators && c == QLatin1Char(';'))) c = QLatin1Char(' ');
  return value;
}

QString taggedRecord(const char* open, const QStringList& fields, const char* close, TaggedCleaning cleaning) {
  QString line = QLatin1String(open);
  // For the fields K and "a;b", LineBreaks writes "K;a;b;" and SeparatorsAndLineBreaks "K;a b;".
  // An empty field still writes its ";", so the fields after it keep their places.
  for (const QString& field : fields) line += taggedCleaned(field, cleaning) + QLatin1Char(';');
  return line + QLatin1String(close) + taggedLineEnd();
}

QString taggedValueText(const core::Variant& value) {
  // Each `as` gives a null pointer when the variant holds another type, so the first match decides
  // and anything unmatched, Null included, falls through to "".
  if (const auto* text = value.as<QString>()) return *text;
  if (const auto* number = value.as<core::Currency>()) return number->toString();
  if (const auto* flag = value.as<bool>()) return *flag ? QStringLiteral("True") : QStringLiteral("False");
  if (const auto* date = value.as<QDate>()) return date->isValid() ? date->toString(QStringLiteral("dd.MM.yyyy")) : QString();
  return {};
}

namespace {

const core::Variant* find(const TaggedMaster& master, const QString& key) {
  // The first match wins if two keys differ only in case. The pointer refers into `master` and
  // holds only while that list is unchanged.
  for (const auto& [name, value] : master)
    if (name.compare(key, Qt::CaseInsensitive) == 0) return &value;
  return nullptr;
}

}  // namespace

QString taggedMasterText(const TaggedMaster& master, const QString& key) {
  const core::Variant* value = find(master, key);
  return value ? taggedValueText(*value) : QString();
}

QString taggedBirthDate(const TaggedMaster& master) {
  const core::Variant* value = find(master, QStringLiteral("GeburtsDSt"));
  if (!value) return {};
  QDate date;
  if (const auto* d = value->as<QDate>()) date = *d;
  if (const auto* text = value->as<QString>()) {
    const QString t = text->trimmed();
    date = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
    // The day-first form is tried before ISO, so "03.02.1980" and "1980-02-03" both give
    // "19800203". Text that fits neither leaves the date invalid and yields "".
    if (!date.isValid()) date = QDate::fromString(t, Qt::ISODate);
  }
  return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString taggedReturnRecord(const QString& version, const QDate& created, const QString& canton, int taxPeriod,
                           const QString& returnGui, const TaggedMaster& master, TaggedCleaning cleaning) {
  // Fields are told apart by position alone, so a missing value must stay as an empty field and
  // new ones may not be put in between. The tax period is padded to four digits: 87 becomes
  // "0087".
  return taggedRecord("<VB>",
                      {version, QStringLiteral("1"), created.toString(QStringLiteral("yyyyMMdd")), QStringLiteral("5"), canton,
                       QStringLiteral("1"), QStringLiteral("%1").arg(taxPeriod, 4, 10, QLatin1Char('0')), QStringLiteral("USR"),
                       QStringLiteral("A"), returnGui, taggedMasterText(master, QStringLiteral("Modified"))},
                      "<VE>", cleaning);
}

QString taggedFormBlocks(const std::vector<TaggedPage>& pages) {
  const QString& crLf = taggedLineEnd();
  QString text;
  const QString* openGroup = nullptr;
  for (const TaggedPage& page : pages) {
    // Only neighbouring pages are compared: groups X, X, Y, X give three blocks, the last one
    // opening X again. The page letters in a block's head come from the first page of its run.
    if (!openGroup || page.group != *openGroup) {
      if (openGroup) text += QStringLiteral("<FE>") + crLf;
      text += QStringLiteral("<FB>") + page.group + QLatin1Char(';') + page.pages + QStringLiteral(";<FD>") + crLf;
      // Points into `pages`, which the loop does not change, so no copy of the group is needed.
      openGroup = &page.group;
    }
    text += QStringLiteral("<WB>") + page.values + QStringLiteral(";<WE>") + crLf;
  }
  // The loop closes a block only when the next one opens, so the last is closed here.
  if (openGroup) text += QStringLiteral("<FE>") + crLf;
  return text;
}

bool taggedExcludedKey(const QString& key) {
  static const QStringList kExcluded = {
      QStringLiteral("WHEingabe"),   QStringLiteral("DAEingabe"),   QStringLiteral("USEingabe"),
      QStringLiteral("SVEingabe"),   QStringLiteral("colAChanged"), QStringLiteral("colBChanged"),
      QStringLiteral("colDChanged"), QStringLiteral("colKChanged"), QStringLiteral("colLChanged"),
      QStringLiteral("colMChanged"), QStringLiteral("colUChanged"), QStringLiteral("colVChanged"),
      QStringLiteral("colWChanged"), QStringLiteral("GUI"),         QStringLiteral("PflegeAbz"),
      QStringLiteral("MietAbz"),     QStringLiteral("LehrlingSt"),  QStringLiteral("LehrlingEG"),
      QStringLiteral("RollstuhlSt"), QStringLiteral("RollstuhlEG"), QStringLiteral("VollwaiseSt"),
      QStringLiteral("VollwaiseEG")};
  return kExcluded.contains(key, Qt::CaseInsensitive);
}

QString taggedMasterBlock(const TaggedMaster& master, TaggedCleaning cleaning) {
  QString text = QStringLiteral("<SB>Stammdaten;<SD>") + taggedLineEnd();
  for (const auto& [key, value] : master) {
    const QString shown = taggedValueText(value);
    // The test is on the written text, so a Boolean false is kept as "False", while Null and an
    // invalid date are dropped.
    if (shown.isEmpty() || taggedExcludedKey(key)) continue;
    text += taggedRecord("<WB>", {key, shown}, "<WE>", cleaning);
  }
  return text + QStringLiteral("<SE>") + taggedLineEnd();
}

QByteArray taggedPacked(const QString& text, const QString& natJur, const QString& version) {
  // The length is counted on the converted bytes and not on the QString, so that it matches
  // exactly what is compressed.
  const QByteArray bytes = exchange::ansiBytes(text);
  // 1234 bytes are written as "0001234". The seven digits are a minimum width: a longer number is
  // not cut.
  const QString prefix = QStringLiteral("05") + natJur + QStringLiteral("%1").arg(bytes.size(), 7, 10, QLatin1Char('0')) + version;
  const QByteArray compressed = exchange::fnCompress(bytes);
  // Returns without the prefix, so that a caller can recognise the failure by an empty result.
  if (compressed.isEmpty()) return {};
  return exchange::ansiBytes(prefix) + compressed;
}

}  // namespace canton
