/*
 * Chooses the tax computation window from the canton code and the kind of return, then opens it
 * over the main window. The choice is a pure lookup. Showing the window adds the tests that depend
 * on the build, so a window that was chosen can still end in the message when its computation or
 * corporation window is not installed.
 */
#include "canton/common/SteuerberechnungFenster.h"

#include "canton/common/FirmenBerechnung.h"
#include "canton/common/KorporationsFenster.h"
#include "canton/common/frmBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "shell/Menu_Mdi.h"

#include <initializer_list>

namespace canton {
namespace {

constexpr int kInformation = 64;

// The comparison is exact: a code in lower case or with blanks around it matches no list and so
// gets no window.
bool einer(const QString& kanton, std::initializer_list<const char*> codes) {
  for (const char* code : codes)
    if (kanton == QLatin1String(code)) return true;
  return false;
}

}  // namespace

std::optional<printing::BerechnungsFenster> SteuerberechnungFensterFuer(const QString& kanton, std::int16_t kind) {
  using Fenster = printing::BerechnungsFenster;
  auto unter = [kind](std::initializer_list<std::int16_t> kinds) {
    for (const std::int16_t k : kinds)
      if (k == kind) return true;
    return false;
  };
  // The first list is tested before the second, and a kind in neither, even an unknown one, gets
  // the company window. With {2, 4, 5} and {3}, kind 5 gives frmBerechnungVerein, kind 3 nothing
  // and kind 1 frmBerechnung.
  auto fenster = [&](std::initializer_list<std::int16_t> verein, std::initializer_list<std::int16_t> keines)
      -> std::optional<Fenster> {
    if (unter(verein)) return Fenster::frmBerechnungVerein;
    if (unter(keines)) return std::nullopt;
    return Fenster::frmBerechnung;
  };
  if (einer(kanton, {"GR", "FR", "GL", "AR", "VS", "NE", "AI"})) return fenster({2, 4, 5}, {3});
  if (kanton == QLatin1String("JU")) return fenster({2, 4}, {3, 5});
  if (einer(kanton, {"SO", "VD", "FL", "BS", "ZH", "SH", "BL", "BE", "ZG", "OW", "UR", "SZ"}))
    return fenster({2}, {3, 4, 5});
  if (einer(kanton, {"LU", "SG"})) {
    // Kind 4 has to be caught before the lists: it stands in neither, so fenster would answer with
    // the company window.
    if (kind == 4) return Fenster::frmBerechnungKorp;
    return fenster({2}, {3, 5});
  }
  if (einer(kanton, {"TI", "TG"})) return fenster({2}, {3, 4});
  // Kind 4 is in neither list, so it opens the company window here, as kind 5 does for TI and TG.
  if (kanton == QLatin1String("NW")) return fenster({2}, {3, 5});
  // Geneva answers with form pages.
  return std::nullopt;
}

bool SteuerberechnungFensterZeigen(std::int16_t kind) {
  const std::optional<printing::BerechnungsFenster> fenster = SteuerberechnungFensterFuer(core::gProjekt().Kanton(), kind);
  // A kind of return without a computation window says so rather than doing nothing.
  auto keine = [] {
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Keine Steuerberechnung")), kInformation,
                                  core::gProjekt().Caption);
    return false;
  };
  if (!fenster) return keine();
  QWidget* main = shell::loadedMenuMdi();
  if (*fenster == printing::BerechnungsFenster::frmBerechnungVerein) {
    canton::frmBerechnungVerein w(main);
    w.Form_Load();
    w.exec();
    return true;
  }
  if (*fenster == printing::BerechnungsFenster::frmBerechnungKorp) {
    const KorporationsFenster* korporation = korporationsFenster();
    if (!korporation) return keine();
    korporation->Zeigen(main);
    return true;
  }
  // Tested only after the other two windows have been dealt with, as they do not depend on the
  // company computation.
  if (!firmenBerechnung()) return keine();
  canton::frmBerechnung w(main);
  w.Form_Load();
  w.exec();
  return true;
}

}  // namespace canton
