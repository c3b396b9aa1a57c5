#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Small steps that the Geneva form routines and hand-over writers share: the header fields
// naming the taxpayer, sums and differences of amounts, the code of the taxpayer kind and
// the "JA" flag of the main form's hand-over record. Texts that are no numbers count as 0.
namespace canton::ge {

// Text value n of page row p of the open form gets the taxpayer's name, n + 1 the register
// number (both from the master data, as they stand).
void KopfFelder(int n, int page);
// Text value n gets the register number, n + 1 the name and n + 2 the period: the main form's
// AVA033 " - " AVA034 when they are not both blank, else AVA031 " - " AVA032.
void KopfFelderPeriode(int n, int page);

// "" when value and reference are equal once both are trimmed, else the value unchanged.
QString LeerWennGleich(const QString& value, const QString& reference);

// a − b: with `raw` the plain difference with its decimals, otherwise of both rounded to whole
// units first; "" for 0.
QString KalkDifferenz(bool raw, const QString& a, const QString& b);
// The sum of the amounts, each rounded to whole units first unless `raw`; "" for 0.
QString KalkSumme(bool raw, const QStringList& amounts);

// "1" for "CO", "2" for "CA", "3" for "PA" (trimmed, any case); "" for anything else.
QString ContribuableCode(const QString& kind);

// "JA" when AVA020 is blank, AVA046 is not "Pa" and two amounts are 0 (the main form's
// CVN031 and CVN032, or the open form's CVN036 and CVN037); "" otherwise.
QString UebergabeJAFlag(bool mainForm);

}  // namespace canton::ge
