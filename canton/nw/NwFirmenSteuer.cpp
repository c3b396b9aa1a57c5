#include "canton/nw/NwFirmenSteuer.h"

#include "canton/common/EinfacheSteuer.h"
#include "canton/common/ProfitCapitalWindowLayout.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/Currency.h"
#include "core/DecimalFactor.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace canton::nw {
namespace {

using core::Currency;

constexpr double kSatzGewinn = 0.06;
constexpr double kSatzLizenz = 0.012;
constexpr double kSatzBund = 0.085;
constexpr double kStaat = 0.51;
constexpr double kGemeinde = 0.37;
constexpr double kKirche = 0.12;
// The church multiplier the label of holding and domicile companies shows; they pay none.
constexpr double kKircheStatus = 0.08;
constexpr double kSatzKapital = 0.0001;
constexpr double kSatzKapitalStatus = 0.00025;
constexpr int kTageJahr = 360;
// The capital tax of holding and domicile companies is at least this, a domicile company's at
// most the maximum; the cantonal burden of every taxpayer but a corporation at least the minimum.
constexpr int kMinimumKapital = 500;
constexpr int kMaximumDomizil = 10000;
constexpr int kMinimumBelastung = 500;
// A municipality's name this long or longer is cut in the label.
constexpr int kLangerName = 18;

constexpr std::size_t kLizenz = 6;

bool mitStatus(NwArt art) { return art == NwArt::Holding || art == NwArt::Domizil; }

QString shown(Currency amount, std::size_t i) {
  return core::formatPattern(amount, i == 3 || i == 4 ? kProfitCapitalDeductionFormat : kProfitCapitalAmountFormat);
}
QString result(Currency amount) { return core::formatPattern(amount, kProfitCapitalResultFormat); }
QString resultOrEmpty(Currency amount) { return amount == Currency() ? QString() : result(amount); }

// A multiplier in whole percent ("51%").
QString ganzeProzent(double faktor) { return QString::number(std::lround(faktor * 100)) + QLatin1Char('%'); }

// A tax rounded to 0.05 with at most nine whole places; 0 for none.
Currency aufFuenfRappen(Currency steuer) {
  std::int16_t stellen = 9;
  const QString text = core::Fn_Fmt(core::FNRUND(steuer), stellen, 2);
  return text.isEmpty() ? Currency() : core::amountOf(text);
}

}  // namespace

