#pragma once

#include "canton/common/BuildIdentity.h"
#include "core/CantonLayer.h"

// The canton layer of the Geneva build.
namespace canton::ge {

class GeCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  void MakeGrids(const QString& pageCode = QString()) override;
  bool NoOriginalForm(const QString& pageCode) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  void DrawFormExtras() override;
  void FormatKantonListe(core::DropDownRows& list, double fieldWidth) override;
  QString KantonCodeNummer(const QString& canton) override;
  std::optional<QString> SteuerberechnungFormKey(std::int16_t kind) override;

  // The field layout of a Geneva schedule key; other keys through the default.
  QString AufstellungFeldZiel(const QString& key) override;
  // No Geneva figure sheet moves cells by a layout: "" for every key.
  QString AufstellungKalkCode(const QString& key) override;
};

// The identity of the build FISKJGE15.
BuildIdentity genevaIdentity();

}  // namespace canton::ge
