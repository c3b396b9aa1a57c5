/*
 * Loads bracket tariffs from text files into numbered slots and works out taxes from them.
 * TarifeLesen fills the slots, and each load leaves its state there, so a missing or damaged file
 * shows up later as a lookup without a result rather than as an error. The three lookups find
 * their bracket through klammer and differ in precision, in the number of rows searched and in how
 * the rate is applied. TarifKanton, TarifJahr and TarifPfad must be set before loading, because
 * the file paths are built from them.
 */
#include "canton/common/Tarif.h"
#include "canton/common/WindowNumbers.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"
#include "platform/Paths.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace canton {
namespace {

using core::Currency;

// The canton set's files by slot; slot 5 takes the text of slot 4 again.
constexpr const char* kKantonDateien[] = {nullptr, "trfa", "trfb", "trfva", "trfvb", nullptr, "trfka", "trfkb", "trff", "trfem"};
// The position is the slot number; TarifeLesen needs an entry here for each used slot of
// TarifTabelleDB.
constexpr const char* kBasisDateien[] = {nullptr, "trfa", "trfb", "trfaPrae", "trfbPrae"};
// A hit at row i yields row i - 1, so a limit of 20 lets rows 1 to 19 serve as brackets.
constexpr int kSuchenBis = 20;
constexpr int kBetragBis = 32;

// The leading number of a field; nothing when it does not fit a 64-bit float.
std::optional<double> tarifZahl(const QString& feld) {
  try {
    return core::numericValue(feld);
  } catch (const core::Error&) {
    return std::nullopt;
  }
}

// The rows' bounds must ascend from row 1 up to the closing row (or the file's end).
bool grenzenSteigen(const QStringList& zeilen) {
  std::optional<double> vorige;
  for (qsizetype i = 1; i < zeilen.size(); ++i) {
    // An empty row ends the check without marking the file damaged; a lookup that reaches that row
    // gives no tariff by itself.
    if (zeilen[i].trimmed().isEmpty()) return true;
    const std::optional<double> grenze = tarifZahl(zeilen[i].section(QLatin1Char('|'), 0, 0));
    if (!grenze) return false;
    if (vorige && *grenze <= *vorige) return false;
    // Rows after the closing row are not looked at, so notes below the table do no harm.
    if (*grenze == kTarifEnde) return true;
    vorige = grenze;
  }
  return true;
}

TarifSlot ladeSlot(const QString& pfad) {
  TarifSlot slot;
  slot.Pfad = pfad;
  const QString datei = platform::resolvePath(pfad);
  if (!QFileInfo(datei).isFile()) return slot;
  // Set before the first read so that each early return below reports a file that exists but is
  // unusable; only the final check lifts it to Geladen.
  slot.Zustand = TarifZustand::Beschaedigt;
  QFile file(datei);
  if (!file.open(QIODevice::ReadOnly)) return slot;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return slot;
  // "\r\n" must come first in the alternatives, or each Windows line end would split twice and put
  // an empty row after every bracket.
  static const QRegularExpression zeilenende(QStringLiteral("\r\n|\r|\n"));
  slot.Zeilen = platform::win1252::decode(bytes).split(zeilenende);
  // A line end after the last row leaves one empty piece behind the split, which is not a row.
  if (!slot.Zeilen.isEmpty() && slot.Zeilen.back().isEmpty()) slot.Zeilen.removeLast();
  if (grenzenSteigen(slot.Zeilen)) slot.Zustand = TarifZustand::Geladen;
  return slot;
}

Currency rund05(Currency betrag) { return core::amountOf(core::FNRUND(betrag)); }


// A double tax as the currency amount it is stored in, rounded to 0.05, as "0.00".
QString steuerText(double steuer) { return core::FNRUND(Currency::fromDouble(steuer)); }

// A tax beyond the range of an amount (a tariff with absurd numbers) is no tariff either.
template <typename Lookup>
std::optional<QString> ohneUeberlauf(Lookup&& lookup) {
  try {
    return lookup();
  } catch (const core::Error&) {
    return std::nullopt;
  }
}

}  // namespace

// For the name "trfa", canton "VS" and year "23" this gives TarifPfad followed by
// Stv\VS\trfa23.txt; ladeSlot resolves the backslash path for the platform.
QString ModBerechnung::TarifDateiPfad(const QString& name) const {
  return TarifPfad + QStringLiteral("Stv\\") + TarifKanton + QLatin1Char('\\') + name + TarifJahr + QStringLiteral(".txt");
}

QString ModBerechnung::TarifDateiPfadDB(const QString& name) const {
  return TarifPfad + QStringLiteral("Stv\\DB\\") + name + TarifJahr + QStringLiteral(".txt");
}

bool ModBerechnung::TarifeLesen(bool nurDB) {
  for (size_t i = 1; i < TarifTabelleDB.size(); ++i)
    TarifTabelleDB[i] = ladeSlot(TarifDateiPfadDB(QString::fromLatin1(kBasisDateien[i])));
  // The canton slots keep what an earlier call put there.
  if (nurDB) return false;
  for (size_t i = 1; i < TarifTabelle.size(); ++i) {
    // Slot 4 is already filled, since the loop ascends; the copy also takes over its state and
    // path.
    if (i == 5) {
      TarifTabelle[5] = TarifTabelle[4];
    } else if (i < std::size(kKantonDateien)) {
      TarifTabelle[i] = ladeSlot(TarifDateiPfad(QString::fromLatin1(kKantonDateien[i])));
    } else {
      TarifTabelle[i] = TarifSlot();
    }
  }
  return true;
}

