/*
 * Builds the forms menu of the open return as one fixed sequence of entries, in the order in which
 * they are registered. The company and association sections are both registered whatever the
 * return is, and flags from the project only decide which entries are visible. The later
 * computation pages work differently: there the kind of return selects the key itself, so just one
 * variant is registered. Small helpers turn a form group and a sheet count into captions and page
 * keys.
 */
#include "canton/ge/GeCantonLayer.h"

#include "core/CantonServices.h"
#include "core/FederalForms.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "forms/FormHelpers.h"
#include "shell/MenuModel.h"

#include <QStringList>

#include <vector>

namespace canton::ge {
namespace {

constexpr std::int16_t kForms = shell::kGroupForms;

// One menu entry of the forms menu; a hidden entry still registers its pages, as invisible.
void entry(const QString& caption, const QString& key, std::int16_t kind, bool shown, bool mainForm = false) {
  // Visibility is passed as 0 for shown and -1 for hidden, not as 1 and 0. The last argument marks
  // the main form.
  shell::MakeMenu(caption, key, kind, kForms, 0, shown ? std::int16_t{0} : std::int16_t{-1}, mainForm ? 1 : 0);
}

// A separator takes the same kind of flag as the entries around it, so that a hidden section does
// not leave its lines behind in the menu.
void separator(bool shown) { entry(QStringLiteral("-"), QStringLiteral("Trenner"), shell::kCommand, shown); }

// The group starts from kForms in a fresh local on each call, so nothing carries over from one
// federal form to the next. There is no visibility flag here: the forms are requested for every
// kind of return.
void federalForm(const char* code) {
  std::int16_t group = kForms;
  core::federalForms().BuildFederalFormsMenu(QLatin1String(code), group, 0, 0);
}

// "Page &1" to "Page &n" of the form group and code ("GHS GH").
void pages(const QString& formKey, int count, bool shown, bool firstIsMainForm = false) {
  // The page letter counts up from A while the caption counts from 1: "GHS GH" with 4 pages gives
  // "GHS GHA" as Page 1 to "GHS GHD" as Page 4. The main form mark can only fall on page A.
  for (int page = 0; page < count; ++page)
    entry(QStringLiteral("Page &%1").arg(page + 1), formKey + QChar(u'A' + page), shell::kSubCommand, shown,
          firstIsMainForm && page == 0);
}

// "Feuille &1" to "Feuille &n" of a series whose keys the function gives.
template <typename Key>
void sheets(int count, bool shown, Key key, const QString& later = QStringLiteral("Feuille &")) {
  // The key function receives the sheet counted from 0, the caption shows it counted from 1.
  for (int sheet = 0; sheet < count; ++sheet)
    entry((sheet == 0 ? QStringLiteral("Feuille &") : later) + QString::number(sheet + 1), key(sheet), shell::kSubCommand,
          shown);
}

// A series whose first sheet has the group with "L" ("EAL EAA"), the others a digit ("EA1 EAA").
void lettered(const QString& prefix, const QString& form, int count, bool shown) {
  // With "EA", "EA" and 4 the keys are "EAL EAA", "EA1 EAA", "EA2 EAA" and "EA3 EAA", so the digit
  // is one less than the number in the caption.
  sheets(count, shown, [&](int sheet) {
    return prefix + (sheet == 0 ? QStringLiteral("L") : QString::number(sheet)) + QLatin1Char(' ') + form + QLatin1Char('A');
  });
}

// A series of groups with two digits ("H00 HHA" to "H04 HHA").
void numbered(const QString& prefix, const QString& form, int count, bool shown) {
  // The number is padded to two digits and starts at 00, so caption 1 belongs to sheet 00.
  sheets(count, shown, [&](int sheet) {
    return prefix + QStringLiteral("%1").arg(sheet, 2, 10, QLatin1Char('0')) + QLatin1Char(' ') + form + QLatin1Char('A');
  });
}

}  // namespace

// The flags are read independently of each other. A tax-exempt body that is neither company nor
// association sees the VES return, the VPL sheet and the EVA entry, but not the VH, VA and VB
// series, which need Verein.
void GeCantonLayer::MakeMenuFormulare() {
  const core::Projekt& p = core::gProjekt();
  const bool k = p.Kapital;
  const bool v = p.Verein;
  const bool vOrS = p.Verein || p.Steuerbefreit;
  std::int16_t group = 0;
  core::cantonServices().MakeMenuStd(group, 1);

  entry(QStringLiteral("&Formulaires"), QStringLiteral("Forms"), shell::kTopMenu, true);
  // The entry calls name no parent menu, so a submenu heading is registered directly before its
  // pages; keep the two together when moving entries.
  entry(QStringLiteral("Déclaration d'impôt"), QStringLiteral("GHS"), shell::kSubMenu, k);
  pages(QStringLiteral("GHS GH"), 4, k, true);
  separator(k);
  entry(QStringLiteral("&A État des titres et autres placements de capitaux"), QStringLiteral("WJV WJA"), shell::kCommand, k);
  separator(k);
  entry(QStringLiteral("&B Dettes et provisions"), QStringLiteral("SJV SJA"), shell::kCommand, k);
  separator(k);
  entry(QStringLiteral("&C Prestations versées aux membres de l'administration"), QStringLiteral("BLL BLA"), shell::kCommand, k);
  separator(k);
  entry(QStringLiteral("&D Stock de marchandises et débiteurs "), QStringLiteral("SML SMA"), shell::kCommand, k);
  separator(k);
  entry(QStringLiteral("&E Amortissements des immobilisations"), QStringLiteral("AAL AAA"), shell::kCommand, k);
  separator(k);
  entry(QStringLiteral("&F Immeubles"), QStringLiteral("HHL"), shell::kSubMenu, k);
  numbered(QStringLiteral("H"), QStringLiteral("HH"), 5, k);
  separator(k);
  entry(QStringLiteral("&G Capital propre dissimulé"), QStringLiteral("HJA HJA"), shell::kSubMenu, k);
  pages(QStringLiteral("HJA HJ"), 4, k);
  separator(k);
  entry(QStringLiteral("&H Coût d'investissement des participations"), QStringLiteral("B2L"), shell::kSubMenu, k);
  numbered(QStringLiteral("B"), QStringLiteral("B2"), 6, k);
  separator(k);
  entry(QStringLiteral("&I Reductions pour participations"), QStringLiteral("B3L"), shell::kSubMenu, k);
  // The keys are those lettered would build, "B3L B3A" and "B31 B3A" to "B39 B3A"; sheets is
  // called directly because the captions after the first have two blanks. Ten sheets use up the
  // single digit, and an eleventh would make the key one character longer.
  sheets(
      10, k,
      [](int sheet) {
        return sheet == 0 ? QStringLiteral("B3L B3A") : QStringLiteral("B3%1 B3A").arg(sheet);
      },
      QStringLiteral("Feuille  &"));
  separator(k);
  entry(QStringLiteral("&J Répartition intercantonale"), QStringLiteral("EAA"), shell::kSubMenu, k);
  // Four sheets match UebergabeFormEA, where the list sheet L adds up the further sheets 1 to 3. A
  // change of the count has to be made there too.
  lettered(QStringLiteral("EA"), QStringLiteral("EA"), 4, k);
  separator(k);
  entry(QStringLiteral("&K Répartition intercommunale"), QStringLiteral("EBA"), shell::kSubMenu, k);
  lettered(QStringLiteral("EB"), QStringLiteral("EB"), 4, k);
  separator(k);
  entry(QStringLiteral("&L Engagements hors bilan"), QStringLiteral("QEA QEA"), shell::kCommand, k);
  separator(k);
  entry(QStringLiteral("&M Répartition du résultat fiscal d'après les sources de produits et charges "), QStringLiteral("TRA"),
        shell::kSubMenu, k);
  pages(QStringLiteral("TRL TR"), 3, k);
  separator(k);
  // The submission entry names the project's year, the cantonal tax menu further down the year
  // before: 2023 here goes with 2022 there.
  entry(QStringLiteral("En&voi déclaration ") + QString::number(p.Year()), QStringLiteral("EDA EDA"), shell::kCommand, k);
  separator(k);

  entry(QStringLiteral("&Déclaration d'impôt"), QStringLiteral("VES"), shell::kSubMenu, vOrS);
  pages(QStringLiteral("VES VE"), 4, vOrS, true);
  separator(v);
  entry(QStringLiteral("&C Prestations versées aux membres de l'administration"), QStringLiteral("VPL VPA"), shell::kCommand,
        vOrS);
  separator(vOrS);
  entry(QStringLiteral("&F Immeubles"), QStringLiteral("VHL"), shell::kSubMenu, v);
  numbered(QStringLiteral("V"), QStringLiteral("VH"), 5, v);
  separator(v);
  entry(QStringLiteral("&J Répartition intercantonale"), QStringLiteral("VAA"), shell::kSubMenu, v);
  lettered(QStringLiteral("VA"), QStringLiteral("VA"), 4, v);
  separator(v);
  entry(QStringLiteral("&K Répartition intercommunale"), QStringLiteral("VBA"), shell::kSubMenu, v);
  lettered(QStringLiteral("VB"), QStringLiteral("VB"), 4, v);
  separator(v);
  entry(QStringLiteral("En&voi déclaration ") + QString::number(p.Year()), QStringLiteral("EVA EVA"), shell::kCommand, vOrS);
  separator(v);

  entry(QStringLiteral("Changement d'adresse"), QStringLiteral("CAA CAA"), shell::kCommand, true);
  separator(true);
  entry(QStringLiteral("Ta&xe professionnnelle communale"), QStringLiteral("TT"), shell::kSubMenu, true);
  pages(QStringLiteral("TTL TT"), 2, true);
  separator(true);
  for (const char* code : {"RVA", "VL", "DA2", "D3L"}) federalForm(code);
  separator(true);
  for (const char* code : {"G2", "VSA", "VTA", "PGA", "M8A"}) federalForm(code);
  separator(true);
  federalForm("EP");
  separator(true);
  federalForm("ZIA");
  separator(true);

  // The computation pages: the company forms for a capital company, else the association's.
  entry(QStringLiteral("&Impôts cantonaux et communaux ") + QString::number(p.Year() - 1), QStringLiteral("IBS"),
        shell::kSubMenu, true);
  // Both variants have the pages A to D with the same captions; only the form code in the key
  // differs. Each page has a caption of its own, so the pages helper does not fit.
  const QString ib = k ? QStringLiteral("IBS IB") : QStringLiteral("IBS IV");
  entry(QStringLiteral("&Simulation de bordereau pour l'impôt cantonal et communal"), ib + QLatin1Char('A'), shell::kSubCommand,
        true);
  entry(QStringLiteral("&Repartition intercommunale des impôts"), ib + QLatin1Char('B'), shell::kSubCommand, true);
  entry(QStringLiteral("&Calcul de la réduction de la charge fiscal"), ib + QLatin1Char('C'), shell::kSubCommand, true);
  entry(QStringLiteral("&Calcul de la réduction de la charge fiscal - répartition intercommunale"), ib + QLatin1Char('D'),
        shell::kSubCommand, true);
  // Only the second half of the key depends on the kind of return: sheet 1 is "IR1 IRA" for a
  // company and "IR1 VVA" otherwise.
  for (int sheet = 1; sheet <= 3; ++sheet)
    entry(QStringLiteral("&Repartition intercommunale feuille supplémentaire %1").arg(sheet),
          QStringLiteral("IR%1 ").arg(sheet) + (k ? QStringLiteral("IRA") : QStringLiteral("VVA")), shell::kSubCommand, true);
  // This is the page KalkIFOn fills, and its check of the amounts makes the same choice between IF
  // and VI by Kapital.
  entry(QStringLiteral("Impôt fédéral direct "), k ? QStringLiteral("IFS IFA") : QStringLiteral("IFS VIA"), shell::kCommand, true);
  separator(true);
  const QString datasheet = core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung"), 2);
  entry(datasheet, k ? QStringLiteral("BCA BCA") : QStringLiteral("BCA BVA"), shell::kCommand, true);
  // Hidden for every return, but still registered under the same caption as the visible data
  // sheet.
  entry(datasheet, k ? QStringLiteral("B1A B1A") : QStringLiteral("V1A V1A"), shell::kCommand, false);
  separator(true);
  federalForm("HFO");

  core::cantonServices().MakeMenuStd(group, 2);
}

}  // namespace canton::ge
