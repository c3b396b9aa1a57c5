#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Tariff choice and rates of the natural-person tax computation: which tariff applies, the
// rate of the DA-1 credit, the day bases and the distribution constants of the REP file.
namespace clients {

// The computation lists of the natural-person tax computation by number (16 and 17, and 9
// for the family data), entries by position from 0; an entry past the end reads as "".
QStringList& RechenListe(int number);
QString RechenWert(int number, int entry);
void SetRechenWert(int number, int entry, const QString& value);
void resetRechenListen();

// 3 for a positive value, else 2 with a spouse, else 1.
std::int16_t TarifCode(double value);
// 2 (joint tariff) or 1 by the open return's canton, from the spouse, the single-parent flag
// and the two counts.
std::int16_t TarifNachKanton(double a, double b);
// The DA-1 credit rate in percent as text; "" when the ZH tariff file is missing.
QString fnTarifDA1();
QString DA1Anrechnung(double a, double b, double c, double d, double e, double f);
// Entries 6 and 7 of list 16: the day bases of the canton.
void TagesBasisSetzen(const QString& kanton);
// The value of the first line of Projekt.Pfad + "REP_yy.TXT" with that key; "100" when no line
// matches or the file cannot be read.
QString RepartitionsWert(const QString& key, bool nurMitBezeichnung);
bool SteuertypPasst();
bool IstUnterjaehrig();

}  // namespace clients
