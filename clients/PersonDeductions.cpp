/*
 * Computes deductions and shares from the arguments, the open return's master data and
 * gFaktorSteuerpflicht. The fixed amounts go through proRata, and the two-earner methods each find
 * a base that zweiverdiener then limits. The pension-fund methods may store PKSt or PKEG, which
 * the insurance deductions read, so the order of these calls affects the amounts. Saeule3aAbzug
 * can open message boxes, and the share methods hand further results back through p and q.
 */
#include "clients/PersonDeductions.h"

#include "clients/Kunde.h"
#include "clients/MasterValues.h"
#include "clients/PersonDetails.h"
#include "clients/StammLookups.h"
#include "core/FNVerh.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace clients {
namespace {

// An income of exactly this amount already counts as reaching the threshold, since the tests use
// "less than" and "at least".
constexpr double kPkSchwelle = 24915.54;
// Both caps also stand as plain text in the messages of Saeule3aAbzug, so a new amount must be
// entered in both places.
constexpr double kS3aMitPk = 6739;
constexpr double kS3aOhnePk = 33696;

QString numberText(double value) { return QString::number(value, 'f', 2); }

double proRata(double base) {
  // FnMult works on text, hence the way there and back. With a factor of one half, 3500 becomes
  // 1750.
  return core::FnMult(numberText(base), returnContext().gFaktorSteuerpflicht).toDouble();
}

bool married() { return core::FNVerh() != 0; }

// The partner's birth year is before the program year minus the age limit.
bool pastAgeLimit(bool steuerpflichtiger) {
  // Finding the sex can store GeschlechtID as a side effect, see GeschlechtAusAHV. In program year
  // 2020 with a limit of 65, a birth year of 1954 is past the limit and 1955 is not. An empty
  // birth date reads as year 0 and counts as past it.
  const std::int16_t limit = RentenalterNachGeschlecht(steuerpflichtiger ? GeschlechtAusAHV() : GeschlechtPartner());
  const QString birth = master::text(steuerpflichtiger ? QStringLiteral("GeburtsDSt") : QStringLiteral("GeburtsDEG"));
  return birth.trimmed().right(4).toInt() < core::gProjekt().Year() - limit;
}

QString pkColumn(bool st) { return st ? QStringLiteral("PKSt") : QStringLiteral("PKEG"); }
QString keinePkColumn(bool st) { return st ? QStringLiteral("KeinePKSt") : QStringLiteral("KeinePKEG"); }

// min(B, max(min(B / 2, 13400), 8100)), the two limits pro rata for part of a year.
QString zweiverdiener(double base, bool fullYear) {
  double upper = 13400;
  double lower = 8100;
  // Only the two limits shrink for part of a year; the base is taken as passed.
  if (!fullYear) {
    upper = proRata(upper);
    lower = proRata(lower);
  }
  // For a full year a base of 30000 gives 13400 (half is above the upper limit), 18000 gives 9000,
  // 10000 gives 8100 (half is below the lower limit), and 6000 gives 6000, because the result
  // never exceeds the base.
  return core::RmNull(std::min(base, std::max(std::min(base / 2, upper), lower)));
}

}  // namespace

double AnteilBetrag700() { return proRata(700); }
double AnteilBetrag1600() { return proRata(1600); }
double AnteilBetrag1700() { return proRata(1700); }
double AnteilBetrag2000() { return proRata(2000); }
double AnteilBetrag2550() { return proRata(2550); }
double AnteilBetrag3200a() { return proRata(3200); }
double AnteilBetrag3200b() { return proRata(3200); }
double AnteilBetrag3500() { return proRata(3500); }
double AnteilBetrag4000() { return proRata(4000); }
double AnteilBetrag4800() { return proRata(4800); }
double AnteilBetrag5250() { return proRata(5250); }
double AnteilBetrag6400() { return proRata(6400); }
double AnteilBetrag8100() { return proRata(8100); }
double AnteilBetrag20000() { return proRata(20000); }
QString AnteilBetrag2600Paar() {
  return married() ? core::FnMult(QStringLiteral("2600"), returnContext().gFaktorSteuerpflicht) : QString();
}

double VersicherungsabzugMax() {
  const bool st = master::flag(QStringLiteral("PKSt")) || master::flag(QStringLiteral("S3aSt"));
  // One flag on either side is enough to put the couple on the lower amount. The partner's flags
  // count only with a spouse, so values left in PKEG or S3aEG do no harm to a single person's
  // result.
  if (HasSpouse()) return st || master::flag(QStringLiteral("PKEG")) || master::flag(QStringLiteral("S3aEG")) ? 3500 : 5250;
  return st ? 1700 : 2550;
}