// Finds the bracket by looking for the first row whose bound lies above the amount and stepping
// back one. With bounds 0, 10000 and 999999999 in rows 1 to 3, an amount of 15000 stops at row 3
// and yields row 2, and so does exactly 10000, as the comparison is strict. An amount below the
// first bound still yields row 1.
std::optional<ModBerechnung::Klammer> ModBerechnung::klammer(int index, double betrag, int letzteZeile) const {
  if (index < 1 || index > kSlots) return std::nullopt;
  const TarifSlot& s = slot(index);
  if (s.Zustand != TarifZustand::Geladen) return std::nullopt;
  auto lesen = [&s](int zeile) -> std::optional<Klammer> {
    const QStringList felder = s.zeile(zeile).split(QLatin1Char('|'));
    if (felder.size() < 3) return std::nullopt;
    const auto grenze = tarifZahl(felder[0]);
    const auto grund = tarifZahl(felder[1]);
    const auto satz = tarifZahl(felder[2]);
    if (!grenze || !grund || !satz) return std::nullopt;
    return Klammer{*grenze, *grund, *satz};
  };
  for (int i = 2; i <= letzteZeile; ++i) {
    const QString zeile = s.zeile(i);
    if (zeile.trimmed().isEmpty()) return std::nullopt;
    const QStringList felder = zeile.split(QLatin1Char('|'));
    const std::optional<double> grenze = tarifZahl(felder[0]);
    if (!grenze) return std::nullopt;
    if (*grenze == kTarifEnde || *grenze > betrag) return lesen(i - 1);
    // Checked for rows that are passed over too, so a gap below the bracket in question already
    // makes the whole tariff unusable.
    if (felder.size() < 3) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<QString> ModBerechnung::TarifSuchen(int index, Currency betrag) const {
  return ohneUeberlauf([&]() -> std::optional<QString> {
    // Bound, base and rate in single precision, as the tariff was computed with.
    auto steuer = [](const Klammer& k, Currency menge) {
      const auto grenze = static_cast<float>(k.untergrenze);
      const auto grund = static_cast<float>(k.grundbetrag);
      const auto satz = static_cast<float>(k.satz);
      return rund05(Currency::fromDouble(std::max(0.0, alsDouble(menge) - grenze) * satz + grund));
    };
    if (index != 2) {
      const auto k = klammer(index, alsDouble(betrag), kSuchenBis);
      if (!k) return std::nullopt;
      return core::FNRUND(steuer(*k, betrag));
    }
    // Half the amount in whole hundreds: 50350 / 200 = 251.75, floored to 251, gives 25100.
    // Amounts from 0 to below 200 give 0 and leave before the division by the half.
    const Currency haelfte = (betrag / Currency::fromInt(200)).floor() * 100;
    if (haelfte == Currency()) return QString();
    const auto k = klammer(1, alsDouble(haelfte), kSuchenBis);
    if (!k) return std::nullopt;
    const auto halbeSteuer = static_cast<float>(alsDouble(steuer(*k, haelfte)));
    // The average rate of the half is applied to the full amount, not to twice the half: a tax of
    // 502 on 25100 is 0.02, so 50350 pays 1007.00.
    const double mittlererSatz = halbeSteuer / alsDouble(haelfte);
    return steuerText(alsDouble(betrag) * mittlererSatz);
  });
}

std::optional<QString> ModBerechnung::TarifSatz(int index, double betrag, int letzteZeile) const {
  return ohneUeberlauf([&]() -> std::optional<QString> {
    const auto k = klammer(index, betrag, letzteZeile);
    if (!k) return std::nullopt;
    // Computed in double precision throughout, unlike TarifSuchen, so the two can round
    // differently on the same row.
    return steuerText(std::max(betrag - k->untergrenze, 0.0) * k->satz + k->grundbetrag);
  });
}

std::optional<QString> ModBerechnung::TarifBetrag(int index, Currency betrag) const {
  return ohneUeberlauf([&]() -> std::optional<QString> {
    const auto k = klammer(index, alsDouble(betrag), kBetragBis);
    if (!k) return std::nullopt;
    const Currency grenze = Currency::fromDouble(k->untergrenze);
    const Currency grund = Currency::fromDouble(k->grundbetrag);
    if (index == 1 || index == 2) {
      // The rate is in percent here: 60000 in the bracket 50000|1000|4 gives 10000 / 100 * 4 +
      // 1000 = 1400.
      const Currency steuer = Currency::fromDouble(alsDouble(betrag - grenze) / 100 * k->satz) + grund;
      return (steuer < Currency() ? QString() : QStringLiteral(" ")) + steuer.toString();
    }
    // Bound and base are left out: 200000 at a rate of 0.003 gives 600.00.
    if (index == 3) return steuerText(alsDouble(betrag) * k->satz);
    return core::FNRUND(Currency::fromDouble(alsDouble(betrag - grenze) * k->satz) + grund);
  });
}

}  // namespace canton
