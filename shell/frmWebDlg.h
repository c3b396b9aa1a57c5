#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The prompt of the first activation that offers the web update.
namespace shell {

class frmWebDlg final : public QDialog {
  Q_OBJECT

 public:
  // The results: ignore (cmdOKEnd(0)) or run the web update (cmdOKEnd(1)).
  enum Choice { kIgnore = 0, kWebUpdate = 1 };

  explicit frmWebDlg(QWidget* parent = nullptr);

  QLabel& Label1() const { return *label_; }
  QLabel& Image1() const { return *image_; }
  QCheckBox& SSCheck1() const { return *check_; }
  core::SkinnedButton& cmdOKEnd(int index) const { return index == 0 ? *ignore_ : *update_; }

  // Closing in any way writes the check box into Wd_Shw.
  void done(int result) override;

 private:
  core::BackgroundPanel* background_;
  QLabel* image_;
  QLabel* label_;
  QCheckBox* check_;
  core::SkinnedButton* ignore_;
  core::SkinnedButton* update_;
};

// Shows the prompt modally; its web-update button runs the web update.
void ShowWebDlg();

}  // namespace shell
