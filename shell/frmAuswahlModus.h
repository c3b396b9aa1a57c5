#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QRadioButton;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The input-mode chooser after a return has been opened: guided input or direct input into
// the forms.
namespace shell {

class frmAuswahlModus final : public QDialog {
  Q_OBJECT

 public:
  explicit frmAuswahlModus(QWidget* parent = nullptr);

  // "Assistent" while the first option is chosen, else "Formular".
  QString LastModus() const;

  QLabel& lblAuswahl() const { return *label_; }
  QRadioButton& optAssistent() const { return *assistent_; }
  QRadioButton& optFormular() const { return *formular_; }
  core::SkinnedButton& btnWeiter() const { return *weiter_; }

 private:
  core::BackgroundPanel* background_;
  QLabel* label_;
  QRadioButton* assistent_;
  QRadioButton* formular_;
  core::SkinnedButton* weiter_;
};

// Shows the chooser modally over the main window and writes the option shown when it closes,
// however it closes, into the master-data value LastModus of the open return.
void AuswahlModus();

}  // namespace shell
