/*
 * Supplies defaults for the canton layer's entry points and holds the one installed layer that
 * cantonLayer() hands out. Calculation goes from KantonKalk through the virtual KalkForm to
 * federalForms(), so a canton that overrides only KalkForm keeps the error display and the page
 * refresh. Other defaults pass the form or page code on to federalForms(), call cantonServices()
 * for menus, table regions and the open page, or return a neutral value. The open page is shared
 * state read through gTaxForm(), so MakeGrids works on that page whatever its argument.
 */
#include "core/CantonLayer.h"

#include "core/Blanks.h"
#include "core/CantonServices.h"
#include "core/DelimitedFields.h"
#include "core/Drucker.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/NumericValue.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

// Built on first use with the defaults, so a layer exists before the start routine installs one.
// The pointer must never stay empty, because cantonLayer() dereferences it unchecked.
std::unique_ptr<CantonLayer>& installed() {
  static auto layer = std::make_unique<CantonLayer>();
  return layer;
}

// Sets gParentFormBusy for its lifetime, also when the hook throws.
class ParentFormBusy {
 public:
  ParentFormBusy() { valueStore().gParentFormBusy = true; }
  // The flag is set to false, not back to its former value, so guards must not be nested: the
  // inner one would end the busy state of the outer one.
  ~ParentFormBusy() { valueStore().gParentFormBusy = false; }
  ParentFormBusy(const ParentFormBusy&) = delete;
  ParentFormBusy& operator=(const ParentFormBusy&) = delete;
};

}  // namespace

void CantonLayer::KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) {
  const QString code = formCode.isEmpty() ? gTaxForm().Name : formCode;
  // This path has no try block and no refresh: an error goes straight to the caller and the open
  // page is not redrawn.
  if (noRedraw) {
    KalkForm(code);
    return;
  }
  try {
    KalkForm(code);
  } catch (const Error& error) {
    // The error ends here, so the refresh below still runs and the page shows the values as the
    // routine left them.
    platform::dialogs().systemBox(error.description(), QString());
  }
  // RefreshOpenPage takes its flags in the opposite order to KantonKalk: first whether to keep the
  // editor's text, then whether to draw only the input fields.
  if (gTaxForm().FormStyle < 2) cantonServices().RefreshOpenPage(refresh, drawOnlyFields);
}

void CantonLayer::KalkForm(const QString& formCode) { federalForms().CalcFederalForm(formCode); }

void CantonLayer::KantonWriteUebergabe(const QString& formCode) { federalForms().WriteFederalForm(formCode); }

void CantonLayer::ParentFormLoad(const QString&) { const ParentFormBusy busy; }

void CantonLayer::ParentFormUpdate(const QString&, const QString&) {}
void CantonLayer::ParentFormLinked(std::int32_t) {}

void CantonLayer::SeriesMenuCaptions(bool) {}

void CantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

std::int16_t CantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  // Passed by reference to the federal routine, which reports through it; 0 is returned if it sets
  // nothing.
  std::int16_t status = 0;
  federalForms().ErsteLetzte(pageCode, status);
  return status;
}

void CantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  LesenDB(formKey, pages);
  // Characters 4 and 5 of the key are the form code: "GHS GH" gives "GH". A key of four characters
  // or fewer gives an empty code.
  federalForms().ReadFederalForm(formKey.mid(4, 2));
}

void CantonLayer::LesenHauptformular() {}

void CantonLayer::MakeGrids(const QString&) {
  // The new table region has to be current before the federal regions are set. The page code is
  // then built from the open form, for example "GH" and "A" to "GHA".
  cantonServices().NewGrids();
  const TaxForm& open = gTaxForm();
  federalForms().SetFederalGridRegions(open.Name + open.page);
}

void CantonLayer::KalkHauptformular() {}
std::optional<std::array<std::int16_t, 3>> CantonLayer::AnzahlFelder(const QString&) { return std::nullopt; }
bool CantonLayer::NoOriginalForm(const QString&) { return false; }

void CantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  // Cleared first, since otherwise a field without an attribute of its own would keep that of the
  // field read before it.
  cantonServices().ClearFieldAttributes();
  federalForms().FederalFieldAttribute(pageCode, kind, index);
}

void CantonLayer::ShowFieldDialog(const QString& dialogName) { federalForms().OpenDialogSchedule(dialogName.toUpper()); }

void CantonLayer::DrawFormExtras() {
  Drucker* job = gDrucker();
  // Without a print job there are no address lists to clear.
  if (!job) return;
  job->OhneAdrVAs.clear();
  job->OhneAdrVNs.clear();
}

void CantonLayer::ClearAllKanton() {}

void CantonLayer::MakeMenuFormulare() {
  // Both stages get the same variable by reference, so stage 2 starts from the group number that
  // stage 1 left.
  std::int16_t group = 0;
  cantonServices().MakeMenuStd(group, 1);
  cantonServices().MakeMenuStd(group, 2);
}

void CantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  federalForms().DefineFederalPages(menuKey, caption, 0, 0);
}

std::optional<QString> CantonLayer::SteuerberechnungFormKey(std::int16_t) { return std::nullopt; }
double CantonLayer::SteuersatzVereinFR(Currency) { return 0; }
double CantonLayer::SteuersatzVereinNE(Currency) { return 0; }

