#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The address list of the transfer browser: the lines of a CRM export file, new and changed
// addresses marked, canton, municipality and return type of new clients completed and left to
// the user to change, and the marked rows imported into the client base.
namespace transfer {

class frmBackDatsImpExpBlaettern;
class TransferGrid;

// The columns of a row of the list.
namespace address {
inline constexpr int kVertecId = 1;
inline constexpr int kChanged = 2;
inline constexpr int kImported = 3;
inline constexpr int kKanton = 4;
inline constexpr int kGemeinde = 5;
inline constexpr int kSteTyp = 6;
inline constexpr int kTelPrivat = 21;
inline constexpr int kLine = 23;
}  // namespace address

// The lines of the file that the build lists, split into their fields (a last empty field
// counting), with the lines left out or unmarked named: a line with a character the program
// cannot store, one whose change date is no date.
struct AddressLines {
  std::vector<QStringList> fields;
  std::vector<QString> lines;
  QStringList problems;  // "Zeile 7: ..." in file order
};
AddressLines SplitAddressLines(const QByteArray& bytes);

// The change date of a field 1 or an import date as the program reads dates; invalid when none.
QDate AddressDate(const QString& text);

// The browser's rows of the lines: each client found by its CRM id gives its last import
// date, canton, municipality and return type; a new client (or one without those) takes
// canton and municipality from the postal code, the program's canton when it is unknown,
// and that canton's first return type. New and changed rows come marked; with
// `onlyUpdated` a row imported not earlier than its change is hidden.
struct AddressRows {
  std::vector<QStringList> rows;
  std::vector<bool> hidden;
};
AddressRows AddressListRows(const AddressLines& lines, bool onlyUpdated);

// Fills the browser from the file of its mstrAktuelleWahl; problems of the file are shown in
// one message.
void AdressenLaden(frmBackDatsImpExpBlaettern& browser);

// "Nur aktualisierte Adressen anzeigen" ticked: every row whose import date equals its
// change date is hidden; cleared: every row is shown.
void NurAktualisierteZeigen(TransferGrid& grid, bool ticked);

// Canton, municipality, return type and private phone of a new client's row take input.
bool AddressCellEditable(const TransferGrid& grid, int row, int column);

// The entries offered for a cell, each "value\tdescription": the cantons (own first, then
// the others in code order, FL last), the municipalities of the row's canton by name with
// their postal codes, the return types of the row's canton for the tax year; none for the
// private phone.
QStringList AddressCellChoices(const TransferGrid& grid, int row, int column);

// The continue job: imports every marked visible row, then deletes the file when asked.
void AdressenImportieren(frmBackDatsImpExpBlaettern& browser);

}  // namespace transfer
