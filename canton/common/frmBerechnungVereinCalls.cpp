#include "canton/common/frmBerechnungVerein.h"

// The computation and the reading of the return's values of the association window; they
// note their call and do nothing else yet.
namespace canton {

void frmBerechnungVerein::Kalk() { record("Kalk"); }
void frmBerechnungVerein::Kalk_LESEN_Verein() { record("Kalk_LESEN_Verein"); }
void frmBerechnungVerein::Ertrag_LESEN() { record("Ertrag_LESEN"); }

}  // namespace canton
