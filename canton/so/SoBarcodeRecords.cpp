#include "canton/so/SoBarcodeRecords.h"

#include "exchange/Compression.h"

#include <QStringList>

namespace canton::so {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kNameLength = 30;

QString cleaned(QString value) {
  for (QChar& c : value)
    if (c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
  return value;
}

// One record line: the opening tag, every field with its ";", the closing tag.
QString record(const char* open, const QStringList& fields, const char* close) {
  QString line = QLatin1String(open);
  for (const QString& field : fields) line += cleaned(field) + QLatin1Char(';');
  return line + QLatin1String(close) + kCrLf;
}

const core::Variant* find(const SoBarcodeSource& source, const QString& key) {
  for (const auto& [name, value] : source.master)
    if (name.compare(key, Qt::CaseInsensitive) == 0) return &value;
  return nullptr;
}

QString master(const SoBarcodeSource& source, const char* key) {
  const core::Variant* value = find(source, QLatin1String(key));
  return value ? SoMasterValueText(*value) : QString();
}

// The date of birth as "yyyymmdd": a date, or a text holding one; anything else "".
QString birthDate(const SoBarcodeSource& source) {
  const core::Variant* value = find(source, QStringLiteral("GeburtsDSt"));
  if (!value) return {};
  QDate date;
  if (const auto* d = value->as<QDate>()) date = *d;
  if (const auto* text = value->as<QString>()) {
    const QString t = text->trimmed();
    date = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
    if (!date.isValid()) date = QDate::fromString(t, Qt::ISODate);
  }
  return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
}

}  // namespace

QString SoMasterValueText(const core::Variant& value) {
  if (const auto* text = value.as<QString>()) return *text;
  if (const auto* number = value.as<core::Currency>()) return number->toString();
  if (const auto* flag = value.as<bool>()) return *flag ? QStringLiteral("True") : QStringLiteral("False");
  if (const auto* date = value.as<QDate>()) return date->isValid() ? date->toString(QStringLiteral("dd.MM.yyyy")) : QString();
  return {};
}

bool SoBarcodeExcludedKey(const QString& key) {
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

QString SoBarcodeText(const SoBarcodeSource& source) {
  QString text = record("<VB>",
                        {QStringLiteral("1"), QStringLiteral("1"), source.created.toString(QStringLiteral("yyyyMMdd")),
                         QStringLiteral("5"), source.canton, QStringLiteral("1"),
                         QStringLiteral("%1").arg(source.taxPeriod, 4, 10, QLatin1Char('0')), QStringLiteral("USR"),
                         QStringLiteral("A"), source.returnGui, master(source, "Modified")},
                        "<VE>");
  text += record("<HB>",
                 {master(source, "RegisterNr").remove(QLatin1Char('/')).trimmed(), master(source, "AHVNrSt"),
                  master(source, "NameSt").left(kNameLength), master(source, "VornameSt").left(kNameLength),
                  birthDate(source), master(source, "Strasse"), master(source, "PLZ"), master(source, "Ort"),
                  source.clientGui},
                 "<HE>");

  QString openGroup;
  bool anyBlock = false;
  for (const SoBarcodePage& page : source.pages) {
    if (!anyBlock || page.group != openGroup) {
      if (anyBlock) text += QStringLiteral("<FE>") + kCrLf;
      text += QStringLiteral("<FB>") + page.group + QLatin1Char(';') + page.pages + QStringLiteral(";<FD>") + kCrLf;
      openGroup = page.group;
      anyBlock = true;
    }
    text += QStringLiteral("<WB>") + page.values + QStringLiteral(";<WE>") + kCrLf;
  }
  if (anyBlock) text += QStringLiteral("<FE>") + kCrLf + QStringLiteral("<AE>") + kCrLf;

  text += QStringLiteral("<SB>Stammdaten;<SD>") + kCrLf;
  for (const auto& [key, value] : source.master) {
    const QString shown = SoMasterValueText(value);
    if (shown.isEmpty() || SoBarcodeExcludedKey(key)) continue;
    text += record("<WB>", {key, shown}, "<WE>");
  }
  return text + QStringLiteral("<SE>") + kCrLf;
}

QByteArray SoBarcodePacked(const QString& text, const QString& natJur) {
  const QString prefix = QStringLiteral("05") + natJur + QStringLiteral("%1").arg(text.size(), 7, 10, QLatin1Char('0')) +
                         QLatin1Char('1');
  return prefix.toLatin1() + exchange::fnCompress(text, false);
}

}  // namespace canton::so
