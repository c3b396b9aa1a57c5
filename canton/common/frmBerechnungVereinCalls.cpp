#include "canton/common/frmBerechnungVerein.h"

// The reading of the return's yields, which only one later build has; it notes its call and
// does nothing else yet.
namespace canton {

void frmBerechnungVerein::Ertrag_LESEN() { record("Ertrag_LESEN"); }

}  // namespace canton
