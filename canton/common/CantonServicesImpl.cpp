#include "canton/common/CantonServicesImpl.h"

#include "clients/frmDeleteForm.h"
#include "forms/FormHelpers.h"
#include "forms/Formular.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"
#include "shell/StandardMenus.h"

namespace canton {

void CantonServicesImpl::MakeMenuStd(std::int16_t& group, std::int16_t stage) { shell::MakeMenuStd(group, stage); }

void NewGrids() {
  forms::Grids& grids = forms::pageGrids();
  grids = forms::Grids{};
  grids.VAsFirst = 0;
  grids.VAsLast = 0;
  grids.VNsFirst = 0;
  grids.VNsLast = 0;
}

void CantonServicesImpl::NewGrids() { canton::NewGrids(); }

void CantonServicesImpl::ClearFieldAttributes() {
  forms::pageGlobals().gFieldAttribute.clear();
  forms::pageGlobals().gScheduleLink.clear();
}

void CantonServicesImpl::RefreshOpenPage(bool keepEditor, bool onlyInputs) {
  forms::Formular* window = forms::pageWindowState().gPageWindow;
  if (window == nullptr) return;
  window->Ctrl_Refresh(keepEditor);
  window->Draw_Form(QString(), onlyInputs);
}

void CantonServicesImpl::ShowFrmOverwrite() {
  clients::frmOverwrite window(forms::pageWindowState().gPageWindow);
  window.exec();
}

void installCantonServices() { core::setCantonServices(std::make_unique<CantonServicesImpl>()); }

}  // namespace canton
