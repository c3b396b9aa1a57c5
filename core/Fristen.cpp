#include "core/Fristen.h"

#include "core/ReturnTypes.h"

#include <algorithm>

#include "core/ConfigLists.h"
#include "core/DateText.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/XmlDocument.h"

namespace core {
namespace {

const QString kNormal = QStringLiteral("normal");
const QString kSelbstaendig = QStringLiteral("sebstaendig");  // spelled so in the files
const QString kSekundaer = QStringLiteral("sekundaer");
const QString kMonat = QStringLiteral("monat");

std::function<std::int16_t(std::int16_t)>& jurPersTypLookup() {
  static std::function<std::int16_t(std::int16_t)> lookup;
  return lookup;
}

std::int16_t jurPersTypOf(std::int16_t steTypId) {
  return jurPersTypLookup() ? jurPersTypLookup()(steTypId) : core::GetJurPersTyp(steTypId);
}

// The end of the business year of the open client; empty while no client record is loaded.
QString clientEndeGJahr() {
  try {
    const Variant& value = gFelder().Item(QStringLiteral("EndeGJahr")).Wert;
    if (const QString* text = value.as<QString>()) return *text;
    if (const QDate* date = value.as<QDate>()) return date->toString(QStringLiteral("dd.MM.yyyy"));
    return {};
  } catch (const Error&) {
    return {};
  }
}

// The first rule of the kind below the canton below the deadline part of the kind of taxpayer.
// Names and values are compared here, so no query is ever built from them.
const xmlNode* findRule(const XmlDocument& doc, const QString& taxpayerKind, const QString& canton,
                        const QString& art) {
  const xmlNode* root = doc.root();
  if (!xmlStrEqual(root->name, reinterpret_cast<const xmlChar*>("fiskaro"))) return nullptr;
  for (xmlNode* fristen : doc.children(root, "Fristen")) {
    if (XmlDocument::attribute(fristen, "version") != taxpayerKind) continue;
    for (xmlNode* cantonNode : doc.children(fristen, "canton")) {
      if (XmlDocument::attribute(cantonNode, "canton") != canton) continue;
      for (xmlNode* cbo : doc.children(cantonNode, "cbo"))
        if (XmlDocument::attribute(cbo, "art") == art) return cbo;
    }
  }
  return nullptr;
}

// A number of months after the end of the business year "dd.mm.yyyy", the day kept within the
// month; empty when the number or the end cannot be read.
QString monthsAfter(const QString& months, const QString& end) {
  bool ok = false;
  const int offset = months.trimmed().toInt(&ok);
  if (!ok) return {};
  bool dayOk = false;
  bool monthOk = false;
  bool yearOk = false;
  const int day = end.mid(0, 2).toInt(&dayOk);
  int month = end.mid(3, 2).toInt(&monthOk) + offset;
  int year = end.mid(6, 4).toInt(&yearOk);
  if (!dayOk || !monthOk || !yearOk) return {};
  // Offsets beyond December of the following year carry on into the years after.
  while (month > 12) {
    month -= 12;
    ++year;
  }
  if (month < 1) return {};
  return QStringLiteral("%1.%2.%3")
      .arg(std::min<int>(MonatsTage(static_cast<std::int16_t>(month)), day), 2, 10, QLatin1Char('0'))
      .arg(month, 2, 10, QLatin1Char('0'))
      .arg(year, 4, 10, QLatin1Char('0'));
}

// The rule's deadline of the name: a day and month in the build's tax year, or a number of
// months after the end of the business year.
QString evaluate(const xmlNode* rule, const QString& name, const QString& end) {
  const QByteArray attribute = name.toUtf8();
  if (!XmlDocument::hasAttribute(rule, attribute.constData())) return {};
  const QString value = XmlDocument::attribute(rule, attribute.constData());
  const qsizetype monat = value.indexOf(kMonat);
  if (monat >= 0) return monthsAfter(value.left(monat), end);
  const QString date = value + gProjekt().YearFmt();
  return readDate(date) ? date : QString();
}

}  // namespace

QString GetFristRegel(bool selbstaendig, bool nebenDomizil, const QString& kanton, QString& art, QString& fristName,
                      std::int16_t steTypId, QString& endeGJahr) {
  if (endeGJahr.isEmpty()) endeGJahr = clientEndeGJahr();
  const auto doc = XmlDocument::load(configFilePath());
  if (!doc) return {};
  const QString canton = kanton.isEmpty() ? gProjekt().Kanton() : kanton;
  if (art.isEmpty() && nebenDomizil) art = kSekundaer;
  const QString taxpayerKind = KindOfTaxpayer();
  if (taxpayerKind == QLatin1String("Juristische Personen") && canton == QLatin1String("FR") && art.isEmpty()) {
    if (jurPersTypOf(steTypId) == 2)
      art = QStringLiteral("verein");
    else if (endeGJahr != QStringLiteral("31.12.") + QString::number(gProjekt().Year() - 1))
      art = QStringLiteral("uj");
  }
  // A missing secondary-domicile rule falls back once to the self-employed or normal rule.
  for (int pass = 0; pass < 2; ++pass) {
    if (art.isEmpty()) art = selbstaendig ? kSelbstaendig : kNormal;
    if (fristName.isEmpty()) fristName = QStringLiteral("frist");
    if (const xmlNode* rule = findRule(*doc, taxpayerKind, canton, art)) return evaluate(rule, fristName, endeGJahr);
    if (art == kSelbstaendig) {
      const xmlNode* normal = findRule(*doc, taxpayerKind, canton, kNormal);
      return normal ? evaluate(normal, fristName, endeGJahr) : QString();
    }
    if (art != kSekundaer) return {};
    art.clear();
  }
  return {};
}

std::int16_t MonatsTage(std::int16_t month) {
  switch (month) {
    case 2:
      return 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

void setJurPersTypLookup(std::function<std::int16_t(std::int16_t)> lookup) { jurPersTypLookup() = std::move(lookup); }

}  // namespace core
