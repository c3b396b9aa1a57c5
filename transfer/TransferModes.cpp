/*
 * Answers, for a transfer mode given as a number, which columns its list has, what they are
 * called, how wide they are, which can be filtered and which tax year is listed. Mode 18, the
 * address list, has a layout of its own with 24 columns, so the column functions branch to it
 * first; the other modes share a layout of 20. Nothing is stored here, but the functions agree by
 * column number: captions, groups, widths and visibility must keep the same positions, or a text
 * or width lands on the wrong column.
 */
#include "transfer/TransferModes.h"

#include "core/Texts.h"

#include <algorithm>
#include <initializer_list>

namespace transfer {
namespace {

bool in(std::uint8_t mode, std::initializer_list<int> modes) {
  return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The address list's columns: the mark, the CRM id, the change and import dates, canton,
// municipality and return type, the line's fields, the whole line.
const char* const kAddressCaptions[kAddressColumns] = {
    "",           "",           "Zuletzt geändert", "Datum letzter Import", "Kanton",     "Gemeinde",
    "Steuererklärung", "Vorname1", "Name1",        "AHV-Nummer1",          "Geburtsdatum1", "Vorname2",
    "Name2",      "AHV-Nummer2", "Geburtsdatum2",  "Andrede",              "Strasse",    "PLZ",
    "Ort",        "Land",       "Telefon G1",      "Telefon P1",           "E-Mail",     ""};

}  // namespace

int ColumnCount(std::uint8_t mode) { return mode == 18 ? kAddressColumns : kTransferColumns; }

// In mode 18 the filters start at column 2, after the mark and the CRM id; the other modes share
// the rule of the overload without a mode.
bool Filterable(std::uint8_t mode, int column) {
  if (mode == 18) return column >= 2 && column < kAddressColumns;
  return Filterable(column);
}

// In the 20-column modes, 9 to 14 are shown unless the mode is listed against them, 16 and 17 only
// in the modes listed for them, and 1 and 2 not at all. Mode 8, for example, hides 9 and 13 but
// shows 10, 11, 12, 14, 16 and 17. A number outside 0 to 19 gives false.
bool ColumnShown(std::uint8_t mode, int column) {
  if (mode == 18) return column == 0 || (column >= 2 && column < kAddressColumns - 1 && (column < 10 || column > 13));
  switch (column) {
    case 1:
    case 2:
      return false;
    case 9:
      return !in(mode, {6, 7, 8, 9});
    case 10:
      return !in(mode, {1, 6, 7, 9});
    case 11:
      return mode != 7;
    case 12:
      return !in(mode, {7, 14});
    case 13:
      return !in(mode, {6, 7, 8, 9, 12, 13, 14});
    case 14:
      return mode != 3;
    case 16:
      return in(mode, {3, 4, 6, 7, 8, 9, 11});
    case 17:
      return in(mode, {6, 8, 9, 11});
    default:
      return column >= 0 && column < kTransferColumns;
  }
}

QStringList ColumnCaptions(std::uint8_t mode, bool internal) {
  QStringList captions;
  if (mode == 18) {
    for (const char* caption : kAddressCaptions) captions << QString::fromUtf8(caption);
    return captions;
  }
  // The captions are appended in column order: these three are columns 0 to 2, the loop below
  // fills 3 to 11, then come 12, 13 and 14 one by one, and the last loop fills 15 to 19. An entry
  // added or left out shifts all that follow.
  captions << (mode == 16 ? QStringLiteral("Gross-up") : QString()) << QString() << QString();
  for (const char* key : {"Nr", "Kurzbez.", "Name", "Vorname", "PLZ", "Ort", "Jahr", "Kanton", "Typ"})
    captions << text(key);
  if (mode == 12)
    captions << text("Benutzergruppe");
  else if (mode == 13)
    captions << text("Vertreter");
  else if (in(mode, {6, 7, 8, 9, 11, 19, 20}))
    captions << text("Übernommen am");
  else
    captions << text("exportiert am");
  captions << text("importiert am");
  captions << text(mode == 24 || (mode == 4 && internal) ? "Mandatsleiter" : "Sachbearbeiter");
  for (const char* key : {"Inaktiv", "Geändert am", "Geändert am", "Kategorie", "Nebensteuerdomizil"})
    captions << text(key);
  return captions;
}

QStringList GroupCaptions(std::uint8_t mode, std::int16_t year) {
  QStringList groups;
  if (mode == 18) {
    for (int c = 0; c < kAddressColumns; ++c) groups << QString();
    return groups;
  }
  for (int c = 0; c < kTransferColumns; ++c) {
    if (c >= 3 && c <= 8)
      groups << text("Steuerpflichtige");
    else if (c >= 9 && c <= 15)
      groups << text("Steuererklärungen");
    else
      groups << QString();
  }
  // Replaces the empty titles of the two columns by one year each: with the program year 2024,
  // column 16 reads 2023 and column 17 reads 2022.
  if (in(mode, {6, 8, 9, 11})) {
    groups[16] = text("Bearbeitet") + QLatin1Char(' ') + QString::number(year - 1);
    groups[17] = text("Bearbeitet") + QLatin1Char(' ') + QString::number(year - 2);
  }
  return groups;
}

std::vector<int> DefaultWidths(std::uint8_t mode) {
  std::vector<int> widths;
  if (mode == 18) {
    widths = {300, 912, 912, 1416, 756, 1296, 2088, 996, 912, 984};
    // Ten widths stand above, eleven equal ones are added here and three below, which makes the 24
    // of the address list.
    widths.insert(widths.end(), 11, 996);
    widths.insert(widths.end(), {912, 912, 912});
    return widths;
  }
  if (in(mode, {3, 4, 5, 10, 21}))
    widths = {300, 50, 50, 600, 1005, 1200, 1200, 450, 1620, 600, 675, 2115, 1785, 2010, 1200, 675, 1005, 2040, 1005};
  else if (in(mode, {6, 7, 9, 11}))
    widths = {300, 50, 50, 600, 1665, 1845, 1560, 570, 1620, 600, 675, 2550, 2325, 2010, 1575, 675, 1005, 2040, 1005};
  else if (mode == 8)
    widths = {300, 50, 50, 600, 1665, 1845, 1560, 660, 1620, 600, 675, 1680, 1080, 2010, 1575, 810, 1005, 2040, 1005};
  else if (in(mode, {12, 13}))
    widths = {300, 50, 50, 600, 1605, 1995, 1590, 660, 1620, 600, 675, 1965, 1485, 1380, 1575, 1140, 1005, 1275, 1005};
  else if (mode == 14)
    widths = {300, 50, 50, 600, 1605, 1995, 1590, 660, 1620, 600, 960, 2190, 1095, 1380, 1575, 1140, 1005, 1275, 1005};
  else
    widths = {300, 50, 50, 600, 1605, 1845, 1920, 660, 1620, 600, 960, 1680, 1095, 1050, 1575, 720, 1005, 1275, 1005};
  // Each list above has 19 widths; this one is for column 19 and completes the 20.
  widths.push_back(1000);
  return widths;
}

bool Filterable(int column) { return column >= 3 && column < kTransferColumns && column != 15; }

QString CaptionKey(std::uint8_t mode) {
  switch (mode) {
    case 3:
      return QStringLiteral("Steuererklärung importieren");
    case 4:
    case 5:
      return QStringLiteral("Steuererklärung exportieren");
    case 6:
    case 9:
    case 11:
    case 19:
    case 20:
      return QStringLiteral("mnuAktualVorjahr");
    case 7:
      return QStringLiteral("mnuNeubewertung");
    case 8:
      return QStringLiteral("mnuAktualNebenDomizil");
    case 10:
      return QStringLiteral("mnuEntsperren");
    case 12:
      return QStringLiteral("mnuSTEZuordnen");
    case 13:
    case 14:
      return QStringLiteral("mnuVertreterAktualisieren");
    case 15:
      return QStringLiteral("mnuWordSerienbrief");
    case 16:
      return QStringLiteral("mnuMODGR");
    case 18:
      return QStringLiteral("Adressenimport aus Vertec");
    default:
      return {};
  }
}

// The subtraction is done in int, hence the casts back. With the program year 2024, mode 6 lists
// 2022, mode 11 lists 2021 and mode 7 lists 2023.
std::int16_t FilterYear(std::uint8_t mode, std::int16_t year) {
  if (in(mode, {6, 8, 9, 19, 20})) return static_cast<std::int16_t>(year - 2);
  if (mode == 11) return static_cast<std::int16_t>(year - 3);
  return static_cast<std::int16_t>(year - 1);
}

bool AssignMode(std::uint8_t mode) { return in(mode, {12, 23, 24}); }

}  // namespace transfer
