#pragma once

#include "core/Currency.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace canton {

// The tax computation window of associations and foundations and of public-law and church
// bodies, one window for every build; its set-up branches on the build's canton.
class frmBerechnungVerein final : public QDialog {
 public:
  explicit frmBerechnungVerein(QWidget* parent = nullptr);
  ~frmBerechnungVerein() override;

  // Captions, labels, the municipality list of the canton, the day count, and the first
  // computation.
  void Form_Load();

  // The computation and the members it uses. Refuses days that are no whole number from 0 to
  // 731 and amounts beyond the fixed-point range: the results are emptied, the message names
  // the field, and false comes back.
  bool Kalk();
  void Kalk_LESEN_Verein();
  void Ertrag_LESEN();
  void VertreterAnzeigenVerein();
  void BerechnungButtonsStil();

  // The municipality loaders: each fills the combo with the canton's municipalities and
  // their multipliers and preselects the return's municipality.
  void GemeindenLadenVereinBE();
  void GemeindenLadenVereinBL();
  void GemeindenLadenVereinFR();
  void GemeindenLadenVereinGL();
  void GemeindenLadenVereinJU();
  void GemeindenLadenVereinLU();
  void GemeindenLadenVereinOW();
  void GemeindenLadenVereinSH();
  void GemeindenLadenVereinSZ();
  void GemeindenLadenVereinTG();
  void GemeindenLadenVereinTI();
  void GemeindenLadenVereinVD();
  void GemeindenLadenVereinZG();
  void GemeindenLadenVereinZH();
  // The cantonal multiplier of the client's canton and year (GL, SO, JU, SZ, SH loaders) and
  // the FR one (at least 1 once the FR loader has run).
  double SteuerfussKanton = 0;
  double SteuerfussFR = 0;

  // The print-out of the computation: printed straight away, or shown in the modal preview;
  // nothing while the last computation refused its inputs.
  bool Drucken(bool printOnly);
  // The rates of the last computation for the print-out: the cantonal profit rate in percent,
  // the federal one, the capital rate in per mille.
  QString SatzGewinnText;
  QString SatzBundText;
  QString SatzKapitalText;

  // The yield steps of the build's company computation (Ertrag_LESEN): rate and amount.
  std::array<double, 5> mdblErtragSatz{};
  std::array<core::Currency, 5> mcurErtragGrenze{};

  // The day basis of a year: 365 in the JU build, else 360.
  int dayBasis() const { return dayBasis_; }
  // The members called, in their order.
  const QStringList& calls() const { return calls_; }

  QTabWidget* SSActiveTabs1 = nullptr;
  QComboBox* Cmbo = nullptr;
  QTableView* CmboList = nullptr;  // the municipality list's columns
  QStandardItemModel* CmboModel = nullptr;
  std::array<QLineEdit*, 15> txt{};
  std::array<QLineEdit*, 6> VN{};
  std::array<QLabel*, 11> VR{};
  QComboBox* SSDBCombo1 = nullptr;
  std::array<QLabel*, 20> Label1{};
  std::array<QPushButton*, 4> Command1{};
  // Beside the simple state tax VR(4): how the profit and the capital tax form it, where the
  // canton takes the larger of the two; hidden otherwise.
  QLabel* HinweisEinfacheSteuer = nullptr;

 private:
  void record(const char* member) { calls_ << QString::fromLatin1(member); }
  void setCantonLayout(const QString& canton);
  void gemeindenLaden(const char* member, QStringView kanton);
  // The field events: what recomputes, how fields are entered and left, and the buttons.
  void connectFields();
  // A keystroke in a day field: computes, or while the days are no valid number empties the
  // results without a message.
  void tageGetippt();
  void ergebnisseLeeren();
  // The caption of input VN(i) as a message names it.
  QString eingabeName(std::size_t i) const;

  int dayBasis_ = 360;
  QStringList calls_;
  bool tarifMeldungGezeigt_ = false;  // the missing-tariff message, once per opening
  bool verweigert_ = false;           // the last computation refused its inputs
};

}  // namespace canton
