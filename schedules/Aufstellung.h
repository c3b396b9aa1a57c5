#pragma once

#include <QString>

#include <cstdint>

namespace schedules {

// One schedule, input, caption or figure definition, with the content of the schedule for the
// open return. A plain value: empty texts, zeros and false when new.
struct Aufstellung {
  QString key;
  QString Zustand;
  std::int16_t Id = 0;
  QString Titel;
  QString SpezialTitel;
  QString SpezialTitel2;
  QString TotalTitel2;
  QString TotalTitel;
  QString Breite;
  QString Breite2;
  QString Caption;
  QString Kalk;
  QString Datentyp;
  QString ComboList;
  bool GH = false;
  QString Inhalt;
  QString Data;
  QString Text;
  QString FixedAlign;
  std::int16_t IndexOfVD = 0;
  QString LinkedTo;
  QString RelatedForm;
  QString PflichtFelder;
  QString ZifferFormat;
  QString Ehefrau;
  QString TextFragen;
  QString Typ;
  bool Changed = false;
  QString Wegleitung;
  QString Status;
  QString MaxLength;
  bool Gelesen = false;
  QString Group;
  QString HiddenCols;
};

}  // namespace schedules