// The same choice as in VersicherungsabzugMax with the caller's amounts: 3500, 5250, 1700 and 2550
// would give the same results.
double VersicherungsabzugWahl(double a, double b, double c, double d) {
  const bool st = master::flag(QStringLiteral("PKSt")) || master::flag(QStringLiteral("S3aSt"));
  if (HasSpouse()) return st || master::flag(QStringLiteral("PKEG")) || master::flag(QStringLiteral("S3aEG")) ? a : b;
  return st ? c : d;
}

double VersicherungsabzugMaxAnteilig(double first, double second) {
  // Here the contributions passed in decide, not the stored flags; without a spouse the second one
  // is ignored.
  if (!HasSpouse()) return first > 0 ? AnteilBetrag1700() : AnteilBetrag2550();
  return first > 0 || second > 0 ? AnteilBetrag3500() : AnteilBetrag5250();
}

QString Saeule3aAbzug(double claim, double employed1, double selfEmployedIncome, double employed2, bool warn,
                      bool silent) {
  const bool report = (warn || core::gProjekt().FB) && !silent;
  auto message = [&](const QString& text) {
    if (report) platform::dialogs().msgBoxVLM(text, 0, QString());
  };
  double allowed = 0;
  // Employment income on either side leads to the lower cap, even when there is self-employed
  // income too.
  if (employed1 > 0 || employed2 > 0) {
    allowed = std::min(claim, kS3aMitPk);
    if (claim > kS3aMitPk) message(core::GetSprachText(QStringLiteral("WarnungS3a1")) + QStringLiteral(" 6739."));
  } else if (selfEmployedIncome > 0) {
    // An income of 100000 gives a cap of 20000; at 200000 the 20 percent would be 40000, so 33696
    // applies.
    const double cap = std::min(kS3aOhnePk, selfEmployedIncome * 0.2);
    allowed = std::min(claim, cap);
    if (claim > cap) message(core::GetSprachText(QStringLiteral("WarnungSelbst")) + QStringLiteral(" 33696."));
  } else {
    if (claim > 0) message(core::GetSprachText(QStringLiteral("WarnungNichtBerechtigt")));
    return {};
  }
  return core::RmNull(allowed);
}

QString AbzugFuenfProzent(const QString& amount) {
  // Such an amount goes back as the text that came in; empty text reads as 0 and takes this way
  // too.
  if (amount.trimmed().toDouble() <= 1000) return amount;
  return core::Fn_Min(QStringLiteral("5000"), core::FN_Prozent_Von(amount, QStringLiteral("5"), 10, 2));
}

double FreibetragAG(const QString& kanton, double count) {
  if (kanton != QLatin1String("AG")) return 0;
  // A married couple with a count of 2 gets 180000 + 24000 = 204000.
  return (married() ? 180000 : 100000) + 12000 * count;
}

double TageAnteil(double days, double& base) {
  // The caller's variable is changed too and holds gTageBasis afterwards.
  if (base == 0) base = core::runState().gTageBasis;
  // Without days or a positive base the full share applies, which also keeps zero out of the
  // division. 90 days in a base of 360 give 0.25.
  if (days <= 0 || base <= 0) return 1;
  return days / base;
}

std::int16_t PensionskasseVermuten(double income, const QString& text, bool steuerpflichtiger) {
  if (master::flag(keinePkColumn(steuerpflichtiger))) return -1;
  // A non-empty text skips the income and age tests, so a fund is then assumed even for a low
  // income.
  if (text.isEmpty() && (income < kPkSchwelle || pastAgeLimit(steuerpflichtiger))) return -1;
  // A flag already set is not written again, so the master data are not marked as changed without
  // need.
  if (!master::flag(pkColumn(steuerpflichtiger)) && !master::flag(keinePkColumn(steuerpflichtiger)))
    master::set(pkColumn(steuerpflichtiger), true);
  return 0;
}

std::int16_t PensionskasseVermutenPaar(double income1, double income2, const QString& text1, const QString& text2) {
  auto noFund = [&](bool st, double income) {
    return master::flag(keinePkColumn(st)) || income < kPkSchwelle || pastAgeLimit(st);
  };
  auto assume = [&](bool st, double income) {
    if (!master::flag(pkColumn(st)) && !master::flag(keinePkColumn(st)) && income >= kPkSchwelle && !pastAgeLimit(st))
      master::set(pkColumn(st), true);
  };
  if (HasSpouse()) {
    // One partner's stored fund settles the matter for the couple, and the other partner's flag is
    // not touched.
    if (master::flag(QStringLiteral("PKSt")) || master::flag(QStringLiteral("PKEG"))) return 0;
    // The result is -1 only if both texts are empty and neither partner qualifies. Otherwise each
    // partner is examined separately, and 0 can come back without a flag being set.
    if (text1.isEmpty() && text2.isEmpty() && noFund(true, income1) && noFund(false, income2)) return -1;
    assume(true, income1);
    assume(false, income2);
    return 0;
  }
  if (master::flag(QStringLiteral("PKSt"))) return 0;
  if (text1.isEmpty() && noFund(true, income1)) return -1;
  if (!master::flag(QStringLiteral("PKSt")) && !master::flag(QStringLiteral("KeinePKSt")) &&
      (income1 >= kPkSchwelle || !pastAgeLimit(true)))
    master::set(QStringLiteral("PKSt"), true);
  return 0;
}

