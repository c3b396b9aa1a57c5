#pragma once

#include <QDialog>

#include <functional>

class QLabel;

namespace clients {
class MarkedRows;
}
class QTableWidget;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The representative window: the firms of A_Vertreter in a grid, edited in place, the firm in
// use ticked (at most one), new and delete, taking a firm and writing it into marked returns.
namespace shell {

// The backup browser in its mode for choosing returns, as the representative update needs it.
class ReturnChooser {
 public:
  virtual ~ReturnChooser() = default;
  // Shows the browser modally; its OK button runs the action on its rows.
  virtual void chooseReturns(const std::function<void(clients::MarkedRows&)>& onOk) = 0;
};
// The chooser in use (none until the backup browser exists: the button then only saves).
ReturnChooser* returnChooser();
void setReturnChooser(ReturnChooser* chooser);

class Stamm final : public QDialog {
  Q_OBJECT
 public:
  explicit Stamm(QWidget* parent = nullptr);

  enum Button { btnNeu, btnLoeschen, btnUebernehmen, btnAbbrechen, btnAktualisieren };
  void cmdOKEnd_Click(int index);
  QTableWidget& grid() const { return *grid_; }
  core::SkinnedButton& button(int index) const { return *buttons_[index]; }
  // The firm id of the current data row, or -1.
  int currentId() const;

 private:
  void fillGrid();
  void SaveVertreterGrid();
  void ticked(int row);

  core::BackgroundPanel* background_;
  QLabel* caption_;
  QTableWidget* grid_;
  core::SkinnedButton* buttons_[5] = {};
  bool filling_ = false;
};

// Shows the window modally over the main window.
void ShowStamm();
// The start-up's loading of the firm in use (the window when several firms and none is known).
void LoadVertreterAtStartup();

}  // namespace shell
