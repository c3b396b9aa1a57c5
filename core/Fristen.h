#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// The due date of a return and the end of an extension request, by the canton rules of the
// deadline part of the configuration file.
namespace core {

// The deadline of a return as "dd.mm.yyyy", or the empty text. The rule is chosen by kind of
// taxpayer, canton (empty: the build's), kind of rule (empty: by secondary domicile, the FR
// legal-entity cases, self-employment, else "normal") and deadline name (empty: "frist"); an
// empty end of the business year is taken from the open client. The kind, the name and the
// end are handed back as the lookup chose them. Every failure gives the empty text.
QString GetFristRegel(bool selbstaendig, bool nebenDomizil, const QString& kanton, QString& art, QString& fristName,
                      std::int16_t steTypId, QString& endeGJahr);

// Month lengths of the deadline months: February 28, April, June, September, November 30,
// the others 31.
std::int16_t MonatsTage(std::int16_t month);

// Replaces the legal-entity kind of a return type (2: association) that the rules read from
// the return types (tests); an empty function restores it.
void setJurPersTypLookup(std::function<std::int16_t(std::int16_t)> lookup);

}  // namespace core
