#pragma once

#include <QString>

// Names of the open client: the husband's and the wife's surname and first name of a
// couple, and the name line with or without salutation. On the page of one partner the
// routines give that partner's name; everywhere else the client's name as stored.
namespace core {

// The page letter of a partner page in a page group: the group's third letter, "M" on the
// page of the husband (first partner), "F" on that of the wife (second partner).
QString partnerPage(const QString& group);
// The partner page of the page now open (`TaxForm.DBField` while `Projekt.FB`), else "".
QString openPartnerPage();

// The husband's surname: `name` when not blank, else `NameSt` (which then also replaces
// the blank argument).
QString NameMann(QString& name);
QString NameMann();
// The wife's surname: for a client with a partner `NameEG`, or `NameSt` when that is blank;
// "" for any other client.
QString NameFrau();

// The husband's first name: the part of the first names before the first separator of a
// couple's names (" und ", "+", "&"), trimmed, or all of them when there is none. Blank
// first names are read from `VornameSt` and handed back.
QString Vorname_Mann(QString& vornamen);
QString Vorname_Mann();
// The wife's first name: `VornameEG` when not blank; else the part of the first names after
// the first separator, trimmed, or "" when there is none. Blank first names are read from
// `VornameSt` and handed back.
QString Vorname_Frau(QString& vornamen);
QString Vorname_Frau();

// The name line: surname and first name, both partners on a couple's page, the salutation
// in front when asked for; trimmed.
QString NameVorname(bool mitAnrede);

// The salutation in front of a name on the partner page `page`: "Herr" on "M", "FrauAnrede"
// on "F", the stored `Adr1` elsewhere; "" without salutation. Ends with a blank.
QString namePrefix(bool mitAnrede, const QString& page);

}  // namespace core
