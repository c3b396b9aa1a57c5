#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>

// The persons of a natural-person return as its master data (gFelder) describe them: sex,
// marital status, denomination, pension flags, social-security numbers and the address.
namespace clients {

bool IstMann();
// The taxpayer's sex code from the old social-security number, else GeschlechtID, else 6;
// stored in GeschlechtID.
std::int16_t GeschlechtAusAHV();
std::int16_t GeschlechtPartner();
std::int16_t RentenalterNachGeschlecht(std::int16_t geschlecht);
bool IstGetrennt();
bool ZivilstandUeber12();
QString ZivilstandText();
QString KonfessionText(bool ehegatte);
bool IstSelbstaendig(bool steuerpflichtiger);
bool HatVorsorgebeitraege(double first, double second);
void AHVNrStSetzen(const QString& number);
void AHVNrEGSetzen(const QString& number);
QString GetAHVNrEG();
QString AHVNrFormatieren(const QString& number);
QString DatumKurz(const QVariant& value);
QString BriefAnredeVorschlag(const QString& anrede);
bool NameInAnschrift();
QString WohnadresseWarnung();

}  // namespace clients
