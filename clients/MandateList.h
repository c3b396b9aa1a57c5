#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <cstdint>
#include <vector>

// The mandate list: a text file of mandates, one per line, fields separated by ";" or a tab,
// taken by position. Reading it is pure: the import checks every line before it writes one.
namespace clients {

// One line that makes a client (or, in a natural-person build, continues the previous one)
// and its return, with every value as it is to be stored (plain, cut and trimmed).
struct MandateLine {
  int lineNumber = 0;  // counted from 1
  bool continuesClient = false;  // natural persons: the same person as the line before
  // Client.
  QString STPflNummer;
  QString NameSt;
  QString VornameSt;
  QString AHVNrSt;
  QString GeburtsDSt;
  // Return.
  QString Kanton;  // upper case
  bool NebenDomizil = false;
  std::int32_t ZivilstandID = 8;
  QString RegisterNr;
  QString NeueAHVNrST;
  std::int32_t KonfSTID = 5;
  QString BerufSt;
  QString NameEG;
  QString VornameEG;
  QString AHVNrEG;
  QString NeueAHVNrEG;
  QString GeburtsDEG;
  std::int32_t KonfEGID = 5;
  QString BerufEG;
  QString Adr1;
  QString Adr2;
  QString Strasse;
  QString PLZ;
  QString Ort;
  // The assessment municipality to look up.
  QString GmdPLZ;
  QString GmdName;
};

enum class MandateFault { NoClientNumber, NoName, UnknownKanton, UnmappableCharacter };

struct MandateLineError {
  int lineNumber = 0;  // counted from 1
  MandateFault fault = MandateFault::NoClientNumber;
  QString detail;  // the canton code or the character
};

struct MandateList {
  std::vector<MandateLine> lines;
  std::vector<MandateLineError> errors;
};

// The file's text: UTF-8 when it starts with a byte-order mark or is valid UTF-8, else
// Windows-1252.
QString DecodeMandateList(const QByteArray& bytes);

// Reads the list for the build's kind of taxpayer ("J" or "N"). Blank lines, the header row
// (first line only) and lines of the other kind are skipped unchecked; a line without client
// number or name, with a canton not among the codes (upper case) or with a character that
// Windows-1252 cannot carry is an error.
MandateList ParseMandateList(const QByteArray& bytes, const QString& natJur, const QSet<QString>& kantone);

// The civil status of field 5 and the confession of fields 12 and 19.
std::int32_t MandateZivilstand(const QString& text);
std::int32_t MandateKonfession(const QString& text);

}  // namespace clients
