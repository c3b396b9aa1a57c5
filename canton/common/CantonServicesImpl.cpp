/*
 * Connects the core and client layers to the page window, menus and page globals through service
 * objects that installCantonServices registers. The window pointer is looked up on each call, so
 * the services follow whichever page is open.
 */
#include "canton/common/CantonServicesImpl.h"

#include "clients/ReturnHooks.h"
#include "clients/frmDeleteForm.h"
#include "forms/FormHelpers.h"
#include "forms/Formular.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"
#include "shell/StandardMenus.h"

namespace canton {

void CantonServicesImpl::MakeMenuStd(std::int16_t& group, std::int16_t stage) { shell::MakeMenuStd(group, stage); }

// Assigning a fresh Grids drops everything the previous page left; the four bounds are then set to
// 0 explicitly.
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
  // Without an open page there is nothing to redraw, so callers need not check first.
  if (window == nullptr) return;
  // The controls are refreshed before the form is drawn.
  window->Ctrl_Refresh(keepEditor);
  window->Draw_Form(QString(), onlyInputs);
}

void CantonServicesImpl::ShowFrmOverwrite() {
  clients::frmOverwrite window(forms::pageWindowState().gPageWindow);
  window.exec();
}

namespace {

// The overwrite confirmation's page window: the open one.
class OpenPageWindow final : public clients::PageWindow {
 public:
  // Does nothing while no page is open.
  void LinkedFieldsAdaptVD(bool isGH, std::int16_t selVD, std::int16_t bit, std::int16_t pageIndex, bool flag) override {
    if (forms::Formular* window = forms::pageWindowState().gPageWindow) window->LinkedFieldsAdaptVD(isGH, selVD, bit, pageIndex, flag);
  }
  void LinkedFieldsColorChange() override {
    if (forms::Formular* window = forms::pageWindowState().gPageWindow) window->LinkedFieldsColorChange();
  }
};

}  // namespace

// Must run before code such as calculateShowingErrors asks for the canton services, since its page
// refresh goes through the object set here.
void installCantonServices() {
  core::setCantonServices(std::make_unique<CantonServicesImpl>());
  clients::returnHooks().pageWindow = std::make_shared<OpenPageWindow>();
}

}  // namespace canton
