#pragma once

class QLabel;
class QLineEdit;

namespace canton {
class frmBerechnung;
}

// The Lucerne controls of the computation windows beyond the shared frame's, and the rows in
// which the company and the corporations' window show them.
namespace canton::lu {

struct LuZusatz {
  QLineEdit* VN8 = nullptr;  // prepayment, federal
  QLineEdit* VN9 = nullptr;  // prepayment, canton
  QLabel* VR11 = nullptr;    // total state and municipal tax, or the maximum burden
  QLabel* VR12 = nullptr;    // the minimum tax of a corporation
  QLabel* Label21 = nullptr;
  QLabel* Label22 = nullptr;
};

// The window's Lucerne controls; none before the rows were laid out.
LuZusatz luZusatz(const frmBerechnung& w);

// The rows of the company window: inputs, deductions, taxes, the real estate's minimum tax, the
// prepayments, the burdens and the holding box.
void FirmenZeilen(frmBerechnung& w);
// The rows of the corporations' window: no box, deductions, real estate or prepayments; the
// total with its maximum and minimum.
void KorporationZeilen(frmBerechnung& w);
// The municipality list's column captions.
void ListenKoepfe(frmBerechnung& w, bool korporation);

}  // namespace canton::lu
