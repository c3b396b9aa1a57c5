#pragma once

#include "clients/ReturnHooks.h"

#include <QDialog>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QMenu;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core
namespace clients {
class BrowserGrid;
}

// The client and return browser: the returns of one tax year that the user may see, with a
// filter per column, a search column with prefix search and sorting, and the buttons print,
// tax computation, address, new, continue, copy and delete.
namespace shell {

class BrowserHeader;

class frmBlaettern final : public QDialog {
  Q_OBJECT
 public:
  explicit frmBlaettern(QWidget* parent = nullptr);
  ~frmBlaettern() override;

  // The buttons in their order.
  enum Button { btnDrucken, btnSteuerberechnung, btnAdresse, btnNeu, btnWeiter, btnKopieren, btnLoeschen };

  int AnzahlSt = 0;
  void cmdOKEnd_Click(int index);
  // Applies the search column chosen in Combo1.
  void Combo1_Click();
  // The filter of the column takes the value (as a choice of the filter list does).
  void chooseFilter(int column, const QString& value);
  // The list of the column's filter, as the drop-down offers it.
  QStringList BuildFilterList(int column);
  // Reloads for the year and canton of the combos (their Click).
  void reload();

  clients::BrowserGrid& grid() const { return *grid_; }
  QTableView& Grid1() const { return *view_; }
  BrowserHeader& header() const { return *header_; }
  QComboBox& cmboJahr() const { return *cmboJahr_; }
  QComboBox& cmboKanton() const { return *cmboKanton_; }
  QComboBox& Combo1() const { return *combo1_; }
  QLineEdit& txtSuche() const { return *search_; }
  core::SkinnedButton& button(int index) const { return *buttons_.at(index); }
  // The current data row, or -1.
  int currentRow() const;
  void setCurrentRow(int row);

  // The append interface of the save.
  void addToCount();
  void appendCurrentRow(const QStringList& cells);

  // Closes the browser after the new-return path went on to the return.
  void closeByCode();
  // A command of the browser that opened a page closes the browser, so that the page in the
  // main window comes to the front and takes the focus.
  void giveWayToOpenPage();

  // The browser loaded now, if any.
  static frmBlaettern* loaded();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Form_Load();
  void activate();
  void LoadBrowserList(int year, const QString& kanton);
  void afterLoad(bool size);
  void SetupBrowserGrid();
  void ApplyColumnFilters();
  void refreshCaption();
  void syncHiddenRows();
  void SelectRememberedRow();
  bool SelectVisibleRow();
  bool fnGetStrKunde(bool skipPassword, bool direct);
  void DeleteReturn(bool forClient, bool onlyReturn);
  void RefreshCurrentRow();
  void selectFirstMessage(bool client);
  void openNewClientDialog();
  void storeState();
  void SizeBrowser();
  void layoutControls();
  void search(const QString& text);
  void setSearchColumn(int column);

  core::BackgroundPanel* background_;
  std::unique_ptr<clients::BrowserGrid> grid_;
  QTableView* view_;
  BrowserHeader* header_;
  QLabel* lblSteuerjahr_;
  QLabel* lblKanton_;
  QLabel* lblSpalte_;
  QLabel* lblSuche_;
  QComboBox* cmboJahr_;
  QComboBox* cmboKanton_;
  QComboBox* combo1_;
  QLineEdit* search_;
  QWidget* buttonFrame_;
  std::array<core::SkinnedButton*, 7> buttons_{};
  std::shared_ptr<clients::Browser> previousBrowser_;
  bool filling_ = false;
  bool filterSet_ = false;
  bool passwordRefused_ = false;
  bool focusFlag_ = false;
  bool searchColumnChanged_ = false;
  bool closedByCode_ = false;
  bool activated_ = false;
  bool firstActivationRun_ = false;
};

// Shows the browser modally over the main window; the mode goes into gStammdatenModus first
// ("Create" opens the new-client dialog at once).
void ShowBlaettern(const QString& mode);

}  // namespace shell
