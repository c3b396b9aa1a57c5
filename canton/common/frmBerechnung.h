#pragma once

#include "canton/common/FirmenBerechnung.h"

#include <QDialog>
#include <QString>

#include <array>
#include <initializer_list>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStandardItemModel;
class QTabWidget;

namespace core {
class SkinnedButton;
}

namespace canton {

class BerechnungFelder;

// The provisional tax computation window of capital companies and cooperatives, one frame
// for every build that has one: the build's computation (FirmenBerechnung) reads, computes
// and prints; the frame holds the controls, the representative and client address, the
// buttons and the field and box events.
class frmBerechnung final : public QDialog {
 public:
  // The build's installed company computation, or the one given (a window of another kind of
  // taxpayer on the same frame), which must outlive the window.
  explicit frmBerechnung(QWidget* parent = nullptr, const FirmenBerechnung* berechnung = nullptr);
  ~frmBerechnung() override;

  // Days, captions, skin, buttons, addresses, then reading and the first computation.
  void Form_Load();

  // Keeps what the computation stores of the inputs, then closes.
  void done(int result) override;

  // The build's members; without an installed computation they do nothing.
  void Kalk_LESEN();
  void Ertrag_LESEN();
  // Computes when the days are a whole number from 0 to 731, else empties the results and
  // names the field; false when the inputs were refused.
  bool Kalk();
  // Prints nothing while the last computation refused its inputs.
  bool Drucken(bool printOnly);

  // Inputs a build adds to the shared ones: they are entered, left and recompute as those do.
  void ZusatzEingaben(const std::vector<QLineEdit*>& eingaben);
  // Makes the further inputs VN(8) and VN(9) on the first tab, right-aligned, with empty labels
  // "Label1_<n>" of the numbers given, and takes them as inputs; false when they are made already
  // (the caller arranges them only after making them).
  bool ZusatzEingabenAnlegen(std::initializer_list<int> labels);
  // A further input VN(n) or label Label1(n) made by ZusatzEingabenAnlegen; nullptr before.
  QLineEdit* ZusatzEingabe(int vn) const;
  QLabel* ZusatzLabel(int label) const;

  // Ticks the two company-type boxes as their master-data columns hold them.
  void BoxenLaden();

  void VertreterAnzeigen();
  // The name of a shared input (0 to 6) as the message of an amount too large names it: its
  // row and, where the row has two columns, the column; the municipality list's caption for
  // kFeldGemeinde; "" for any other.
  QString EingabeName(int feld) const;
  // An amount too large for the computation: the results and rates are emptied and the
  // message names the input.
  void BetragZuGrossMelden(const QString& eingabe);
  // Empties the results and rates, the build's own results too.
  void ErgebnisseLeeren();
  // The controls of the windows that weigh a minimum tax on real estate: the kind of company
  // ("Kapitalgesellschaft" selected, "Genossenschaft"), which recompute when clicked; the tax
  // value of the real estate VN(7) beside Label1(11) and the minimum tax VR(3) beside
  // Label1(19), in place of the rate-determining capital and VR(7).
  void GrundstueckeUndGesellschaftsartEinrichten();
  // Print, cancel and print settings in navy on a flat face; the preview button stays.
  void ButtonsFormatieren();
  // Fills the municipality list of the client's canton and year and preselects the return's
  // municipality; the list is shown once filled.
  void GemeindenLaden();

  // The rates of the last computation for the print-out: profit in percent, capital in per
  // mille; and the yield steps of Ertrag_LESEN.
  QString mstrSatzGewinn;
  QString mstrSatzKapital;
  std::array<double, 5> mdblErtragSatz{};
  std::array<core::Currency, 5> mcurErtragGrenze{};

  QTabWidget* SSActiveTabs1 = nullptr;
  QComboBox* Cmbo = nullptr;
  QStandardItemModel* CmboModel = nullptr;
  std::array<QLineEdit*, 15> txt{};
  std::array<QLineEdit*, 8> VN{};
  std::array<QLabel*, 11> VR{};
  std::array<QLabel*, 20> Label1{};
  // The minimum tax on gross receipts VR(11) and its caption, label 20: hidden unless a build
  // that computes one shows them.
  QLabel* VR11 = nullptr;
  QLabel* Label20 = nullptr;
  // Beside the simple state tax VR(4): how the profit and the capital tax form it, shown by the
  // builds that set it (EinfacheSteuerHinweisZeigen); hidden otherwise.
  QLabel* HinweisEinfacheSteuer = nullptr;
  QCheckBox* SSCheck1 = nullptr;  // holding company
  QCheckBox* SSCheck2 = nullptr;  // domicile or mixed company
  QRadioButton* SSOption1 = nullptr;  // capital company, shown where a build switches it on
  QRadioButton* SSOption2 = nullptr;  // cooperative
  std::array<core::SkinnedButton*, 4> Command1{};

 private:
  void connectEvents();
  void felderEinrichten(const std::vector<QLineEdit*>& zusatz);
  // A company-type box (1 or 2) clicked: compute, store its state in the master-data column the
  // build names for it and save; when the computation or the save fails, the box goes back to
  // what is stored. A box that mirrors no column only computes.
  void boxGeklickt(int box);
  QCheckBox* box(int number) const { return number == 1 ? SSCheck1 : SSCheck2; }
  void abbrechen();
  // A keystroke in the days: computes, or while they are no valid number empties the results
  // without a message (it comes on leaving the field or on computing otherwise).
  void tageGetippt();
  const FirmenBerechnung* berechnung() const;

  QGridLayout* grid_ = nullptr;
  // The label beside VN(7), which names it in messages.
  QLabel* vn7Label_ = nullptr;
  bool verweigert_ = false;
  const FirmenBerechnung* eigene_ = nullptr;
  BerechnungFelder* felder_ = nullptr;
};

}  // namespace canton
