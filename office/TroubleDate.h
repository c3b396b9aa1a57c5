#pragma once

#include <QDialog>

#include <optional>

class QLabel;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

namespace office {

// The texts of the regional-settings check in a language (1 German, 2 French, 3 Italian).
struct TroubleTexts {
  QString caption;
  QString button;
  QString dateFails;
  QString numberFails;
  QString checkFails;
  QString bothPass;
};
// Nothing for a language other than 1 to 3.
std::optional<TroubleTexts> TroubleTextsOf(int language);

// The regional-settings check: says whether the date and number forms are those the program
// relies on and what to change, and starts the regional-settings program.
class TroubleDate final : public QDialog {
  Q_OBJECT

 public:
  explicit TroubleDate(QWidget* parent = nullptr);
  // Runs both checks and shows their texts.
  void Check();
  // Starts the regional-settings program, waits for its end and checks again.
  void OpenRegionalSettings();

  QString summary() const;
  QString dateLine() const;
  QString numberLine() const;
  core::SkinnedButton& settingsButton() { return *settings_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  core::BackgroundPanel* background_;
  QLabel* summary_;
  QLabel* date_;
  QLabel* number_;
  core::SkinnedButton* close_;
  core::SkinnedButton* settings_;
};

// Shows the check modally.
void ShowTroubleDate();

}  // namespace office
