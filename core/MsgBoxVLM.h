#pragma once

#include "core/BackgroundPanel.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;

// The program's own message box: skinned, with its seven icons, the extended answers and the
// "do not show again" check box; it closes only through one of its buttons.
namespace core {

class SkinnedButton;

class frmMsgBoxVLM final : public QDialog {
  Q_OBJECT

 public:
  explicit frmMsgBoxVLM(QWidget* parent = nullptr);

  // Set before Form_Load.
  QString strDisplay;
  QString strTitle;
  std::uint8_t PictureSelect = 0;            // icon 1..7, 0 = none
  std::uint8_t DefaultSelect = 0;            // slot 0..3 first in the tab order
  bool ClearMessage = false;                 // show the check box
  std::array<std::int16_t, 4> intButton{};   // button codes of slots 1..4; below 1 = unused

  // Lays the window out from the members, skins it and places it on the screen.
  void Form_Load();

  // The pressed button's code, plus 16 when the check box was ticked; 0 until a button is pressed.
  std::int32_t Geklickt() const { return geklickt_; }

  QLabel& Label1() const { return *label_; }
  SkinnedButton& Command1(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }
  QCheckBox& Checkbox1() const { return *checkBox_; }
  // Icon 1..7.
  QLabel& Picture1(int index) const { return *pictures_.at(static_cast<std::size_t>(index - 1)); }
  BackgroundPanel& SSPanBackGr() const { return *background_; }

  // The caption of a button code.
  QString getButtonText(std::int16_t code) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Command1_Click(int index);

  BackgroundPanel* background_;
  QLabel* label_;
  std::array<SkinnedButton*, 4> buttons_{};
  QCheckBox* checkBox_;
  std::array<QLabel*, 7> pictures_{};
  std::int32_t geklickt_ = 0;
  bool closed_ = false;
};

// The window for a call of MsgBoxVLM: members decoded from the style, laid out and placed,
// not yet shown.
std::unique_ptr<frmMsgBoxVLM> LoadMsgBoxVLM(const QString& text, std::int32_t style, const QString& title);

// Shows the message box modally and gives the pressed button's code (plus 16 with the check
// box ticked); an empty title shows the program's caption. 0 when the box failed.
int MsgBoxVLM(const QString& text, int style, const QString& title);

// Runs a member of the message box. An error is reported, in internal mode only, in the system
// box as description, blank, number and the member's name. False when the member failed.
bool RunMsgBoxMember(const QString& member, const std::function<void()>& body);

}  // namespace core
