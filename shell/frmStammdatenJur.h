#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The company master-data window: identification, address and municipality, bank,
// representative, the return's password, staff, deadlines with the extension requests,
// comment and working time, correspondence address. It edits the open return's master data
// in memory and saves them when it closes; the exit code goes to gDialogAktion.
namespace shell {

class frmStammdatenJur final : public QDialog {
  Q_OBJECT
 public:
  explicit frmStammdatenJur(QWidget* parent = nullptr);
  ~frmStammdatenJur() override;

  // Fills every control from the values.
  void Anzeigen();
  // Reads and shows the extension requests anew.
  void FristenAnzeigen();
  // Deletes the marked requests after the confirmation.
  void Loeschen();
  void NeueFrist();
  static std::int16_t fn_Modulo10(const QString& text);

  // Controls by the column they edit (names without regard to case).
  QLineEdit* field(const QString& column) const;
  QTabWidget& tabs() const { return *tabs_; }
  QComboBox& gemeinde() const { return *gemeinde_; }
  QComboBox& ort() const { return *ort_; }
  QComboBox& kontaktOrt() const { return *kontaktOrt_; }
  QComboBox& sachbearbeiter() const { return *sachb_; }
  QComboBox& mandatsleiter() const { return *mandat_; }
  QLineEdit& gemeindePLZ() const { return *gemeindePlz_; }
  QLineEdit& Pwd() const { return *pwd_; }
  QTableWidget& fristGrid() const { return *fristGrid_; }
  QLineEdit& fristField(int index) const { return *fristFields_[index]; }
  QCheckBox& check(const QString& column) const;
  QLabel* label(const QString& column) const;
  QPushButton& button(const QString& key) const;
  bool nameChanged() const { return nameChanged_; }
  // The placeholder that a set password shows.
  static QString passwordPlaceholder();

  // Buttons of the window by their action.
  void Zurueck_Click();
  void Weiter_Click();
  void Naechster_Click();
  void Vorheriger_Click();
  void ZurSteuererklaerung_Click();
  void Firmenstamm_Click();
  void Anschrift_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct FieldInfo;
  QLineEdit* addField(QWidget* page, QGridLayout* grid, int row, int column, const char* tag, const char* key);
  void buildTab1(QWidget* page);
  void buildTab2(QWidget* page);
  void buildTab3(QWidget* page);
  void buildTab4(QWidget* page);
  void buildTab5(QWidget* page);
  void applyCaptions();
  void applyMasks();
  void FillCombos();
  void FillMandatsleiterCombo();
  void fieldEdited(QLineEdit* edit, const QString& text);
  void leaveField(QLineEdit* edit);
  bool enterField(QLineEdit* edit);
  void AnschriftVorschlagen();
  void chooseLocality(int index);
  void chooseGemeinde(int index, bool setPlz);
  void gemeindePlzEdited(const QString& text);
  void addressPlzEdited(const QString& text);
  void passwordLeft();
  void FristFelderFreigeben();
  // The mode shows the requests of the return a duplicate or further return is made from.
  bool showsSourceRequests() const;
  void showFrist(int row);
  void fristEdited(int index, const QString& text);
  bool runClose();
  void store(const QString& column, const QString& text);
  QString value(const QString& column) const;
  QString maskedValue(QLineEdit* edit) const;
  void setFieldText(QLineEdit* edit, const QString& text);
  QString mode() const;

  core::BackgroundPanel* background_;
  QTabWidget* tabs_;
  QHash<QString, QLineEdit*> fields_;
  QHash<QString, QLabel*> labels_;
  QHash<QString, QCheckBox*> checks_;
  QHash<QString, QPushButton*> buttons_;
  QComboBox* dialoge_;
  QComboBox* salutation_;
  QComboBox* name2_;
  QComboBox* name3_;
  QComboBox* ort_;
  QComboBox* kontaktOrt_;
  QComboBox* gemeinde_;
  QComboBox* sachb_;
  QComboBox* mandat_;
  QLineEdit* gemeindePlz_;
  QLineEdit* pwd_;
  QPlainTextEdit* kommentar_;
  QTableWidget* fristGrid_;
  QLineEdit* fristFields_[3] = {};
  QGroupBox* gemeindeFrame_ = nullptr;
  QLineEdit* focusSink_;
  bool filling_ = false;
  bool nameChanged_ = false;
  QString lastName_;
  QString lastVorname_;
  QString fristKey_ = QStringLiteral("I");
  bool passwordTyped_ = false;
  bool closing_ = false;
};

// Shows the window modally over the main window in the mode of gStammdatenModus; the exit code.
QString ShowStammdatenJur();

}  // namespace shell
