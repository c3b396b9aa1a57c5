/*
 * Builds the rows of the forms menu for the open project. grMenuRows reads the project's
 * company-type flags once, derives the conditions from them and adds the rows in menu order, each
 * with the condition under which it is shown. The keys given here are what MakeTaxForms in
 * GrCatalogue.cpp takes apart, so groups and sheet counts must agree with its table.
 * MakeMenuFormulare hands the finished rows on, and a change of company type shows only after it
 * has run again.
 */
#include "canton/gr/GrCantonLayer.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/MenuModel.h"

namespace canton::gr {
namespace {

// GR labels the pages of its forms in the language of the build ("Seite &", "Page &").
class Rows : public FormsMenuRows {
 public:
  // firstIsMainForm is set only for the main returns, and there with the same condition as shown,
  // so it is true only for a return that applies to the project.
  void pages(const QString& label, const QString& formKey, int count, bool shown, bool firstIsMainForm = false) {
    labelledPages(label, formKey, count, shown, firstIsMainForm);
  }
};

// "H" and 7 give "H07", the form in which the catalogue keeps its two-digit series.
QString twoDigits(const QString& prefix, int sheet) {
  return prefix + QStringLiteral("%1").arg(sheet, 2, 10, QLatin1Char('0'));
}

// BS0 … BS9, then BSA … BSE.
QString bsGroup(int sheet) {
  // Counted from 0, so sheet 10 is "BSA", the eleventh, and sheet 14 is "BSE", the last.
  return QStringLiteral("BS") + (sheet < 10 ? QChar(u'0' + sheet) : QChar(u'A' + sheet - 10));
}

}  // namespace

std::vector<GrMenuRow> grMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  // A Korporation counts as a Verein here, so it gets form 11c as well as its own form 22 further
  // down.
  const bool verein = p.Verein || p.Korporation;
  const bool kollektiv = p.Kollektiv;
  const bool inCanton = !(p.Ausser || p.Ausser2);
  // Narrower than its name: companies outside the canton are left out too, so it equals inCanton
  // without Kollektiv.
  const bool notPartnership = !(p.Kollektiv || p.Ausser || p.Ausser2);
  // A fixed German label, while seiteText and blattText follow the language texts.
  const QString seite = QStringLiteral("Seite &");
  const QString seiteText = core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral(" &");
  const QString blattText = core::GetSprachText(QStringLiteral("Blatt")) + QStringLiteral(" &");

