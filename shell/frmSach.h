#pragma once

#include <QDialog>

#include <array>

class QLineEdit;
class QTableWidget;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The staff window: case workers (blnSach) or mandate leaders with short name, name, first
// name, phone and e-mail, edited in the table directly; the row 1 ("nobody") is never listed.
namespace shell {

class frmSach final : public QDialog {
  Q_OBJECT
 public:
  explicit frmSach(bool blnSach, QWidget* parent = nullptr);

  bool blnSach = true;
  enum Button { btnNeu, btnSchliessen, btnLoeschen };
  void cmdOKEnd_Click(int index);
  QTableWidget& list() const { return *list_; }
  QLineEdit& box(int index) const { return *boxes_[index]; }
  core::SkinnedButton& button(int index) const { return *buttons_[index]; }

 protected:
  void done(int result) override;

 private:
  void fillList();
  void showRow(int row);
  void storeRow(int row);
  void enableBoxes();

  core::BackgroundPanel* background_;
  QTableWidget* list_;
  std::array<QLineEdit*, 5> boxes_{};
  std::array<core::SkinnedButton*, 3> buttons_{};
  int shownRow_ = -1;
  bool filling_ = false;
};

// Shows the window modally over the main window: case workers (true) or mandate leaders.
void ShowSach(bool blnSach);

}  // namespace shell