NwFirmenRechnung Kalk_Kap(const NwFirmenEingaben& ein, double staat, double gemeinde, double kirche, double satzKapital) {
  std::array<Currency, 7> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return NwBetragZuGross{static_cast<int>(i)};
    }
  }
  NwFirmenErgebnis e;
  e.berechnet = true;
  e.mstrSatzGewinn = QStringLiteral("6");
  e.mstrSatzKapital = verein::formatDezimal(satzKapital * 1000, 1, 2);
  const bool status = mitStatus(ein.art);
  // A holding company has its whole profit deducted unless a deduction is typed.
  if (ein.art == NwArt::Holding && vn[3] == Currency()) vn[3] = Currency::fromInt(100);
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    const double abzug = alsDouble(vn[3]);
    // The licence part of a licence-box company's profit is taxed at its own rate.
    const Currency vr0 =
        ein.art == NwArt::Lizenzbox
            ? rappen(Einfache_Steuer(vn[0] - vn[kLizenz], kSatzGewinn, {}, 100, abzug) +
                     Einfache_Steuer(vn[kLizenz], kSatzLizenz, {}, 100, abzug))
            : rappen(Einfache_Steuer(vn[0], kSatzGewinn, {}, 100, abzug));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, 100, alsDouble(vn[4])));
    Currency vr2 = rappen(Einfache_Steuer(vn[2], satzKapital, {}, 1000, alsDouble(vn[5])) *
                          Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr));
    // The bounds keep whole francs.
    if (status) vr2 = std::max(Currency::fromInt(kMinimumKapital), vr2).floor();
    if (ein.art == NwArt::Domizil) vr2 = std::min(Currency::fromInt(kMaximumDomizil), vr2).floor();
    const Currency vr4 = vr0 + vr2;
    // Holding and domicile companies pay the cantonal share of the profit tax and the capital
    // tax in full, and no municipal or church tax.
    const Currency vr5 = status ? aufFuenfRappen(core::timesFactor(vr0, staat) + vr2) : Steueranteil(vr4, staat);
    const Currency vr6 = status ? Currency() : Steueranteil(vr4, gemeinde);
    const Currency vr7 = status ? Currency() : Steueranteil(vr4, kirche);
    Currency vr8 = vr5 + vr6 + vr7;
    if (!ein.korporation) vr8 = std::max(vr8, Currency::fromInt(kMinimumBelastung));
    const Currency vr10 = vr8 + vr1;
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {4, vr4}, {8, vr8}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = result(wert);
    e.VR[5] = resultOrEmpty(vr5);
    e.VR[6] = resultOrEmpty(vr6);
    e.VR[7] = resultOrEmpty(vr7);
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return NwBetragZuGross{verein::groesstesFeld(vn)};
  }
  e.label9 = ein.textStaatssteuer + QStringLiteral(" (") + ganzeProzent(staat) + QLatin1Char(')');
  const bool langerName = ein.gemeinde.size() >= kLangerName;
  e.label10 = ein.textGemeindesteuer + QStringLiteral(", ") + kurzerGemeindename(ein.gemeinde) + QStringLiteral(" (") +
              (langerName ? prozent(gemeinde) : ganzeProzent(gemeinde)) + QLatin1Char(')');
  e.label11 = ein.textKirchensteuer + QStringLiteral(" (") + ganzeProzent(kirche) + QLatin1Char(')');
  for (std::size_t i = 0; i < vn.size(); ++i) e.VN[i] = shown(vn[i], i);
  return e;
}

NwFirmenRechnung Kalk(const NwFirmenEingaben& ein) {
  if (ein.kanton != QLatin1String("NW")) return NwFirmenErgebnis{};
  if (mitStatus(ein.art)) return Kalk_Kap(ein, kStaat, kGemeinde, kKircheStatus, kSatzKapitalStatus);
  return Kalk_Kap(ein, kStaat, kGemeinde, kKirche, kSatzKapital);
}

std::array<QString, 7> Kalk_LESEN(const QString& uebergabe) {
  const QString trenner(QChar(0xFF));
  auto item = [&](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n, trenner); };
  // An item too large for an amount stays as it stands, for the computation to name.
  auto ganz = [&](std::int16_t n) {
    try {
      return core::Fn_Max(item(n), QStringLiteral("0"));
    } catch (const core::Error&) {
      return item(n);
    }
  };
  std::array<QString, 7> vn;
  vn[0] = ganz(3);
  vn[1] = ganz(1);
  vn[2] = ganz(4);
  vn[3] = item(5);
  vn[4] = item(2);
  return vn;
}

NwArt artAus(bool mitarbeit, bool einelternfam, bool mitarbeitVoll) {
  if (mitarbeitVoll) return NwArt::Lizenzbox;
  if (einelternfam) return NwArt::Domizil;
  if (mitarbeit) return NwArt::Holding;
  return NwArt::Ordentlich;
}

QString NwArtUeberschrift(NwArt art, bool korporation) {
  if (korporation) return QStringLiteral("Korporationen und Alpgenossenschaften sowie übrige Körperschaften und Anstalten");
  if (art == NwArt::Domizil) return QStringLiteral("Verwaltungsgesellschaften");
  if (art == NwArt::Holding) return QStringLiteral("Holdinggesellschaften");
  return QStringLiteral("Kapitalgesellschaften und Genossenschaften");
}

}  // namespace canton::nw
