// The Basel-Stadt forms menu: the canton's forms grouped by the kind of taxpayer (companies,
// associations and foundations, tax-exempt bodies, or every return), then the federal and
// intercantonal forms and the extension request. A hidden entry still registers its pages.
#include "canton/bs/BsCantonLayer.h"

#include "core/Projekt.h"
#include "shell/MenuModel.h"

namespace canton::bs {
namespace {

// Extends the shared row builder with forms that repeat the same page A on four sheets, so a menu
// entry differs from its neighbours only in the sheet part of its key.
class Rows : public FormsMenuRows {
 public:
  // "<label><n>" for the four sheets of a series, keyed "<prefix><sheet> <code>A": the first
  // sheet's own prefix letter is `first` ("0" or "A"), the later ones count from 1.
  void sheets(const QString& label, const char* prefix, const char* first, const char* code, bool shown) {
    // The label counts from 1 and the key from 0, so they are one apart: "Blatt &" with GL and "0"
    // gives "Blatt &1" on "GL0 GLA" up to "Blatt &4" on "GL3 GLA".
    for (int i = 0; i < 4; ++i) {
      const QString sheet = i == 0 ? QLatin1String(first) : QString::number(i);
      page(label + QString::number(i + 1), QLatin1String(prefix) + sheet + QLatin1Char(' ') + QLatin1String(code) + QLatin1Char('A'),
           shown);
    }
  }
};

}  // namespace

// Lists the rows in display order. The taxpayer flags and the year are read from the open project
// at the time of the call, so the rows describe that moment and have to be built again after
// either changes.
std::vector<BsMenuRow> bsMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  const bool befreit = p.Steuerbefreit;
  // The questionnaires of exempt bodies are filed for the even tax years.
  const bool questionnaires = (p.Year() - 1) % 2 == 0;
  // The ampersand lands directly before the sheet number and makes that digit the menu's access
  // key.
  const QString blatt = QStringLiteral("Blatt &");

