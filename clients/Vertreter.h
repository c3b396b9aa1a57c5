#pragma once

#include "core/Felder.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The representative firms (A_Vertreter): the firm in use in gVertreterFelder and the setting
// "FirmaID", writing a firm into returns. Values are unscrambled when read and scrambled when
// written.
namespace clients {

// The firm in use, one plain value per column of A_Vertreter.
core::Felder& gVertreterFelder();
// The firm chosen in the representative window; -1 for none.
std::int32_t& gVertreterID();
void resetVertreter();

// The eleven value columns, in the grid's order (VName … MandNr).
const QStringList& VertreterColumns();

struct VertreterRow {
  std::int32_t VertreterID = 0;
  QStringList values;  // plain, in the order of VertreterColumns()
};

// Column positions anew (BuildEncolX) and gVertreterFelder with one empty value per column.
void InitVertreterFelder();
// The rows of A_Vertreter; 0 when there are none.
std::int32_t CountVertreter();
// Every firm in table order, unscrambled.
std::vector<VertreterRow> ReadVertreter();
// The firm with the id, unscrambled; nothing when it does not exist.
std::optional<VertreterRow> ReadVertreter(std::int32_t vertreterId);
// Makes the firm the firm in use: its values into gVertreterFelder and its id into "FirmaID".
void UseVertreter(const VertreterRow& row);
// Writes the values (scrambled) into the firm's row.
void SaveVertreter(const VertreterRow& row);
// A new empty firm; its id.
std::int32_t AddVertreter();
void DeleteVertreter(std::int32_t vertreterId);

// Loads the firm in use at start-up; with several firms and no "FirmaID" the window is shown
// (it leaves its choice in gVertreterID).
void LoadVertreter(const std::function<void()>& showWindow);

// Writes one firm's stored (scrambled) values into the representative columns of the return,
// by the return's canton; nothing when the return does not exist.
void WriteVertreterToReturn(const QString& VName, const QString& VVorname, const QString& VAdresse,
                            const QString& VHausNr, const QString& VPLZ, const QString& VOrt, const QString& VTel,
                            const QString& VEmail, std::int32_t steuerPfVlId, const QString& MandNr,
                            const QString& FAXNr);

// The backup browser's rows as its jobs see them: mark in column 0, return id in column 2,
// client number in column 3.
class MarkedRows {
 public:
  virtual ~MarkedRows() = default;
  virtual int rowCount() const = 0;
  virtual int columnCount() const = 0;
  virtual QString cell(int row, int column) const = 0;
  virtual void setCell(int row, int column, const QString& text) = 0;
  virtual bool isHidden(int row) const = 0;
};

// Whether a row is marked (a mark whose absolute value is 1) and visible; an empty mark cell
// becomes "0" on the way.
bool IsMarkedRow(MarkedRows& rows, int row);
// The marked, visible rows counted; with none the message "Es wurden Keine Steuererklärungen
// ausgewählt!" and false, else the progress window is started over them and true.
bool StartMarkedRun(MarkedRows& rows);
// The progress window's line for a row done.
void MarkedRowDone(const MarkedRows& rows, int row);

// What the update needs of the open return: saving it before, reading it again after.
struct OpenReturnRefresh {
  std::function<void()> saveOpenPage;
  std::function<void()> reloadOpenPage;
};

// Writes the firm into every marked, visible return; with none marked the message "Es wurden
// Keine Steuererklärungen ausgewählt!" and nothing changes.
void ApplyVertreterToMarked(std::int32_t vertreterId, MarkedRows& rows, const OpenReturnRefresh& open);

// The staff lists: case workers (A_Sachbearbeiter) or mandate leaders (A_Mandatsleiter).
QString StaffTable(bool blnSach);
// Whether a return names the staff row (SachbeID or MandatID).
bool StaffInUse(bool blnSach, std::int32_t sachbId);

}  // namespace clients
