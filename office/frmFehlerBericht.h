#pragma once

#include "office/ErrorReport.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

namespace office {

// The settings key of the remembered report values.
QString ErrReportKey();
// A remembered frame flag: "0" and "False" (any case) are collapsed, anything else expanded.
bool FrameExpanded(const QString& flag);

// The support report window: customer, contact, product, system and problem in frames that
// fold; sends the report to the support mailbox or prints it.
class frmFehlerBericht final : public QDialog {
  Q_OBJECT

 public:
  // The frames that fold.
  enum class Frame { Customer, Product, System };

  explicit frmFehlerBericht(QWidget* parent = nullptr);

  // The fields as the report takes them.
  ErrorReportFields fields() const;
  // Folds or unfolds the frame and lays the frames out again (a click on its picture).
  void toggle(Frame frame);
  bool expanded(Frame frame) const;
  // Sends (true) or prints the report, then asks whether the report is finished.
  void BerichtSenden(bool mail);

  // The controls, for the tests and the screenshots.
  QComboBox& kategorie() { return *kategorie_; }
  QCheckBox& anhang() { return *anhang_; }
  QComboBox& kanton() { return *kanton_; }
  QComboBox& betriebssystem() { return *betriebssystem_; }
  QLineEdit& pfad() { return *pfad_; }
  QLineEdit& dbPfad() { return *dbPfad_; }
  QPlainTextEdit& beschreibung() { return *beschreibung_; }
  QLineEdit& field(const QString& remembered);
  core::SkinnedButton& senden() { return *buttons_[0]; }
  core::SkinnedButton& drucken() { return *buttons_[1]; }
  QWidget& frame(int index) { return *frames_[index]; }

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildFrames();
  void load();
  void setFrames();
  void updateButtons();
  void remember() const;
  bool productIsRunning() const;
  void openFolder(const QLineEdit& box) const;

  core::BackgroundPanel* background_;
  // Customer, contact, product, system, problem.
  QWidget* frames_[5]{};
  QLabel* pictures_[3]{};
  QLineEdit* kundenNr_ = nullptr;
  std::vector<std::pair<QString, QLineEdit*>> remembered_;
  QPlainTextEdit* adresse_ = nullptr;
  QComboBox* typ_ = nullptr;
  QComboBox* kanton_ = nullptr;
  QLineEdit* version_ = nullptr;
  QLineEdit* pfad_ = nullptr;
  QLineEdit* dbPfad_ = nullptr;
  QLabel* pfadLabel_ = nullptr;
  QLabel* dbPfadLabel_ = nullptr;
  QLineEdit* drucker_ = nullptr;
  QComboBox* betriebssystem_ = nullptr;
  QComboBox* kategorie_ = nullptr;
  QCheckBox* anhang_ = nullptr;
  QPlainTextEdit* beschreibung_ = nullptr;
  core::SkinnedButton* buttons_[3]{};
  bool expanded_[3]{true, true, true};
  std::optional<bool> folderState_;
  bool loading_ = true;
};

// Shows the window modally.
void ShowFehlerBericht();

}  // namespace office