  Rows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("Formular &11a Kapitalgesellschaften und Genossenschaften"), QStringLiteral("GHS"), kapital);
  r.pages(seite, QStringLiteral("GHS GH"), 4, kapital, kapital);
  r.separator(kapital);
  r.form(QStringLiteral("Formular 11&b Kapitalgesellschaften mit Sitz ausserhalb GR"), QStringLiteral("G3S"), p.Ausser2);
  r.pages(seite, QStringLiteral("G3S G3"), 2, p.Ausser2, p.Ausser2);
  r.separator(p.Ausser2);
  r.form(QStringLiteral("Formular 11&c Vereine, Stiftungen und übrige jur. Personen"), QStringLiteral("VEA"), verein);
  r.pages(seite, QStringLiteral("VEA VE"), 4, verein, verein);
  r.separator(verein);
  r.form(QStringLiteral("Formular 11&d Vereine mit Sitz ausserhalb GR"), QStringLiteral("GJS"), p.Ausser);
  r.pages(seite, QStringLiteral("GJS GJ"), 2, p.Ausser, p.Ausser);
  r.separator(p.Ausser);
  r.form(QStringLiteral("Formular 11&e Personengesellschaften"), QStringLiteral("KJA"), kollektiv);
  r.pages(seiteText, QStringLiteral("KJA KJ"), 4, kollektiv, kollektiv);
  // A row of its own, because the catalogue keeps this page under the group K5A and not under KJA.
  r.page(seiteText + QLatin1Char('5'), QStringLiteral("K5A K5A"), kollektiv);
  r.separator(kollektiv);
  r.form(core::GetSprachText(QStringLiteral("mnuMeldungKK")), QStringLiteral("MAA"), kollektiv);
  // The lambda supplies the group of each sheet, here MA0 to MA9. The count must match the
  // catalogue's series: a group beyond it has no row there and would be passed to the federal
  // forms.
  r.sheets(blattText, QStringLiteral("MAA"), 10, kollektiv, [](int i) { return QStringLiteral("MA") + QString::number(i); });
  r.separator(kollektiv);
  r.form(QStringLiteral("Formular 12 &Leistungen an Gesellschafter"), QStringLiteral("BS"), notPartnership);
  r.sheets(QStringLiteral("Blatt "), QStringLiteral("BSA"), 15, notPartnership, bsGroup);
  r.separator(notPartnership);
  r.form(QStringLiteral("Formular 1&3 Wertschriften und Guthaben"), QStringLiteral("WJV"), inCanton);
  r.pages(seite, QStringLiteral("WJV WJ"), 2, inCanton);
  // Not shown for any company type; the catalogue marks this form as print-only and takes its
  // second caption from the menu entry.
  r.add(QStringLiteral("Beiblatt zum Wertschriftenverzeichnis"), QStringLiteral("WMA WMA"), shell::kCommand, false);
  r.form(QStringLiteral("Formular 13.2 &Pauschale Steueranrechnung DA-2"), QStringLiteral("DA2"), inCanton);
  // The page key starts with D2L, the group of the catalogue row, and not with the DA2 of the form
  // row above. Forms 13.3 and 15 differ in the same way.
  r.pages(seite, QStringLiteral("D2L D2"), 2, inCanton);
  r.form(QStringLiteral("Formular 13.3 Pauschale Steueranrechnung DA-3"), QStringLiteral("DA3"), inCanton);
  r.pages(seite, QStringLiteral("D3L D3"), 2, inCanton);
  r.separator(inCanton);
  r.form(QStringLiteral("Formular 1&4 Schuldenverzeichnis"), QStringLiteral("SJV"), inCanton);
  r.pages(seite, QStringLiteral("SJV SJ"), 2, inCanton);
  r.separator(inCanton);
  r.form(QStringLiteral("Formular 1&5 Liegenschaften"), QStringLiteral("HJA"), true);
  r.pages(seite, QStringLiteral("HJ0 HJ"), 2, true);
  r.form(QStringLiteral("Formular 15.1 Veräusserungsgewinn Liegenschaft"), QStringLiteral("HVA"), true);
  r.sheets(QStringLiteral("Liegenschaft &"), QStringLiteral("HVA"), 20, true, [](int i) { return twoDigits(QStringLiteral("H"), i); });
  r.separator(true);
  r.form(QStringLiteral("Formular 1&6 Angaben über Beteiligungen"), QStringLiteral("ABA"), kapital);
  r.pages(seite, QStringLiteral("ABA AB"), 2, kapital);
  r.form(QStringLiteral("Formular 16.1 &Kapitalgewinn aus Beteiligung"), QStringLiteral("KBA"), kapital);
  r.sheets(QStringLiteral("Blatt &"), QStringLiteral("KBA"), 10, kapital, [](int i) { return twoDigits(QStringLiteral("K"), i); });
  r.separator(kapital);
  r.form(QStringLiteral("Formular 17 &Abschreibungen und Rückstellungen"), QStringLiteral("AAA"), inCanton);
  // These two pages carry names instead of numbers, so each is added singly with its full key; the
  // last letter is the page.
  r.page(QStringLiteral("&Abschreibungen"), QStringLiteral("AAA AAA"), inCanton);
  r.page(QStringLiteral("&Rückstellungen"), QStringLiteral("AAA AAB"), inCanton);
  r.form(QStringLiteral("Zusat&zblätter Abschreibungen"), QStringLiteral("ARA"), inCanton);
  // The sheets have the groups A00 to A09; ARA is the key of the form row.
  r.sheets(blattText, QStringLiteral("ARA"), 10, inCanton, [](int i) { return twoDigits(QStringLiteral("A"), i); });
  r.separator(inCanton);
  r.form(QStringLiteral("Formular 1&9 Steuererausscheidung"), QStringLiteral("SSA"), true);
  r.pages(seite, QStringLiteral("SSL SS"), 2, true);
  r.form(QStringLiteral("Formular 19.1 Zusatzblätter Steuerausscheidung"), QStringLiteral("GZA"), true);
  r.sheets(blattText, QStringLiteral("GZA"), 10, true, [](int i) { return twoDigits(QStringLiteral("G"), i); });
  r.separator(true);
  r.form(QStringLiteral("Formular &20 Holding- und Domizilgesellschaften"), QStringLiteral("HBL"), notPartnership);
  r.pages(seite, QStringLiteral("HBL HB"), 2, notPartnership);
  r.separator(notPartnership);
  r.form(QStringLiteral("Formular &22 Hilfsformular für Körperschaften des kantonalen Privatrechts"), QStringLiteral("GOS"),
         p.Korporation);
  r.pages(seite, QStringLiteral("GOS GO"), 2, p.Korporation);
  r.separator(p.Korporation);
  const QString datasheet = core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung"));
  // One of these three rows is added. They share the group BCA and differ in the form code, which
  // the catalogue takes from the key. In the last case the row is shown only for a Kapital
  // company.
  if (verein) r.add(datasheet, QStringLiteral("BCA BVA"), shell::kCommand, true);
  else if (kollektiv) r.add(datasheet, QStringLiteral("BCA BKA"), shell::kCommand, true);
  else r.add(datasheet, QStringLiteral("BCA BCA"), shell::kCommand, kapital);
  // Like WMA, print-only in the catalogue and not shown here.
  r.add(datasheet, QStringLiteral("B1A B1A"), shell::kCommand, false);
  r.separator(inCanton);
  // The federal forms, always shown, with their separators.
  r.federal("RVA");
  r.separator(true);
  // These codes have no row in the catalogue, so MakeTaxForms leaves their pages to the federal
  // forms. The order in the list is the order in the menu.
  for (const char* code : {"G2", "VSA", "VTA", "M8A", "PGA"}) r.federal(code);
  r.separator(true);
  r.federal("EP");
  r.separator(true);
  r.federal("ZIA");
  r.separator(true);
  r.federal("HFO");
  return r.take();
}

void GrCantonLayer::MakeMenuFormulare() { makeFormsMenu(grMenuRows()); }

}  // namespace canton::gr
