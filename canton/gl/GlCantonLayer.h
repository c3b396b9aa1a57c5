#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Glarus build. Entry points it does not override keep the defaults of
// core::CantonLayer: the grid regions (the federal regions of the open page; no Glarus page is a table page), the
// schedule targets and transfer (the federal answers), the barcode content (none), the print
// hooks and the parent-form hooks.
namespace canton::gl {

class GlCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  bool NoOriginalForm(const QString& pageCode) override;

  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  // The three helper dialogs of the main return by their key; every other key goes to the
  // federal dialogs (GlFieldDialog.cpp).
  void ShowFieldDialog(const QString& dialogName) override;

  // Loads a form and runs its read step (GlReader.cpp).
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // A saved salary sheet BS brings BL page A up to date, a later participation sheet the first
  // one (GlParentUpdate.cpp).
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  // "Reg.-Nr.: " and the register number, then the one-line address.
  void AufstellungKopfzeile(core::ReportTexts& report) override;

  // The previous-year takeover of the forms ticked in the carry-over window (GlTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

  // The main return and the divisional accounts by their code, every other code to the federal
  // calculation; an error is shown and the page still redrawn (GlCalculation.cpp).
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override;
  void KalkForm(const QString& formCode) override;
  void KalkHauptformular() override;
  virtual void KalkFormSR();

  // A municipality in its merged form (GlMergedMunicipality.cpp).
  QString GetGmdName(const QString& gmdName) override;

 protected:
  // The helper dialogs of GHB.N049, GHB.N050 and GHC.N011 by their upper-cased key.
  virtual void ShowHelperDialog(const QString& dialogName);
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<FormsMenuRow> glMenuRows();

// The merged municipality's prefix followed by the name as given; "" for an empty name.
QString GemeindeFusioniert(const QString& gmdName);

// The identity of the build FISKJGL15.
BuildIdentity glarusIdentity();

}  // namespace canton::gl