  Rows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&Steuererklärung"), QStringLiteral("GHS"), kapital);
  r.pages("GHS", "GH", 4, kapital, kapital);
  // A separator takes the flag of the group above it, so a hidden group does not leave a stray
  // line behind.
  r.separator(kapital);
  r.form(QStringLiteral("&Steuererklärung für Vereine, Stiftungen"), QStringLiteral("VJS"), verein);
  r.pages("VJS", "VJ", 4, verein, verein);
  r.separator(verein);
  // Unlike a hidden entry, these rows are not added at all in the other years, so their pages are
  // not registered from here either. With Year() 2015 the tax year is 2014 and the block runs;
  // with 2016 it is skipped.
  if (questionnaires) {
    r.form(QStringLiteral("&Fragebogen für steuerbefreite juristische Personen"), QStringLiteral("GGS"), befreit);
    r.pages("GGS", "GG", 4, befreit, befreit);
    r.separator(befreit);
    r.form(QStringLiteral("Fragebogen für &Personalvorsorgeeinrichtungen"), QStringLiteral("GPS"), befreit);
    r.pages("GPS", "GP", 4, befreit);
    r.separator(befreit);
  }
  r.form(QStringLiteral("&Wertschriftenverzeichnis"), QStringLiteral("WJ0"), kapital);
  r.pages("WJ0", "WJ", 2, kapital);
  r.separator(kapital);
  r.form(QStringLiteral("Sch&uldenverzeichnis"), QStringLiteral("SJA"), kapital);
  r.pages("SJ0", "SJ", 2, kapital);
  r.separator(kapital);
  r.form(QStringLiteral("&Angaben über Warenhandel, Fabrikation"), QStringLiteral("AWA AWA"), kapital);
  r.pages("AWA", "AW", 2, kapital);
  r.separator(kapital);
  r.form(QStringLiteral("&Grundstücke und Liegenschaften in BS"), QStringLiteral("GLA"), kapital);
  // The keys GL1 to GL3 made here are the ones the field links of the first GL sheet name as
  // targets; a change of the key pattern must be made in both places.
  r.sheets(blatt, "GL", "0", "GL", kapital);
  r.form(QStringLiteral("&Angaben über Grundstückgewinne"), QStringLiteral("GWA"), kapital);
  r.sheets(blatt, "GW", "0", "GW", kapital);
  // The label shows the tax year, one before the project's year: 2015 gives 2014.
  r.form(QStringLiteral("Grundstücksteuer (Minimalsteuer) ") + QString::number(p.Year() - 1), QStringLiteral("HJA"), true);
  r.pages("HJA", "HJ", 2, true);
  r.separator(kapital);
  r.item(QStringLiteral("&Wohngenossenschaften Bewertung von Grundstücken nach § 95a StV"), QStringLiteral("WGA WGA"), true);
  r.separator(true);
  r.form(QStringLiteral("Angaben über &Beteiligungen"), QStringLiteral("ABA"), kapital);
  // The first sheet is keyed "ABA ABA" and not "AB0 ABA", because the main return's links and its
  // calculation look for the group ABA. The later sheets are AB1 to AB3.
  r.sheets(blatt, "AB", "A", "AB", kapital);
  r.item(QStringLiteral("Angaben zur &Erfolgsrechnung"), QStringLiteral("AEA AEA"), kapital);
  r.form(QStringLiteral("Angaben über &Leistungen an nahestehende Personen"), QStringLiteral("ANA"), kapital);
  r.sheets(QStringLiteral("Blatt "), "AN", "A", "AN", kapital);
  r.separator(kapital);
  r.form(QStringLiteral("Angaben zur Liquidation"), QStringLiteral("LQA"), kapital);
  r.pages("LQA", "LQ", 2, kapital);
  r.separator(kapital);
  r.form(QStringLiteral("&Wertschriftenverzeichnis"), QStringLiteral("VV0"), verein);
  r.pages("VV0", "VV", 2, verein);
  r.form(QStringLiteral("Sch&uldenverzeichnis"), QStringLiteral("SSA"), verein);
  r.pages("SS0", "SS", 2, verein);
  r.separator(verein);
  r.item(QStringLiteral("Einlageblatt für wirtschaftl. aktive Institutionen"), QStringLiteral("VFA VFA"), verein);
  r.item(QStringLiteral("Angaben über Zuwendungen und Unterstützungen usw."), QStringLiteral("VAA VAA"), verein);
  r.item(QStringLiteral("Angaben zur Erfolgsrechnung"), QStringLiteral("AVA AVA"), verein);
  r.separator(verein);
  r.form(QStringLiteral("Grundstücke und Liegenschaften"), QStringLiteral("HVA"), verein);
  r.sheets(blatt, "HV", "0", "HV", verein);
  r.form(QStringLiteral("&Angaben über Grundstückgewinne"), QStringLiteral("HSA"), verein);
  r.sheets(blatt, "HS", "0", "HS", verein);
  r.separator(verein);
  r.item(QStringLiteral("Formular &12a"), QStringLiteral("BLA BLA"), true);

  // The federal rows are named by form code alone and carry no taxpayer flag from this list.
  r.federal("LA");
  r.separator(true);
  for (const char* code : {"DA2", "D3L", "RVA"}) r.federal(code);
  r.separator(true);
  for (const char* code : {"G2", "VSA", "VTA", "PGA", "M8A"}) r.federal(code);
  r.separator(true);
  r.federal("EP");
  r.separator(true);
  r.federal("ZIA");
  r.separator(true);
  r.form(QStringLiteral("Gesuch um E&rstreckung der Abgabefrist"), QStringLiteral("FRA"), true);
  r.pages("FRA", "FR", 2, true);
  r.separator(true);
  r.federal("HFO");
  return r.take();
}

// Only passes the freshly built rows on; which entries appear is decided in bsMenuRows.
void BsCantonLayer::MakeMenuFormulare() { makeFormsMenu(bsMenuRows()); }

}  // namespace canton::bs
