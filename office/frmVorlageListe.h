#pragma once

#include "office/ListDesigner.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QRadioButton;
class QTableWidget;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

namespace office {

// The list designer window: the template grid (labels, headings, field texts and sort boxes
// of the list columns), the options and the output frame, the File and Edit menus.
class frmVorlageListe final : public QDialog {
  Q_OBJECT

 public:
  // The window on a loaded designer.
  explicit frmVorlageListe(ListDesigner& designer, QWidget* parent = nullptr);

  ListDesigner& designer() const { return designer_; }
  QTableWidget& Grid1() const { return *grid_; }
  QMenuBar& menuBar() const { return *menuBar_; }
  QComboBox& cmboKanton() const { return *kanton_; }
  core::SkinnedButton& cmdOkEnd(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }

  // The menu commands.
  void mnuNeu_Click();
  void mnuOeffnen_Click();
  void mnuSpeichern_Click();
  void mnuSpeichernunter_Click();
  void mnuSeiteeinrichten_Click();
  void mnuDrucken_Click();
  void mnuFeldeinfuegen_Click();
  void mnuSpalteeinfuegen_Click();
  void mnuSpalteloeschen_Click();
  void KantonWaehlen(const QString& kanton);

  // The list column of the grid's current cell (0 for the first), or -1.
  int currentColumn() const;
  // Shows the designer's template, options and caption.
  void Anzeigen();

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildMenus();
  void buildFrames();
  void optionsToDesigner();
  // Takes the text of a cell being edited into the template, as leaving the cell does.
  void commitEdit();
  void optionChanged();
  void cellChanged(int row, int column);

  ListDesigner& designer_;
  core::BackgroundPanel* background_;
  QMenuBar* menuBar_ = nullptr;
  QMenu* kantonMenu_ = nullptr;
  std::array<QAction*, 3> hiddenInKind5_{};
  QLabel* kantonLabel_ = nullptr;
  QComboBox* kanton_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QGroupBox* options_ = nullptr;
  QGroupBox* output_ = nullptr;
  QCheckBox* chkVertreter_ = nullptr;
  QRadioButton* optHoch_ = nullptr;
  QRadioButton* optQuer_ = nullptr;
  QCheckBox* chkZeile_ = nullptr;
  QCheckBox* chkTrennL_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QRadioButton* optShow_ = nullptr;
  QRadioButton* optPrint_ = nullptr;
  QLineEdit* txtNrOfCopies_ = nullptr;
  std::array<core::SkinnedButton*, 3> buttons_{};
  bool showing_ = false;  // the grid is being filled from the designer
};

// The window of gTemplateKind (5, 6 or 7), modal; not shown when its template is missing.
void ShowVorlageListe();

}  // namespace office
