#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The backup dialog: copies the data folder's databases and templates to a backup folder
// ("Backup") or from a backup folder back ("Restore"), the files ticked in its list.
namespace transfer {

class Backup final : public QDialog {
  Q_OBJECT
 public:
  explicit Backup(QWidget* parent = nullptr);
  ~Backup() override;

  // Reads the remembered backup folder and starts in "Backup" mode.
  void Load();
  // "Backup" (false) or "Restore" (true): both folders anew, the list rebuilt.
  void chooseRestore(bool restore);
  QString sourceFolder() const;
  QString targetFolder() const;
  // The folder chosen for the side that can be changed.
  void setSourceFolder(const QString& folder);
  void setTargetFolder(const QString& folder);
  QListWidget& files() const { return *files_; }
  QRadioButton& option(int index) const { return *options_[index]; }
  // The buttons: 0 copy, 1 cancel, 2 choose the source folder, 3 choose the target folder.
  void cmdButton_Click(int index);
  // Escape was pressed: the program is to end once the dialog has closed.
  bool exitRequested() const { return exitRequested_; }
  const QString& rememberedFolder() const { return remembered_; }

 protected:
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void fillList();
  void layoutControls();

  core::BackgroundPanel* background_;
  std::array<QRadioButton*, 2> options_{};
  QLabel* sourceFrame_;
  QLineEdit* source_;
  QLabel* targetFrame_;
  QLineEdit* target_;
  QListWidget* files_;
  std::array<core::SkinnedButton*, 4> buttons_{};
  QString remembered_;
  bool copying_ = false;
  bool exitRequested_ = false;
  bool closed_ = false;
};

}  // namespace transfer
