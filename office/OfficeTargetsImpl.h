/*
 * Connects the shell's OfficeTargets interface to the office tools. Each override passes straight
 * on to one function and hands over its own arguments where it has any; the class keeps no state
 * between calls.
 */
#pragma once

#include "office/AddressExport.h"
#include "office/EmpfangsBriefe.h"
#include "office/FAKTURA.h"
#include "office/Fakt_Def.h"
#include "office/FEHL_UNT.h"
#include "office/Erf_Grd.h"
#include "office/Kund_Exp.h"
#include "office/TroubleDate.h"
#include "office/frmBlaetternFristen.h"
#include "office/frmFehlerBericht.h"
#include "office/frmFristenBehoerden.h"
#include "office/frmRtfEditor.h"
#include "office/frmVorlageListe.h"
#include "shell/CommandTargets.h"

namespace office {

// The office tools behind the commands of the menus.
class OfficeTargetsImpl final : public shell::OfficeTargets {
 public:
  void Erf_Grd_RemoteLoad(const QString& action, bool modal) override { RemoteLoad(action, modal); }
  void frmFehlerBericht() override { ShowFehlerBericht(); }
  void TroubleDate() override { ShowTroubleDate(); }
  void frmBlaetternFristen() override { ShowBlaetternFristen(); }
  void frmFristenBehoerden() override { ShowFristenBehoerden(); }
  // The qualification is needed: inside the class the plain name finds this method first, and the
  // call would recurse without end.
  void PrintEmpfangsBriefe(bool openReturn) override { office::PrintEmpfangsBriefe(openReturn); }
  void Kund_Exp() override { ShowKund_Exp(); }
  // The argument is fixed here, since the interface's command has no parameter for it.
  void Kund_Exp_Kopieren() override { Kopieren(true); }
  void frmRtfEditor() override { ShowRtfEditor(); }
  void FAKTURA() override { ShowFAKTURA(); }
  void Fakt_Def() override { ShowFakt_Def(); }
  void frmVorlageListe() override { ShowVorlageListe(); }
  void FEHL_UNT() override { ShowFehlendeUnterlagen(); }
};

}  // namespace office
