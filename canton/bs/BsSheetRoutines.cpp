// The form routines of the Basel-Stadt forms. They compute nothing yet: the calculations of
// the forms bring their bodies; the dispatcher and the parent update already call them.
#include "canton/bs/BsCantonLayer.h"

namespace canton::bs {

void BsCantonLayer::KalkFormGG() {}
void BsCantonLayer::KalkFormGP() {}
void BsCantonLayer::KalkFormWJ() {}
void BsCantonLayer::KalkFormAW() {}
void BsCantonLayer::KalkFormGL() {}
void BsCantonLayer::KalkFormGW() {}
void BsCantonLayer::KalkFormAB() {}
void BsCantonLayer::KalkFormAN() {}
void BsCantonLayer::KalkFormBL() {}
void BsCantonLayer::KalkFormHV() {}
void BsCantonLayer::KalkFormHS() {}
void BsCantonLayer::KalkFormVA() {}
void BsCantonLayer::KalkFormVF() {}
void BsCantonLayer::KalkFormVV() {}
void BsCantonLayer::KalkFormHJ() {}
void BsCantonLayer::KalkFormFR() {}
void BsCantonLayer::KalkFormLQ() {}
void BsCantonLayer::KalkFormWG() {}
void BsCantonLayer::KalkFormSJ() {}
void BsCantonLayer::KalkFormAE() {}

}  // namespace canton::bs
