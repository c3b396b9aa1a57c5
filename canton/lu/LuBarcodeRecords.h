#pragma once

#include "canton/common/TaggedRecords.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

// The Lucerne barcode content: the tagged records of the return, the taxpayer, the edited
// form pages, the filled schedules and the master data, and their packed form.
namespace canton::lu {

// A schedule of the return as loaded: its key, the "¦"-lists Inhalt and Data, and the
// members Changed, Status and Zustand as stored.
struct LuBarcodeSchedule {
  QString key;
  QString inhalt;
  QString data;
  bool changed = false;
  QString status;
  QString zustand;
};

// What the records are made of, read from the open return.
struct LuBarcodeSource {
  QDate created;
  QString canton;
  int taxPeriod = 0;
  QString returnGui;
  QString clientGui;
  QString printPlace;
  QString printDate;
  canton::TaggedMaster master;
  // The edited pages in catalogue order, without the data sheet and hidden pages.
  std::vector<canton::TaggedPage> pages;
  // Every schedule of the return; those without content are left out of the records.
  std::vector<LuBarcodeSchedule> schedules;
};

// The data version the records and the prefix carry.
inline constexpr const char* kLuBarcodeVersion = "2";

// The person identifier as the records and the check read it: `PID` without "/" and blanks.
QString LuPersonId(const QString& pid);

// The record text, every field followed by ";", every line by CR LF. A line break inside any
// value becomes a blank; a ";" becomes a blank in the return and taxpayer records and stays in
// the master-data block; page value strings go as stored.
QString LuBarcodeText(const LuBarcodeSource& source);

// "05", the kind letter, the count of the text's Windows-1252 bytes in seven digits and "2",
// followed by the zlib stream of those bytes.
QByteArray LuBarcodePacked(const QString& text, const QString& natJur);

}  // namespace canton::lu