QString ZweiverdienerAbzug(double i1, double i2, double d1, double d2, bool shared, bool fullYear) {
  if (!married()) return {};
  const double m1 = std::max(0.0, i1 - d1);
  const double m2 = std::max(0.0, i2 - d2);
  double base = 0;
  // With two incomes the lower net income is the base: 75000 and 28000 give 28000. With a single
  // income, shared splits the sum, so 60000 gives 30000; without shared the base stays 0.
  if (i1 > 0 && i2 > 0) base = std::min(m1, m2);
  else if (shared) base = (m1 + m2) / 2;
  return zweiverdiener(base, fullYear);
}

QString ZweiverdienerAbzugMitarbeit(double i1, double i2, double c1, double c2, double d1, double d2, bool shared,
                                    bool fullYear) {
  if (!married()) return {};
  const double m1 = std::max(0.0, i1 - d1);
  const double m2 = std::max(0.0, i2 - d2);
  double base = 0;
  if (i1 > 0 && i2 > 0) {
    // With shared set and just one of c1 and c2 above 0, the base is half of that amount less its
    // deduction: c1 20000 and d1 2000 give 9000.
    if ((c1 != 0 && c2 != 0) || !shared) base = std::min(m1, m2);
    else base = c1 > 0 ? (c1 - d1) / 2 : (c2 - d2) / 2;
  } else if (shared) {
    base = (m1 + m2) / 2;
  }
  return zweiverdiener(base, fullYear);
}

QString ZweiverdienerAbzugGemeinsam(double i1, double i2, double j1, double j2, double d1, double d2, bool shared,
                                    bool fullYear) {
  if (!married()) return {};
  double e = 0;
  double f = 0;
  // Shared halves only i1 and i2; j1 and j2 stay with their own side. With i1 60000, i2 0, j1
  // 5000, j2 10000 and no deductions, e is 35000 and f 40000, so the base is 35000.
  if (shared) {
    e = std::max(0.0, (i1 + i2) / 2 + j1 - d1);
    f = (i1 + i2) / 2 + j2 - d2;
  } else {
    e = std::max(0.0, i1 + j1 - d1);
    f = i2 + j2 - d2;
  }
  return zweiverdiener(std::max(0.0, std::min(e, std::max(0.0, f))), fullYear);
}

double AnteilBestimmenA(double& p, bool a, bool b, bool c, bool d, bool e, bool f, bool g) {
  if (!a && !b) {
    if (c) {
      // The flag e selects whether f or g decides about p. If the selected one is false, p keeps
      // the caller's value, so it must be initialised.
      if ((!e && g) || (e && f)) p = 1;
      return 0.5;
    }
    if (!d) return 0;
  }
  p = 1;
  return 1;
}

double AnteilBestimmenB(double& q, bool a, bool b, bool c, bool d, bool e, bool f) {
  if (a) return 1;
  if (!b) {
    if (!f) return 0;
    // Without a and b, f is required, and d then makes the result depend on e.
    return d ? (e ? 1 : 0) : 1;
  }
  // The one case that writes q; otherwise the caller's value remains.
  if (c && !e) {
    q = -1;
    return 0;
  }
  return 1;
}

bool AnteilFlag(bool a, bool b, bool c, bool d, bool e) { return e && (!c || (a && !b) || d); }

double AnteilBestimmen(double& p, double& q, bool w1, bool w2, bool w3, bool w4, bool w5, bool w6, bool w7, bool w8,
                       bool w9, bool w10, bool w11, bool w12) {
  // w1 takes precedence over w2, and w10 then forces 0 without touching p. With only w1 and w5
  // set, the share is 0.5 and p is unchanged.
  if (w1) return w10 ? 0 : AnteilBestimmenA(p, w3, w4, w5, w6, w7, w8, w9);
  if (w2) {
    const double result = AnteilBestimmenB(q, w3, w10, w11, w12, w8, w9);
    // In this branch p is always overwritten, with 1 or 0, unlike in the branch for w1.
    p = AnteilFlag(w10, w11, w12, w8, w9) ? 1 : 0;
    return result;
  }
  return 0;
}

}  // namespace clients