QString CantonLayer::AufstellungFeldZiel(const QString& key) { return federalForms().FederalScheduleData(key); }
QString CantonLayer::AufstellungKalkCode(const QString&) { return {}; }
void CantonLayer::AufstellungUebertrag(const QString& key, ScheduleGridAccess* grid) {
  federalForms().FormatFederalGridAmounts(key, grid);
}
void CantonLayer::AufstellungSeitenZustand(const QString&, const QString&, std::int32_t) {}
int CantonLayer::AufstellungDatenZahl(const QString&, const QString& data) {
  // Clamped before the cast, because converting a double outside the range of int is undefined
  // behaviour. The cast drops the fraction: 3.7 gives 3, and 5e9 gives 1000000000.
  return static_cast<int>(std::clamp(numericValue(POD166(data, 1)), -1e9, 1e9));
}
int CantonLayer::AufstellungTypZahl(const QString&, const QString& typ) {
  return static_cast<int>(std::clamp(numericValue(POD166(typ, 3)), -1e9, 1e9));
}
QString CantonLayer::AufstellungKalkText(const QString&, const QString& kalk) { return kalk; }
std::int16_t CantonLayer::DA2ZeilenAnzahl(bool) { return 0; }
void CantonLayer::AufstellungenAnlegen() {}
void CantonLayer::ZifferGridFormat(const QString&) {}
void CantonLayer::LiegenschaftKopieren(const QString&, const QString&) {}
void CantonLayer::LiegenschaftLoeschen(const QString&) {}
void CantonLayer::AufstellungKopfzeile(ReportTexts&) {}
void CantonLayer::AufstellungFusszeile(ReportTexts&) {}
void CantonLayer::BerichtKopfzeile(const QString&, ReportControl&) {}
void CantonLayer::DruckLaufStart(bool) {}

QString CantonLayer::WriteBarcodeXml(bool) { return {}; }
void CantonLayer::WriteXmlTabelle(const BarcodeMapNode&) {}
// A layer that returns true here must also override WriteXmlTabelle, whose default writes nothing
// for the entries it is handed.
bool CantonLayer::ClaimsFormEntries() const { return false; }
bool CantonLayer::HauptformularFilter(const _xmlNode*) { return false; }
QString CantonLayer::CheckBarcodeData() { return {}; }
QString CantonLayer::HeadlineText() { return {}; }

QString CantonLayer::BarcodeFormNummer(const QString&, std::int16_t, const QString&) { return {}; }

QString CantonLayer::BarcodeAztecData(std::int16_t) { return {}; }

QString CantonLayer::GetGmdName(const QString& gmdName) { return trimBlanks(gmdName); }

bool CantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) {
  cantonServices().CarryOverSelectedForms(oldReturnId, newReturnId, income);
  return true;
}

void CantonLayer::FormatKantonListe(DropDownRows&, double) {}

void CantonLayer::FillTeilListe(DropDownRows& list, bool) {
  list.clear();
  list.addRow(QStringLiteral(" "));
}

QString CantonLayer::KantonCodeNummer(const QString&) { return {}; }

QString KantonNummerFederal(const QString& canton) {
  struct Entry {
    const char* code;
    const char* name;
  };
  // The federal order of the cantons, numbered from 9001.
  static constexpr std::array<Entry, 26> kCantons{{
      {"ZH", "Zurich"},    {"BE", "Berne"},       {"LU", "Lucerne"},      {"UR", "Uri"},       {"SZ", "Schwytz"},
      {"OW", "Obwald"},    {"NW", "Nidwald"},     {"GL", "Glaris"},       {"ZG", "Zoug"},      {"FR", "Fribourg"},
      {"SO", "Soleure"},   {"BS", "Bâle-Ville"},  {"BL", "Bâle-Campagne"}, {"SH", "Schaffhouse"},
      {"AR", "Appenzell Rhodes-Extérieures"},     {"AI", "Appenzell Rhodes-Intérieures"},
      {"SG", "Saint-Gall"}, {"GR", "Grisons"},    {"AG", "Argovie"},      {"TG", "Thurgovie"}, {"TI", "Tessin"},
      {"VD", "Vaud"},      {"VS", "Valais"},      {"NE", "Neuchâtel"},    {"GE", "Genève"},    {"JU", "Jura"},
  }};
  // The number comes from the place in the table: "ZH" at index 0 gives "9001", "FR" at index 9
  // gives "9010", "JU" at index 25 gives "9026". Moving or inserting an entry would renumber the
  // cantons after it.
  for (std::size_t i = 0; i < kCantons.size(); ++i) {
    // The names hold accented letters in UTF-8 and need fromUtf8; read as Latin-1, "Genève" would
    // not match. Case and blanks count, so "vd" finds nothing.
    if (canton == QLatin1String(kCantons[i].code) || canton == QString::fromUtf8(kCantons[i].name))
      return QString::number(9001 + static_cast<int>(i));
  }
  return {};
}

std::int16_t CantonLayer::FeldMaxLaenge(const QString&, const QString&, std::int16_t) { return 0; }

bool CantonLayer::IsDateField(const QString&, const QString&, std::int16_t) { return false; }

QString heldGmdName() {
  const Felder& set = gGemeindeFelder();
  const QString key = QStringLiteral("GmdName");
  // Item is asked only for a key that the set holds.
  if (!set.Contains(key)) return {};
  const QString* text = set.Item(key).Wert.as<QString>();
  // The pointer is null when the value is not held as a QString; that case gives an empty text as
  // well.
  return text ? *text : QString();
}

CantonLayer& cantonLayer() { return *installed(); }

std::unique_ptr<CantonLayer> setCantonLayer(std::unique_ptr<CantonLayer> layer) {
  // Moved out before the new layer is assigned, because the assignment would otherwise destroy it.
  // The caller then owns it, and references taken from cantonLayer() last only as long as that
  // object does.
  auto previous = std::move(installed());
  installed() = layer ? std::move(layer) : std::make_unique<CantonLayer>();
  return previous;
}

}  // namespace core
