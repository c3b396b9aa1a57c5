/*
 * Loads a link text from a database, parses it into one shared table and builds the Online menu
 * from that table. CreateMenuOnline has to run before MakeMenuOnline, which adds just the top
 * entry unless the loaded flag is -1. Columns of the table become menu entries and the rows below
 * them their sub-entries.
 */
#include "shell/OnlineMenu.h"

#include "core/DBOeffnen.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/FolderText.h"
#include "shell/MenuModel.h"
#include "shell/WebLinks.h"

namespace shell {
namespace {

constexpr int kLinkSet = 2;
constexpr int kMenuCells = 20;
const QString kCrLf = QStringLiteral("\r\n");

// With User unset nobody counts as restricted, whatever Admin says.
bool restrictedUser() {
  const core::Projekt& p = core::gProjekt();
  return p.User && !p.Admin;
}

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// The number of a two-character position; characters that form no number read as 0.
int position(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? value : 0;
}

void menu(const QString& caption, const QString& key, std::int16_t kind) {
  MakeMenu(caption, key, kind, kGroupOnline, 0, 0, 0);
}

void separator() { menu(QStringLiteral("-"), QStringLiteral("Trenner"), kCommand); }

// A missing file, a failed opening, a failed query and an absent row all give an empty text, which
// the parser answers with 0.
QString linkText() {
  const core::Projekt& p = core::gProjekt();
  const QString file = p.Pfad + QStringLiteral("crp") + twoDigits(p.YearShort()) + QStringLiteral(".fisk");
  if (!fileExists(file)) return QString();
  auto opened = core::DBOeffnenFNTmp(file, false, true);
  if (!opened.ok() || !opened.value()) return QString();
  platform::Database& db = *opened.value();
  const QString column = p.Sprachwahl == 2   ? QStringLiteral("mnuFrench")
                         : p.Sprachwahl == 3 ? QStringLiteral("mnuItalian")
                                             : QStringLiteral("mnuGerman");
  // A column name cannot be a bound parameter, so it is put into the statement; it is one of the
  // three literals above. The link set is bound.
  auto rows = db.select(QStringLiteral("SELECT \"%1\" FROM \"tbl_Data\" WHERE \"IDX\" = ?").arg(column), {kLinkSet});
  if (!rows.ok() || rows.value().rows.empty()) return QString();
  return rows.value().rows.front().at(0).toString();
}

}  // namespace

OnlineLinks& gOnlineLinks() {
  static OnlineLinks links;
  return links;
}

// Empties the whole table. A new parse by itself overwrites only the cells its lines name.
void resetOnlineLinks() { gOnlineLinks() = OnlineLinks{}; }

std::int16_t fnMakeMnuOnlArray(QString& text) {
  core::enterProc(QStringLiteral("fnMakeMnuOnlArray"));
  // The text is taken over before any check, so the caller's string ends up empty on failure too.
  QString rest = std::move(text);
  text.clear();
  if (rest.isEmpty()) return 0;
  // Lets the loop find an end for a last line that came without one.
  if (!rest.endsWith(kCrLf)) rest += kCrLf;
  OnlineLinks& links = gOnlineLinks();
  qsizetype from = 0;
  while (from < rest.size()) {
    const qsizetype end = rest.indexOf(kCrLf, from);
    if (end < 0) break;
    const QString line = rest.mid(from, end - from);
    const int column = position(line.mid(0, 2));
    const int row = position(line.mid(2, 2));
    if (column < 0 || column >= kOnlineCells || row < 0 || row >= kOnlineCells) return 0;
    // "0102 Help" has column 1 and row 2, and its caption starts at index 5, after the blank, so
    // "Help" goes to cells[2][1]. A line under six characters has no caption and blanks its cell.
    links.cells.at(row).at(column) = line.size() < 6 ? QString() : line.mid(5);
    from = end + kCrLf.size();
  }
  return -1;
}

void CreateMenuOnline() {
  core::enterProc(QStringLiteral("CreateMenuOnline"));
  OnlineLinks& links = gOnlineLinks();
  // Cleared first, so a failed load leaves 0 even after an earlier success.
  links.gOnlineLinksLoaded = 0;
  QString text = linkText();
  if (fnMakeMnuOnlArray(text) == -1) links.gOnlineLinksLoaded = -1;
}

void MakeMenuOnline(std::int16_t& group, std::int16_t stage) {
  // Set before the stage check, so the caller gets the group at every stage.
  group = kGroupOnline;
  if (stage != 2) return;
  core::enterProc(QStringLiteral("MakeMenuOnline"));
  menu(core::GetSprachText(QStringLiteral("mnuOnline")), QStringLiteral("Online"), kTopMenu);
  const OnlineLinks& links = gOnlineLinks();
  if (links.gOnlineLinksLoaded != -1) return;
  if (!restrictedUser()) {
    menu(core::GetSprachText(QStringLiteral("mnuWEBUPDATE")), QStringLiteral("WEBUPDATE"), kCommand);
    separator();
  }
  if (!RemoteSupportClient(core::gProjekt().Sprachwahl).isEmpty()) {
    menu(core::GetSprachText(QStringLiteral("Remote Session")), QStringLiteral("NETVIEWER"), kCommand);
    separator();
  }
  for (int c = 0; c < kMenuCells; ++c) {
    const QString& caption = links.cell(0, c);
    // The first empty caption ends the menu; columns after a gap do not appear.
    if (caption.isEmpty()) break;
    // Column 3 gets the key "ONL0300", and its sub-entry in row 2 gets "ONL0302".
    const QString key = QStringLiteral("ONL") + twoDigits(c) + QStringLiteral("00");
    // A blank row 1 means there are no sub-entries: the caption becomes a command, and the row
    // loop below stops at once.
    if (links.cell(1, c).trimmed().isEmpty()) {
      if (restrictedUser() && caption.compare(QLatin1String("DOWNLOADS"), Qt::CaseInsensitive) == 0) {
        // The continue skips the separator that follows column 0, so it is added here.
        if (c == 0) separator();
        continue;
      }
      menu(caption, key, kCommand);
    } else {
      menu(caption, key, kSubMenu);
    }
    if (c == 0) separator();
    for (int r = 1; r < kMenuCells; ++r) {
      const QString& entry = links.cell(r, c);
      if (entry.trimmed().isEmpty()) break;
      menu(entry, QStringLiteral("ONL") + twoDigits(c) + twoDigits(r), kSubCommand);
    }
  }
}

}  // namespace shell
