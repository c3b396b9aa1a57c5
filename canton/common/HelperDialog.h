#pragma once

#include "core/Currency.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The helper dialog of one form field: a small modal window that gathers a few values, shows
// what goes over into the return while its automatic hand-over is switched on, and on OK
// stores its state in the hidden values of the field's page and recomputes the open page.
// The frame holds what every such window shares: the skin's background panel, the on/off
// combo, the skinned OK/cancel pair, Enter moving to the next control, whole-text selection
// of the inputs and the OK steps. A member adds its inputs and result fields, its `Ueb_Kalk`
// and the further values it stores.
namespace canton {

// Where a member keeps its switch.
struct HelperDialogState {
  // The switch is read and written, and the link colours refreshed, on the main return's
  // hidden values; false: on those of the open page.
  bool onMainReturn = true;
  // The switch is written again at the next hidden index.
  bool alsoAtNextIndex = true;
  // OK stores the switch and refreshes the field's link; false: the field has no link, and OK
  // stores the member's inputs only.
  bool storesSwitch = true;
};

class HelperDialog : public QDialog {
  Q_OBJECT

 public:
  // Recomputes the result fields from the inputs and the switch.
  virtual void Ueb_Kalk() = 0;
  // The combo's choice (its click, and leaving it): "Einschalten" switches the hand-over on,
  // "Ausschalten" off, any other text leaves the switch; then the results are recomputed.
  void chooseTransfer(const QString& text);
  // 1 OK, 2 cancel; a member's further buttons go to otherButton.
  void cmdOKEnd_Click(int index);

  // 1 while the automatic hand-over is on, else 0.
  int mintUebergabe() const { return uebergabe_; }
  QComboBox& SSDBCombo1() const { return *transfer_; }
  // The OK (1) and cancel (2) buttons.
  core::SkinnedButton& cmdOKEnd(int index) const { return *buttons_.at(index == 1 ? 0 : 1); }
  core::BackgroundPanel& SSPanBackGr() const { return *background_; }

  // The numeric value a text starts with, as the inputs are read ("180 Tage" 180, "12'000" 12,
  // "abc" 0); 0 also for a number beyond the range of amounts.
  static core::Currency Val(const QString& text);

 protected:
  HelperDialog(const QString& title, const HelperDialogState& state, QWidget* parent);

  // The captions of the combo's frame and of its label, in place of the frame's own.
  void setTransferCaptions(const QString& frame, const QString& label);
  // The layout between the combo's frame and the buttons, for the member's frames.
  QVBoxLayout& body() const { return *body_; }
  // An input of the window: Enter moves on from it, focus selects its whole text.
  void addInput(QLineEdit& input);
  // A further combo: Enter moves on from it, choosing a row or leaving it runs `choose`.
  void addCombo(QComboBox& combo, std::function<void(const QString&)> choose);
  // Ends the construction of a member: the button pair below its frames, the switch from the
  // field's hidden value, the member's results, the window centred in the main window.
  void finishLoad();

  // The hidden value of the field's page at the index on the arrays of the state; nullptr
  // beyond the page.
  QString* hiddenValue(int index) const;
  // OK's own writes of a member after the switch is stored (its further inputs).
  virtual void storeInputs() {}
  // A member's further button (3 and up); the default closes the window.
  virtual void otherButton(int index);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HelperDialogState state_;
  int uebergabe_ = 0;
  core::BackgroundPanel* background_;
  QVBoxLayout* inner_;
  QVBoxLayout* body_;
  QComboBox* transfer_;
  QGroupBox* transferFrame_;
  QLabel* transferLabel_;
  std::array<core::SkinnedButton*, 2> buttons_{};
  std::vector<QLineEdit*> inputs_;
  std::vector<std::pair<QComboBox*, std::function<void(const QString&)>>> combos_;
};

// The page index of the open page's letter (A 0 … D 3).
std::int16_t helperDialogPageIndex();

}  // namespace canton
