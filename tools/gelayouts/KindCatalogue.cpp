/*
 * Rebuilds the shared form catalogue for one return kind; the returned reference is to that
 * global, not a copy for the caller to keep.
 */
#include "KindCatalogue.h"

#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "schedules/AssistentLesen.h"
#include "shell/MenuModel.h"

namespace gelayouts {

const core::TaxForms& catalogueOfKind(const ReturnKind& kind) {
  core::Projekt& p = core::gProjekt();
  p.menus().Clear();
  core::resetTaxForms();
  shell::resetMenuState();
  // The flags must be set before the layer builds its forms under them.
  applyKind(kind, p);
  core::cantonLayer().MakeMenuFormulare();
  schedules::AssistentLesen();
  return core::gTaxForms();
}

}  // namespace gelayouts
