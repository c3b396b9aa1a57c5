#include "forms/LinkStates.h"

#include "core/LinkedFields.h"
#include "core/NumericValue.h"
#include "core/TaxForms.h"
#include "core/Texts.h"

#include <QStringList>

#include <cmath>

namespace forms {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

// Where a form group's third character and the page letter name the sheet of a series.
QString sheetCaption(QChar g, QChar letter, bool twoDigits) {
  const QString blatt = core::GetSprachText(QStringLiteral("Blatt"));
  if (g.isDigit() && letter == QLatin1Char('A')) {
    const int number = g.digitValue() + 1;
    return blatt + QLatin1Char(' ') + (twoDigits ? QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) : QLatin1Char(' ') + QString::number(number));
  }
  return {};
}

QString pageNumberCaption(QChar letter) {
  return core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral(" &") + QString::number(letter.unicode() - 'A' + 1);
}

bool seriesGroup(QChar g) { return g.isDigit() || (g >= QLatin1Char('A') && g <= QLatin1Char('F')); }

}  // namespace

int VDNumber(const QString& cell) {
  const double value = core::numericValue(cell);
  if (!std::isfinite(value) || std::fabs(value) > 2147483647.0) return 0;
  return static_cast<int>(std::nearbyint(value));
}

QString VDText(int number) { return QString::number(number); }

int AdaptedVD(int a, int b, int bitInVD, bool clearing) {
  if (bitInVD != 0) return a != b || clearing ? std::max(a - b, 0) : a;
  return a == b && clearing ? 1 : a;
}

bool LinkIsOn(const core::LinkedField& link, int cell, bool mainForm, bool masterDataFlagTrue) {
  const int bit = link.BitInVD();
  if (bit == 0) return cell == 0;
  if (!mainForm && link.fieldcolS > 0) return !masterDataFlagTrue;
  return (cell & bit) == bit;
}

LinkColours LinkColoursOf(const core::LinkedField& link, bool on, std::int32_t currentBack) {
  const QString related = link.RelatedForms;
  const QString trimmed = related.trimmed();
  LinkColours colours;
  if (trimmed == QStringLiteral("KUNDEN")) {
    colours.setsBack = true;
    colours.back = kLinkGrey;
  } else if (trimmed == QStringLiteral("AUFSTELLUNG")) {
    colours.back = currentBack;
  } else if (related.mid(3, 1) == QStringLiteral(" ") && !link.Overwrite) {
    colours.setsBack = true;
    colours.back = kLinkGrey;
  } else {
    colours.setsBack = true;
    colours.back = kLinkYellow;
  }
  const bool schedule = related.startsWith(QStringLiteral("AUFSTELLUNG"));
  if (on) {
    colours.font = kLinkOnFont;
    if (schedule) {
      colours.setsBack = true;
      colours.back = kLinkGrey;
    }
  } else if (trimmed == QStringLiteral("KUNDEN")) {
    colours.font = kLinkOnFont;
  } else if (schedule) {
    colours.font = kLinkOnFont;
    colours.setsBack = true;
    colours.back = kLinkInputBlue;
  } else {
    colours.font = kLinkOffFont;
  }
  if (!colours.setsBack) colours.back = currentBack;
  return colours;
}

LinkQuestion LinkedFieldsMsgText(std::int16_t language, bool transfer) {
  QString title;
  QStringList lines;
  switch (language) {
    case 2:
      if (transfer) {
        title = QStringLiteral("Désactiver le report automatique");
        lines = {QStringLiteral("Ce valeur est reporté d'un autre formulaire."), QStringLiteral("Pour entrer des données sans report automatique,"),
                 QStringLiteral("vous devez désactiver ce champ!"), QStringLiteral("Désirez-vous désactiver le report automatique?")};
      } else {
        title = QStringLiteral("Désactiver le calcul automatique");
        lines = {QStringLiteral("Ce champ contient un calcul automatique."), QStringLiteral("Pour entrer des données sans calcul automatique,"),
                 QStringLiteral("vous devez désactiver ce champ!"), QStringLiteral("Désirez-vous désactiver le calcul automatique?")};
      }
      break;
    case 3:
      if (transfer) {
        title = QStringLiteral("Disattivare il riporto automatico");
        lines = {QStringLiteral("Questo campo è collegato con il modulo corrispondente."), QStringLiteral("Se vuole inserire dati direttamente nel campo "),
                 QStringLiteral("bisogna disattivare il riporto automatico!"), QStringLiteral("Vuole disattivare il riporto automatico adesso?")};
      } else {
        title = QStringLiteral("Disattivare il calcolo automatico");
        lines = {QStringLiteral("Questo campo e calcolato automaticamente dal programma."),
                 QStringLiteral("Vuole disattivare il calcolo automatico adesso?")};
      }
      break;
    default:
      if (transfer) {
        title = QStringLiteral("Automatischer Übertrag deaktivieren");
        lines = {QStringLiteral("Dieses Feld ist mit dem entsprechenden Nebenformular verbunden. "),
                 QStringLiteral("Falls Sie anstelle eines automatischen Übertrages aus diesem"),
                 QStringLiteral("Nebenformular eine Eingabe direkt in dieses Feld vornehmen "),
                 QStringLiteral("möchten, muss der automatische Übertrag deaktiviert werden!"),
                 QStringLiteral("Wollen Sie jetzt den automatischen Übertrag deaktivieren?")};
      } else {
        title = QStringLiteral("Automatische Berechnung deaktivieren");
        lines = {QStringLiteral("Dieses Feld enthält einen automatisch berechneten Wert aus dem"),
                 QStringLiteral("Felddialog. Falls Sie anstelle eines automatisch berechneten Wertes"),
                 QStringLiteral("aus diesem Felddialog eine Eingabe direkt in dieses Feld vornehmen"),
                 QStringLiteral("möchten, muss die automatische Berechnung deaktiviert werden!"),
                 QStringLiteral("Wollen Sie jetzt die automatische Berechnung deaktivieren?")};
      }
      break;
  }
  const QString question = lines.takeLast();
  return {title, lines.join(kCrLf) + kCrLf + kCrLf + question};
}

