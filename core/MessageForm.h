#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QTextEdit;

namespace core {

class BackgroundPanel;
class SkinnedButton;
struct RtfText;

// The notice window MessageForm: the formatted text, an optional "do not show again" check
// box, and one or two skinned buttons. The window is fixed in size; its places are laid out in
// twips and converted with the screen's resolution.
class MessageForm final : public QDialog {
  Q_OBJECT

 public:
  // Loads the window: skin, captions in the user's language, centred on the main window's
  // monitor.
  explicit MessageForm(QWidget* owner = nullptr);

  void setText(const RtfText& text);
  // Prepares the window for a call: the check box, one button or two (captions "Ja"/"Nein"
  // with style bit 8), the check box's value name (empty: "PCFormular") and the caption
  // (empty: Projekt.Caption).
  void setUp(int style, bool showCheckBox, const QString& registryValueName, const QString& caption);

  // The result the pressed button (or the close box) left; 0 before.
  int answer() const { return answer_; }

  BackgroundPanel& SSPanBackGr() const { return *background_; }
  QTextEdit& RichTextBox1() const { return *richTextBox_; }
  QCheckBox& Check1() const { return *check_; }
  SkinnedButton& Command1(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }

  // Closing without a button (close box, Alt+F4, Escape) counts as the second button, or as the
  // only one when the second is hidden.
  void reject() override;

 private:
  void press(int index);
  void checkToggled(bool ticked);

  QTextEdit* richTextBox_ = nullptr;
  QCheckBox* check_ = nullptr;
  std::array<SkinnedButton*, 2> buttons_{};
  BackgroundPanel* background_ = nullptr;
  int style_ = 0;
  QString registryValueName_;
  int answer_ = 0;
};

}  // namespace core
