// The value records' texts and the place-code tables of the Geneva barcode document.
#include "canton/ge/GeBarcodeValues.h"

#include "canton/common/XmlEscape.h"

#include "clients/DbAccess.h"
#include "core/Blanks.h"
#include "core/CantonLayer.h"
#include "core/Currency.h"
#include "core/DateText.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "platform/Paths.h"
#include "platform/Win1252.h"

#include <QFile>

namespace canton::ge::barcode {
namespace {

core::Currency numberValue(const QString& text) { return core::amountOf(text); }

// The whole number not above the amount of the text.
core::Currency floorOf(const QString& text) { return numberValue(text).floor(); }

// A positive amount with three decimals, the fourth rounded half away from zero.
QString threeDecimals(core::Currency amount) {
  // The raw amount counts ten-thousandths: 1.2345 is 12345, plus 5 is 12350, and the division
  // leaves 1235, written "1.235". Adding 5 rounds correctly for positive amounts, which
  // PrepareValue checks first.
  const std::int64_t thousandths = (amount.raw() + 5) / 10;
  return QString::number(thousandths / 1000) + QLatin1Char('.') +
         QString::number(thousandths % 1000).rightJustified(3, QLatin1Char('0'));
}

QString barcodeDate(const QString& value) {
  const std::optional<QDate> date = core::readDate(value);
  return date ? core::formatDate(*date, QStringLiteral("YYYYMMDD")) : QString();
}

}  // namespace

QString KantonCodeNummer(const QString& name) { return core::KantonNummerFederal(name); }

QString GemeindeBfsNr(const QString& name) {
  const auto rows = clients::take(clients::kundeDb().select(
      QStringLiteral("SELECT \"BFSNr\" FROM \"VGemeinde\" WHERE \"GmdName\" = ?"), {name}));
  if (rows.rows.empty() || rows.rows.front().at(0).isNull()) return {};
  return rows.rows.front().at(0).toString();
}

QString CountryCodes::LandCode(const QString& name) {
  if (!loaded_) {
    // Set before the file is opened, so a failed read is not repeated and missing() can tell a
    // failure from a file not yet asked for.
    loaded_ = true;
    QFile file(platform::resolvePath(core::gProjekt().Pfad + QStringLiteral("GE/CodeLand.txt")));
    if (file.open(QIODevice::ReadOnly)) {
      const QByteArray bytes = file.readAll();
      if (file.error() == QFileDevice::NoError) {
        // Filled after the whole file was read without error; until then the lookup answers "" and
        // missing() is true.
        lines_.emplace();
        for (QString line : platform::win1252::decode(bytes).split(QLatin1Char('\n'))) {
          if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
          lines_->emplace_back(line.left(4), line.mid(5).trimmed());
        }
      }
    }
  }
  if (!lines_) return {};
  const QString wanted = name.trimmed();
  for (const auto& [code, country] : *lines_)
    if (country == wanted) return code;
  return {};
}

QString NumberText(const QString& text) { return numberValue(text).toString(); }

QString PrepareValue(const QString& type, const QString& value, const QString& zeroRule, const QString& m) {
  // Escaping comes first, so the types below test and shape the escaped text.
  QString v = XmlEscape(value);
  if (type == QLatin1String("M")) {
    if (!core::isBlank(v)) {
      const core::Currency whole = floorOf(v);
      // Both signs come out negative: "120.7" floors to 120 and gives "-120", "-3.5" floors to -4
      // and gives "-4".
      v = whole == core::Currency() ? QStringLiteral("0") : QLatin1Char('-') + (whole < core::Currency() ? -whole : whole).toString();
    }
  } else if (type == QLatin1String("P")) {
    if (numberValue(v) == core::Currency()) v.clear();
  } else if (type == QLatin1String("B")) {
    // Text other than "ü" or "Ü", the empty one included, becomes "false", so a flag is never
    // blank and its record is written.
    v = v.toLower() == QString(QChar(0xFC)) ? QStringLiteral("true") : QStringLiteral("false");
  } else if (type == QLatin1String("D")) {
    // A date that cannot be read becomes "", which makes WriteXmlWert drop the record unless m is
    // 1.
    v = barcodeDate(v);
  } else if (type == QLatin1String("N")) {
    // The percent sign goes before the numeric tests, so "45%" is handled as 45.
    v.remove(QLatin1Char('%'));
    if (zeroRule == QLatin1String(">0") && numberValue(v) == core::Currency()) v.clear();
    if (!core::isBlank(v) && core::isNumeric(v)) {
      const core::Currency whole = floorOf(v);
      v = whole == core::Currency() ? QString() : whole.toString();
    }
    // A zero was cleared above, for example "0.8" floored to 0. With m equal to 1 it returns as
    // "0", because that record is written in either case.
    if (v.isEmpty() && numberValue(m) == core::Currency::fromInt(1)) v = QStringLiteral("0");
  } else if (type == QLatin1String("F3")) {
    const core::Currency amount = numberValue(v);
    if (amount > core::Currency()) v = threeDecimals(amount);
  }
  return v;
}

}  // namespace canton::ge::barcode
