#include "canton/ti/TiFirmenSteuer.h"

#include "canton/common/BerechnungFelder.h"
#include "canton/common/EinfacheSteuer.h"
#include "canton/common/FirmenBerechnung.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/DecimalFactor.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <algorithm>

namespace canton::ti {
namespace {

using core::Currency;

constexpr double kSatzGewinn = 0.09;
constexpr double kSatzBund = 0.085;
constexpr double kSatzKapital = 0.0015;
constexpr double kSatzKapitalHolding = 0.00015;
// The property tax on the net real estate: 2 per mille for the canton, 1 for the municipality.
constexpr double kImmobilienKanton = 0.002;
constexpr double kImmobilienGemeinde = 0.001;
constexpr int kTageJahr = 360;
constexpr int kMinimalsteuerHolding = 500;

// A share of a tax: rounded to 0.05, at most nine whole places, blank for 0.
QString anteil(Currency betrag) {
  std::int16_t stellen = 9;
  return core::Fn_Fmt(core::FNRUND(betrag), stellen, 2);
}

Currency betragOder0(const QString& text) { return text.isEmpty() ? Currency() : core::amountOf(text); }

QString gezeigt(const QString& text) {
  return text.isEmpty() ? QString() : core::formatPattern(core::amountOf(text), u"#,##0.00");
}

}  // namespace

double SatzKapital(bool holding) { return holding ? kSatzKapitalHolding : kSatzKapital; }

TiFirmenRechnung Kalk_Kap(const TiFirmenEingaben& ein, double s, std::optional<double> gemeinde, double kirche, double satzKapital) {
  std::array<Currency, 8> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return TiBetragZuGross{static_cast<int>(i)};
    }
  }
  if (gemeinde && !verein::faktorDarstellbar(*gemeinde)) return TiBetragZuGross{kFeldGemeinde};
  const double m = gemeinde.value_or(0);
  TiFirmenErgebnis e;
  e.berechnet = true;
  e.mstrSatzGewinn = QStringLiteral("9.0");
  e.mstrSatzKapital = verein::formatDezimal(satzKapital * 1000, 1, 2);
  // A holding, domicile or administrative company has its whole profit deducted for the canton.
  if (ein.holding && vn[3] == Currency()) vn[3] = Currency::fromInt(100);
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    const Currency immobilien = std::max(vn[6], Currency());
    // The profit is taxed as it stands, the capital cut down to whole thousands and prorated.
    const Currency vr0 = rappen(Einfache_Steuer(vn[0], kSatzGewinn, {}, 0, alsDouble(vn[3])));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, 0, alsDouble(vn[4])));
    Currency vr2 = rappen(Einfache_Steuer(vn[2], satzKapital, {}, 1000, alsDouble(vn[5])) *
                          Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr));
    // The holding's minimum after the proration, in whole francs, only on a capital.
    if (ein.holding && vn[2] > Currency())
      vr2 = core::amountOf(core::Fn_Max(vr2.toString(), QString::number(kMinimalsteuerHolding)));

    e.label9 = ein.textStaatssteuer + QStringLiteral("* (") + prozent(s) + QLatin1Char(')');
    e.label10 = ein.textGemeindesteuer + QStringLiteral("*, ") + kurzerGemeindename(ein.gemeinde) + QStringLiteral(" (") +
                prozent(m) + QLatin1Char(')');
    e.label11 = ein.textKirchensteuer + QStringLiteral(" (") + prozent(kirche) + QLatin1Char(')');

    // The simple state tax has no minimum.
    const Currency vr4 = vr0 + vr2;
    const QString vr5 = anteil(core::timesFactor(vr4, s) + core::timesFactor(immobilien, kImmobilienKanton));
    const QString vr6 =
        gemeinde ? anteil(core::timesFactor(vr4, m) + core::timesFactor(immobilien, kImmobilienGemeinde)) : QString();
    const QString vr7 = anteil(core::timesFactor(vr4, kirche));
    const Currency vr8 = betragOder0(vr5) + betragOder0(vr6) + betragOder0(vr7);
    const Currency vr10 = vr8 + vr1;
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {4, vr4}, {8, vr8}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = core::formatPattern(wert, u"#,##0.00");
    e.VR[5] = gezeigt(vr5);
    e.VR[6] = gezeigt(vr6);
    e.VR[7] = gezeigt(vr7);
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return TiBetragZuGross{verein::groesstesFeld(vn)};
  }
  for (std::size_t i = 0; i < vn.size(); ++i) {
    if (i == 7) continue;
    e.VN[i] = core::formatPattern(vn[i], i == 3 || i == 4 ? QStringView(u"0.000") : QStringView(u"#,###"));
  }
  return e;
}

TiFirmenRechnung Kalk(const TiFirmenEingaben& ein) {
  if (ein.kanton != QLatin1String("TI")) return TiFirmenErgebnis{};
  const QString fuss = ein.steuerfussGemeinde.trimmed();
  const std::optional<double> gemeinde = fuss.isEmpty() ? std::nullopt : std::optional<double>(zahl(fuss) / 100);
  return Kalk_Kap(ein, 1, gemeinde, 0, SatzKapital(ein.holding));
}

std::array<QString, 8> Kalk_LESEN(const QString& uebergabe, bool branch) {
  auto feld = [&uebergabe](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n, QString(QChar(0xFF))); };
  // The item's leading number, never below 0 (0 shows empty); a number too large for an amount
  // stays as it stands, for the computation to name.
  auto betrag = [](const QString& item) {
    try {
      return core::Fn_Max(QStringLiteral("0"), core::amountOf(item).toString());
    } catch (const core::Error&) {
      return item.trimmed();
    }
  };
  std::array<QString, 8> vn;
  vn[0] = betrag(feld(5));
  vn[6] = betrag(feld(4));
  vn[2] = betrag(feld(7));
  vn[3] = feld(2);
  if (!branch) {
    vn[1] = betrag(feld(6));
    vn[4] = feld(3);
  }
  return vn;
}

}  // namespace canton::ti
