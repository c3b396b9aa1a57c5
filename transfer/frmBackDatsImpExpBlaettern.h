#pragma once

#include "clients/Vertreter.h"
#include "transfer/TransferGrid.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core
namespace shell {
class BrowserHeader;
}

// The transfer browser: one modal window that lists returns in the mode the caller set, lets
// the user filter, sort, search and mark rows, and runs the mode's job on the marked rows.
namespace transfer {

class frmBackDatsImpExpBlaettern final : public QDialog, public clients::MarkedRows {
  Q_OBJECT
 public:
  explicit frmBackDatsImpExpBlaettern(QWidget* parent = nullptr);
  ~frmBackDatsImpExpBlaettern() override;

  // Set by the caller before Load.
  std::uint8_t mbyteAktuellerTyp = 0;
  std::int16_t mintFilterjahr = 0;
  QString mstrAktuelleWahl;
  std::int32_t mlngExportfileID = 0;
  QString mstrFsZipEndung;
  QString mstrFiskaroEndung;

  const QString& DBSourceFileName() const { return dbSourceFileName_; }
  // Stores the path, lists its returns and, unless the list came out empty, sets up the columns.
  void setDBSourceFileName(const QString& path);
  std::int16_t mintAnzDaten() const { return anzDaten_; }
  std::int16_t mintImpDaten() const { return impDaten_; }
  void setImpDaten(std::int16_t count) { impDaten_ = count; }
  // The listed A_SteuerPflV has a GUI column.
  bool sourceHasGui() const { return sourceHasGui_; }

  // Opens the window's list for the mode; false when nothing is listed and the window has
  // closed at once, unshown.
  bool Load();
  // The buttons: close, mark all, unmark all, continue.
  void cmdOKEnd_Click(int index);
  // Makes the column chosen in Combo1 the search column.
  void Combo1_Click();
  // The filter list of a column, as its drop-down offers it; the column becomes the search column.
  QStringList FilterListeBauen(int column);
  // The filter of the column takes the value, as a choice of its list does.
  void chooseFilter(int column, const QString& value);
  // The grid's click on a row (grid numbering); with shift the range from the cursor row.
  void MarkierungUmschalten(int row, bool shift);
  // A click on the caption of a column: sorted by it, and it becomes the search column.
  void captionClicked(int column);
  // The search text typed.
  void search(const QString& text);
  // Set by a job when it has done its work: the window closes.
  void setSuccess(bool success) { success_ = success; }

  static QString strNull(const QVariant& value);
  static QString zahlNull(const QVariant& value);

  TransferGrid& grid() { return grid_; }
  QTableView& Grid1() const { return *view_; }
  shell::BrowserHeader& header() const { return *header_; }
  QComboBox& Combo1() const { return *combo1_; }
  QLineEdit& txtFIELDS() const { return *search_; }
  QCheckBox& SSCheck1() const { return *ssCheck1_; }
  QCheckBox& SSCheck2() const { return *ssCheck2_; }
  QCheckBox& chkBenutzer() const { return *chkBenutzer_; }
  QComboBox& cboBenutzer() const { return *cboBenutzer_; }
  core::SkinnedButton& cmdOKEnd(int index) const { return *buttons_.at(index); }
  // The cursor row (grid numbering), or -1.
  int cursorRow() const { return cursor_; }
  // The column widths in twips.
  const std::vector<int>& widths() const { return widths_; }

  // The client layer's view of the rows: data from row 3, column 0 the mark.
  int rowCount() const override { return grid_.rowCount(); }
  int columnCount() const override { return grid_.columnCount(); }
  QString cell(int row, int column) const override { return grid_.cell(row, column); }
  void setCell(int row, int column, const QString& text) override;
  bool isHidden(int row) const override { return grid_.isHidden(row); }

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DatenLaden(const QString& path);
  void SpaltenEinrichten();
  void PrepareDBSource();
  void FilterAnwenden();
  void GruppenLaden();
  void SachbearbeiterLaden(const QString& table);
  void ExportMandanten(bool byMail);
  void continueJob();
  void fillCombo1();
  void syncRows();
  void syncSelection();
  void setSearchColumn(int column);
  void setCursorRow(int row);
  void storeLayout();
  void SizeWindow();
  void layoutControls();

  TransferGrid grid_;
  core::BackgroundPanel* background_;
  QTableView* view_;
  shell::BrowserHeader* header_;
  std::array<QLabel*, 4> labels_{};
  QComboBox* combo1_;
  QLineEdit* search_;
  QCheckBox* ssCheck1_;
  QCheckBox* ssCheck2_;
  QCheckBox* chkBenutzer_;
  QComboBox* cboBenutzer_;
  std::array<core::SkinnedButton*, 4> buttons_{};
  std::vector<int> widths_;
  QString dbSourceFileName_;
  QString caption_;
  std::int16_t anzDaten_ = 0;
  std::int16_t impDaten_ = 0;
  int cursor_ = -1;
  bool busy_ = false;
  bool sourceHasGui_ = false;
  bool success_ = false;
  bool closeAtOnce_ = false;
  bool closed_ = false;
};

}  // namespace transfer
