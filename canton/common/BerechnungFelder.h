#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The field handling that the tax computation windows share: which edits recompute, how a
// field is entered and left, and the holding check box stored in the master data.
namespace canton {

// The days of tax liability as typed: a whole number from 0 to 731, nothing for any other
// text (blank, letters, signs, decimals).
std::optional<int> GanzeTage(const QString& text);
// The message that a day field holds no such number, naming the field's caption.
void TageUngueltigMelden(const QString& feld);
// The message that an amount is too large for the computation, naming the field's caption.
void BetragZuGrossMeldung(const QString& feld);

// Rounds to `places` decimals, or with negative places to tens, hundreds and so on; a half
// rounds upward, also below 0. No value gives 0. A result that is no finite number shows
// the rounding message and gives the value back unchanged.
double AufXStellenRunden(std::optional<double> value, std::int16_t places);

// The controls of a computation window that the handling serves; any may be missing.
struct BerechnungFelderControls {
  std::vector<QLineEdit*> txt;  // indexes 0 and 1: the days of tax liability
  std::vector<QLineEdit*> VN;
  QComboBox* Cmbo = nullptr;
  std::vector<QComboBox*> Combo;
  QCheckBox* SSCheck1 = nullptr;
};

// Installs the handling on the controls: the amount fields take only amounts; typing in a day
// field runs `getippt` (or `kalk` without one); leaving the days (index 0), an amount field or the municipality list
// computes; entering a field selects its text (the list drops down);
// Enter moves to the next field; clicking the check box computes, stores its state in the
// master-data column `Mitarbeit` and saves the master data.
class BerechnungFelder final : public QObject {
 public:
  BerechnungFelder(QObject* owner, BerechnungFelderControls controls, std::function<void()> kalk,
                   std::function<void()> getippt = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void mitarbeitGeklickt();

  BerechnungFelderControls controls_;
  std::function<void()> kalk_;
  std::function<void()> getippt_;
};

}  // namespace canton
