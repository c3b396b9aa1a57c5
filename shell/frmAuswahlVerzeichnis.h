#pragma once

#include <QDialog>
#include <QFileSystemModel>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTreeView;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The folder chooser: a drive list, a folder tree and a text box with the chosen path. The
// take-over button gives the text box's text (also a typed path that does not exist); the
// cancel button and the close box give the start value.
namespace shell {

class frmAuswahlVerzeichnis final : public QDialog {
  Q_OBJECT

 public:
  explicit frmAuswahlVerzeichnis(QWidget* parent = nullptr);

  // Shows the chooser on the default folder and returns the chosen folder; cancelling gives
  // the default when setDefault is set, else the empty text. A default folder that does not
  // exist is reported and the root of the program drive taken instead; when that fails too
  // the result is empty and the chooser is not shown.
  QString openAuswahlVerzeichnis(const QString& strTitleForm, const QString& strTitleFrame,
                                 const QString& strDirDefault, bool bolSetDefault);

  QGroupBox& Frame1() const { return *frame_; }
  QComboBox& Drive1() const { return *drives_; }
  QTreeView& Dir1() const { return *folders_; }
  QLineEdit& Text1() const { return *text_; }
  core::SkinnedButton& cmdUebernehmen() const { return *takeOver_; }
  core::SkinnedButton& cmdAbbrechen() const { return *cancel_; }
  // The folder the list stands on.
  const QString& currentFolder() const { return current_; }
  // The folder selected in the list.
  QString selectedFolder() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Moves the list to the folder and selects it; false when it does not exist.
  bool showFolder(const QString& folder);
  void selectFolder(const QString& folder);
  void Drive1_Change(int index);
  void Dir1_Change();

  core::BackgroundPanel* background_;
  QGroupBox* frame_;
  QComboBox* drives_;
  QTreeView* folders_;
  QLineEdit* text_;
  core::SkinnedButton* takeOver_;
  core::SkinnedButton* cancel_;
  QFileSystemModel model_;
  QString current_;
  QString result_;
  bool keepInView_ = true;
};

// Shows the folder chooser modally; see frmAuswahlVerzeichnis::openAuswahlVerzeichnis.
QString openAuswahlVerzeichnis(const QString& strTitleForm, const QString& strTitleFrame, const QString& strDirDefault,
                               bool bolSetDefault);

}  // namespace shell
