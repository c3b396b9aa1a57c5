#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The start dialog of the transfer jobs: the user chooses a source folder, ticks what it
// offers (canton databases of a backup, export files, address files) and goes on; each ticked
// entry is handed to the transfer browser in turn. Mode 1 takes over last year's returns,
// mode 3 imports export files, mode 5 address files.
namespace transfer {

class frmBackDatsImpExpBlaettern;

class frmBackDatsImpExp final : public QDialog {
  Q_OBJECT
 public:
  explicit frmBackDatsImpExp(QWidget* parent = nullptr);
  ~frmBackDatsImpExp() override;

  std::uint8_t mbyteFormtyp = 3;
  bool blnSteVorj = false;

  // Shows the browser of one ticked entry; by default loads it and runs it modally.
  using BrowserRun = std::function<void(frmBackDatsImpExpBlaettern&)>;
  static BrowserRun& browserRun();

  // Prepares the register, captions, endings and the folder read from the settings.
  void Load();
  // The folder field; a change fills the list.
  QString folder() const;
  void setFolder(const QString& folder);
  // A click on a list row (0 the caption row); ticks as the mode does.
  void clickRow(int row);
  // Option 0 ("Daten-Sicherung") or 1 ("Exportfile") of mode 1.
  void chooseOption(int option);
  // The buttons: 0 cancel, 1 tick all, 2 untick all, 3 continue, 4 choose the folder.
  void cmdButton_Click(int index);
  // After the dialog's loop has ended: mode 1's question about the carry-over.
  void afterClose();

  QTableWidget& list() const { return *list_; }
  QCheckBox& chkAusblenden() const { return *hide_; }
  QRadioButton& option(int index) const { return *options_[index]; }
  QString zipEnding() const { return zipEnding_; }
  QString plainEnding() const { return plainEnding_; }

 protected:
  void done(int result) override;

 private:
  void fillList();
  void showExportFiles();
  void showBackup();
  void setColumns(const QStringList& captions, const std::vector<int>& widths);
  void addRow(const QStringList& cells);
  void fitColumns(const std::vector<int>& columns);
  QString settingName() const;
  bool exportMode() const;
  void layoutControls();

  core::BackgroundPanel* background_;
  QLabel* folderFrame_;
  QLineEdit* folder_;
  QLabel* listFrame_;
  QTableWidget* list_;
  QCheckBox* hide_;
  std::array<QRadioButton*, 2> options_{};
  std::array<core::SkinnedButton*, 5> buttons_{};
  QString zipEnding_;
  QString plainEnding_;
  bool takeoverAsked_ = false;
  bool closed_ = false;
};

}  // namespace transfer
