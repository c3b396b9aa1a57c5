#pragma once

#include "office/EmpfangsBriefe.h"
#include "office/frmBlaetternFristen.h"
#include "office/frmFristenBehoerden.h"
#include "shell/CommandTargets.h"

namespace office {

// The office tools behind the commands of the menus.
class OfficeTargetsImpl final : public shell::OfficeTargets {
 public:
  void frmBlaetternFristen() override { ShowBlaetternFristen(); }
  void frmFristenBehoerden() override { ShowFristenBehoerden(); }
  void PrintEmpfangsBriefe(bool openReturn) override { office::PrintEmpfangsBriefe(openReturn); }
};

}  // namespace office
