#include "canton/common/frmBerechnungVerein.h"

// The other members that the association window's load calls; they note their call and do
// nothing else yet.
namespace canton {

void frmBerechnungVerein::Ertrag_LESEN() { record("Ertrag_LESEN"); }
void frmBerechnungVerein::VertreterAnzeigenVerein() { record("VertreterAnzeigenVerein"); }
void frmBerechnungVerein::BerechnungButtonsStil() { record("BerechnungButtonsStil"); }
void frmBerechnungVerein::GemeindenLadenVereinBE() { record("GemeindenLadenVereinBE"); }
void frmBerechnungVerein::GemeindenLadenVereinBL() { record("GemeindenLadenVereinBL"); }
void frmBerechnungVerein::GemeindenLadenVereinFR() { record("GemeindenLadenVereinFR"); }
void frmBerechnungVerein::GemeindenLadenVereinGL() { record("GemeindenLadenVereinGL"); }
void frmBerechnungVerein::GemeindenLadenVereinJU() { record("GemeindenLadenVereinJU"); }
void frmBerechnungVerein::GemeindenLadenVereinLU() { record("GemeindenLadenVereinLU"); }
void frmBerechnungVerein::GemeindenLadenVereinOW() { record("GemeindenLadenVereinOW"); }
void frmBerechnungVerein::GemeindenLadenVereinSH() { record("GemeindenLadenVereinSH"); }
void frmBerechnungVerein::GemeindenLadenVereinSZ() { record("GemeindenLadenVereinSZ"); }
void frmBerechnungVerein::GemeindenLadenVereinTG() { record("GemeindenLadenVereinTG"); }
void frmBerechnungVerein::GemeindenLadenVereinTI() { record("GemeindenLadenVereinTI"); }
void frmBerechnungVerein::GemeindenLadenVereinVD() { record("GemeindenLadenVereinVD"); }
void frmBerechnungVerein::GemeindenLadenVereinZG() { record("GemeindenLadenVereinZG"); }
void frmBerechnungVerein::GemeindenLadenVereinZH() { record("GemeindenLadenVereinZH"); }

}  // namespace canton
