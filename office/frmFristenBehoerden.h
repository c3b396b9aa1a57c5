#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QComboBox;
class QLabel;
class QTableView;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The deadline authorities window: canton by canton, the addresses and default deadlines of
// the authorities that receive the extension requests, edited in a grid and saved when
// another canton is chosen and when the window closes.
namespace office {

class FristBehoerdenModell;
class MergedCaptionHeader;

class frmFristenBehoerden final : public QDialog {
  Q_OBJECT
 public:
  explicit frmFristenBehoerden(QWidget* parent = nullptr);
  ~frmFristenBehoerden() override;

  QComboBox& Combo1() const { return *combo1_; }
  QTableView& Grid1() const { return *grid1_; }
  FristBehoerdenModell& modell() const { return *modell_; }
  MergedCaptionHeader& header() const { return *header_; }
  core::SkinnedButton& cmdOKEnd() const { return *cmdOKEnd_; }
  const QString& kantonBez() const { return kantonBez_; }

  // Fills the canton chooser, selects the build's canton and shows its authorities.
  void KantoneLesen();
  // The chooser's item: the rows shown so far are saved first; a failed save keeps them.
  void Combo1_Click(int index);
  // Shows the authorities of the chosen canton; false (its message shown) when unreadable.
  bool BehoerdenAnzeigen();
  // Saves the rows shown; false when the save failed.
  bool BehoerdenSpeichern();

  // Closing saves the rows; a failed save keeps the window open.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  core::BackgroundPanel* background_;
  QLabel* label4_;
  QComboBox* combo1_;
  QTableView* grid1_;
  MergedCaptionHeader* header_;
  FristBehoerdenModell* modell_;
  core::SkinnedButton* cmdOKEnd_;
  QString kantonBez_;
  std::int64_t kantonId_ = 0;
  QString kantonName_;
  int shownIndex_ = -1;
  bool centred_ = false;
};

// Opens the window modally over the main window.
void ShowFristenBehoerden();

}  // namespace office