QStringList PageKeysOf(const QString& list) {
  QStringList keys;
  for (qsizetype at = 0; at + 7 <= list.size(); at += 8) {
    const QString key = list.mid(at, 7);
    if (!isBlank(key)) keys << key;
  }
  return keys;
}

QString FieldMenuPageCaption(const QString& key, const core::TaxForm& page, const QString& kanton) {
  QString caption = page.Caption2.trimmed();
  if (!caption.isEmpty()) return caption;
  const QChar g = key.size() > 2 ? key.at(2) : QChar();
  const QChar letter = key.size() > 6 ? key.at(6) : QChar();
  const bool be = kanton == QStringLiteral("BE");
  if (g == QLatin1Char('M')) {
    caption = core::GetSprachText(be ? QStringLiteral("Mann") : QStringLiteral("Steuerpfl."));
  } else if (g == QLatin1Char('F')) {
    caption = core::GetSprachText(be ? QStringLiteral("Frau") : QStringLiteral("Ehefrau"));
  } else if (g.isDigit() && letter == QLatin1Char('A')) {
    caption = sheetCaption(g, letter, false);
  } else if (g >= QLatin1Char('A') && g <= QLatin1Char('E') && letter == QLatin1Char('A') && !key.startsWith(QStringLiteral("BA"))) {
    caption = core::GetSprachText(QStringLiteral("Blatt")) + QLatin1Char(' ') + QString::number(g.unicode() - 54);
  }
  static const QStringList zhSeries{"HC", "UK", "H8", "HM", "HF", "H1"};
  const bool zhPage = kanton == QStringLiteral("ZH") && zhSeries.contains(key.left(2));
  const bool tgPage = kanton == QStringLiteral("TG") && key.startsWith(QStringLiteral("EF"));
  if ((zhPage || tgPage) && seriesGroup(g) && letter == QLatin1Char('A')) caption = pageNumberCaption(letter);
  if (isBlank(caption)) caption = pageNumberCaption(letter);
  return caption;
}

QString ChooserPageCaption(const QString& key, const core::TaxForm& page, bool exceptUJA) {
  QString caption = page.Caption;
  if (!isBlank(page.Caption2)) return caption + QLatin1Char(' ') + page.Caption2.trimmed();
  if (exceptUJA && key == QStringLiteral("UJA UJA")) return caption;
  const QChar g = key.size() > 2 ? key.at(2) : QChar();
  const QChar letter = key.size() > 6 ? key.at(6) : QChar();
  const QString gap = QStringLiteral("  ");
  if (g == QLatin1Char('M')) return caption + gap + core::GetSprachText(QStringLiteral("Steuerpfl."));
  if (g == QLatin1Char('F')) return caption + gap + core::GetSprachText(QStringLiteral("Ehefrau"));
  if (g.isDigit() && letter == QLatin1Char('A')) return caption + gap + sheetCaption(g, letter, true);
  if ((g == QLatin1Char('A') || g == QLatin1Char('B')) && letter == QLatin1Char('A'))
    return caption + gap + core::GetSprachText(QStringLiteral("Blatt")) + (g == QLatin1Char('A') ? QStringLiteral(" 11") : QStringLiteral(" 12"));
  return caption;
}

}  // namespace forms
