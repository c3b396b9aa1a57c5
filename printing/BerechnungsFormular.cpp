/*
 * Chooses the calculation window for a legal-entity kind and canton, and passes print requests on
 * to an installed hook. The choice is written into the caller's optional, where an empty value
 * means that there is nothing to print.
 */
#include "printing/BerechnungsFormular.h"

#include "core/FeldValues.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"

namespace printing {

void BerechnungsFormularFor(const QString& kanton, std::int16_t kind, std::optional<BerechnungsFenster>& window) {
  if (kanton == QLatin1String("GE")) return;
  using enum BerechnungsFenster;
  const auto is = [&kanton](std::initializer_list<const char*> cantons) {
    for (const char* c : cantons)
      if (kanton == QLatin1String(c)) return true;
    return false;
  };
  // Kind 2 is decided before any canton rule. Kind 4 shows the differences best:
  // frmBerechnungVerein in GR and JU, frmBerechnungKorp in LU and SG, no window in TG and the
  // remaining cantons.
  if (kind == 2) {
    window = frmBerechnungVerein;
  } else if (is({"GR"})) {
    if (kind == 4 || kind == 5) window = frmBerechnungVerein;
    else if (kind == 3) window.reset();
    else window = frmBerechnung;
  } else if (is({"JU"})) {
    if (kind == 4) window = frmBerechnungVerein;
    else if (kind == 3 || kind == 5) window.reset();
    else window = frmBerechnung;
  } else if (is({"TG"})) {
    if (kind == 3 || kind == 4) window.reset();
    else window = frmBerechnung;
  } else if (is({"LU", "SG"})) {
    if (kind == 4) window = frmBerechnungKorp;
    else if (kind == 3 || kind == 5) window.reset();
    else window = frmBerechnung;
  } else {
    if (kind >= 3 && kind <= 5) window.reset();
    else window = frmBerechnung;
  }
}

void BerechnungsFormular(std::optional<BerechnungsFenster>& window) {
  core::Projekt& p = core::gProjekt();
  const std::optional<core::Currency> steTypId = core::feldNumber(QStringLiteral("SteTypID"));
  // A missing SteTypID counts as 0; otherwise the currency scale is divided out to get the plain
  // number.
  const auto id = static_cast<std::int16_t>(steTypId ? steTypId->raw() / core::Currency::kScale : 0);
  BerechnungsFormularFor(p.Kanton(), core::SetJurPersTyp(id), window);
  // The result is dropped: the call leaves SetJurPersTyp last run with the project's own STETyp,
  // not with the id read above.
  core::SetJurPersTyp(p.STETyp);
}

}  // namespace printing

namespace printing {

namespace {

std::function<bool(BerechnungsFenster, bool)>& drucken() {
  static std::function<bool(BerechnungsFenster, bool)> installed;
  return installed;
}

}  // namespace

// An empty hook yields false, the same answer as a hook that reports failure.
bool BerechnungDrucken(BerechnungsFenster window, bool printing) { return drucken() && drucken()(window, printing); }

void setBerechnungDrucken(std::function<bool(BerechnungsFenster, bool)> hook) { drucken() = std::move(hook); }

}  // namespace printing
