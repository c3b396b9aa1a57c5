#pragma once

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QRadioButton;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

namespace office {

// The arguments that open the address file in the office program's spreadsheet with its
// columns: ";" between values, Windows-1252, nothing evaluated as a formula.
QStringList AdressenCalcArguments(const QString& path);

// Opens the address file when it exists: in the office program's spreadsheet when one is
// installed, else with the desktop's viewer for text.
void AdressenOeffnen();

// True when the office program is installed and the data folder holds the serial-letter
// template "Serienbrief/Fiskaro.dot" (any case).
bool SerienbriefVerfuegbar();

// Exports the addresses and opens the template of the serial letter in the office program.
void SerienbriefStarten(bool withHeadings);

// The address export dialog: whether the file starts with the column names, and the export
// opened as a table or as a serial letter.
class Kund_Exp final : public QDialog {
  Q_OBJECT

 public:
  explicit Kund_Exp(QWidget* parent = nullptr);

  // Whether the first row holds the field names.
  bool withHeadings() const;

  QRadioButton& mitFeldbezeichnungen() { return *with_; }
  QRadioButton& ohneFeldbezeichnungen() { return *without_; }
  core::SkinnedButton& btnSerienbrief() { return *letter_; }
  core::SkinnedButton& btnWeiter() { return *next_; }
  core::SkinnedButton& btnAbbrechen() { return *cancel_; }

 private:
  void weiter();
  void serienbrief();

  core::BackgroundPanel* background_;
  QGroupBox* firstRow_;
  QRadioButton* with_;
  QRadioButton* without_;
  core::SkinnedButton* letter_;
  core::SkinnedButton* next_;
  core::SkinnedButton* cancel_;
};

// Shows the dialog modally.
void ShowKund_Exp();

}  // namespace office
