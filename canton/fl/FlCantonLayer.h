#pragma once

#include "canton/common/BuildIdentity.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Liechtenstein build. Entry points it does not override keep the
// defaults of core::CantonLayer: takeover, parent update, field dialogs, schedule hooks and
// the barcode check.
namespace canton::fl {

class FlCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  void MakeGrids(const QString& pageCode = QString()) override;
  bool NoOriginalForm(const QString& pageCode) override;
  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // The form routine of the two-letter code (FlCalculation.cpp): the main return, the named
  // annex routines, a routine that computes nothing for the build's other forms, and the
  // federal calculation for any other code.
  void KalkForm(const QString& formCode) override;
  // The main return (FlMainReturn.h).
  void KalkHauptformular() override;
  // The data-capture form (FlFormDF.h) and the modified equity (FlFormHB.h).
  virtual void KalkFormDF();
  virtual void KalkFormHB();
  // The tax allocation (FlFormHD.h) and the two collective-investment forms (FlFormHH.h, FlFormHI.h).
  virtual void KalkFormHD();
  virtual void KalkFormHH();
  virtual void KalkFormHI();
  // The forms of the build without a calculation.
  void KalkOhneBerechnung();

  // The hand-over records of the annex forms (FlHandOver.h); other codes go to the federal writer.
  void KantonWriteUebergabe(const QString& formCode) override;

  // The barcode content: the e-tax XML of the return and its form records (FlEtaxXml.cpp).
  QString WriteBarcodeXml(bool write) override;
  void WriteXmlTabelle(const core::BarcodeMapNode& formEntry) override;
  bool ClaimsFormEntries() const override { return true; }

 private:
  // The IBAN the main return refused last, so that its message shows once per text.
  QString refusedIban_;
};

// One entry of the forms menu.
struct FlMenuRow {
  QString caption;
  QString key;
  std::int16_t kind = 0;
  bool mainForm = false;
};

// The entries of the forms menu between the standard menus' parts, the federal enclosures
// excluded, in menu order.
std::vector<FlMenuRow> flMenuRows();

// Writes the master data's PID into text value 0 and the name into text value 1 of page A of
// the open form.
void KalkKopfFelder();

// The number of a Liechtenstein municipality ("1" Vaduz … "11" Schellenberg) for its name,
// trimmed and compared in upper case; "" for any other name.
QString GemeindeNummerFL(const QString& name);

// The identity of the build FISKJFL15.
BuildIdentity liechtensteinIdentity();

}  // namespace canton::fl
