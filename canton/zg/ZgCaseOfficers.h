#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The tax office's case officers with their direct phone numbers, read from the build's
// table "ZG/ZG15Sachbearbeiter.txt" below the program folder: one officer a line, the name as
// a user types it (surname, a blank, first name), a TAB and the phone number; blank lines and
// lines beginning with "#" are skipped.
namespace canton::zg {

struct CaseOfficer {
  QString name;
  QString phone;
};

struct CaseOfficerTable {
  std::vector<CaseOfficer> rows;
  // Empty when the text reads; else what is wrong with it ("Zeile 3"), and `rows` is empty.
  QString error;
};

// The table of the text (UTF-8). A line without a TAB, with an empty name or phone, or a
// text that is no UTF-8 is an error naming its line; nothing of such a text is taken.
CaseOfficerTable parseCaseOfficers(const QByteArray& text);

// The phone number of the first row whose name equals the trimmed name, case-sensitive; ""
// when none does.
QString phoneOf(const std::vector<CaseOfficer>& rows, const QString& name);

// The phone of the officer in the build's table, read from the program folder on the first
// lookup of a name in the session (again only when the program folder changes); a missing or
// damaged table is reported once, naming the file, and then answers "" for every name. A blank
// name answers "" without reading.
QString SachbearbeiterTelefon(const QString& name);

// Reads the table again at the next lookup (tests, a program folder changed).
void resetCaseOfficers();

}  // namespace canton::zg
