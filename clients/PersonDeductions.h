#pragma once

#include <QString>

#include <cstdint>

// Deductions and amounts of the natural-person tax computation: fixed amounts taken pro rata
// of the liability (gFaktorSteuerpflicht), the insurance and pillar 3a deductions, the
// two-earner deduction and the share of a deduction between partners.
namespace clients {

// The base amount times gFaktorSteuerpflicht, 0 for an empty result.
double AnteilBetrag700();
double AnteilBetrag1600();
double AnteilBetrag1700();
double AnteilBetrag2000();
double AnteilBetrag2550();
double AnteilBetrag3200a();
double AnteilBetrag3200b();
double AnteilBetrag3500();
double AnteilBetrag4000();
double AnteilBetrag4800();
double AnteilBetrag5250();
double AnteilBetrag6400();
double AnteilBetrag8100();
double AnteilBetrag20000();
// 2600 pro rata for a married couple, as text; "" otherwise.
QString AnteilBetrag2600Paar();

double VersicherungsabzugMax();
double VersicherungsabzugWahl(double a, double b, double c, double d);
double VersicherungsabzugMaxAnteilig(double first, double second);
// The allowed pillar 3a deduction as text ("" when none); an exceeded cap is reported unless
// `silent` is set, when `warn` is set or a form page is open.
QString Saeule3aAbzug(double claim, double employed1, double selfEmployedIncome, double employed2, bool warn,
                      bool silent);
QString AbzugFuenfProzent(const QString& amount);
double FreibetragAG(const QString& kanton, double count);
// The share of the days in the base; a base of 0 becomes gTageBasis.
double TageAnteil(double days, double& base);
// 0, or -1 when no pension fund is to be assumed; may set PKSt or PKEG.
std::int16_t PensionskasseVermuten(double income, const QString& text, bool steuerpflichtiger);
std::int16_t PensionskasseVermutenPaar(double income1, double income2, const QString& text1, const QString& text2);

// The two-earner deductions of a married couple ("" otherwise).
QString ZweiverdienerAbzug(double i1, double i2, double d1, double d2, bool shared, bool fullYear);
QString ZweiverdienerAbzugMitarbeit(double i1, double i2, double c1, double c2, double d1, double d2, bool shared,
                                    bool fullYear);
QString ZweiverdienerAbzugGemeinsam(double i1, double i2, double j1, double j2, double d1, double d2, bool shared,
                                    bool fullYear);

// The share of a deduction between partners: 0, 0.5 or 1.
double AnteilBestimmenA(double& p, bool a, bool b, bool c, bool d, bool e, bool f, bool g);
double AnteilBestimmenB(double& q, bool a, bool b, bool c, bool d, bool e, bool f);
bool AnteilFlag(bool a, bool b, bool c, bool d, bool e);
double AnteilBestimmen(double& p, double& q, bool w1, bool w2, bool w3, bool w4, bool w5, bool w6, bool w7, bool w8,
                       bool w9, bool w10, bool w11, bool w12);

}  // namespace clients
