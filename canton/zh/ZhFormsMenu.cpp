// The Zurich forms menu: the main return or the associations' return by the kind of taxpayer,
// the tax-credit forms, the lists, the company sheets, form 12 with the salary certificates,
// the participation sheets, the reference year, the tax allocation and the federal forms. A
// hidden entry still registers its pages.
#include "canton/zh/ZhCantonLayer.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/MenuModel.h"

namespace canton::zh {
namespace {

class Rows : public FormsMenuRows {
 public:
  // "<label><n>" for the sheets `from` to `to` of a series, keyed by `group(n)` and " <code>A".
  template <class Group>
  void sheets(const QString& label, int from, int to, Group group, const char* code, bool shown) {
    // Both ends are included, and group(n) receives the visible sheet number, so the caller's
    // lambda does the shift to a zero-based key: sheet 3 of the HJ series becomes "HJ2 HJA". The
    // first half tells the sheets apart, the second is the page they share.
    for (int n = from; n <= to; ++n)
      page(label + QString::number(n), group(n) + QLatin1Char(' ') + QLatin1String(code) + QLatin1Char('A'), shown);
  }
};

QString numbered(const char* prefix, int n) { return QLatin1String(prefix) + QString::number(n); }

}  // namespace

// Reads the project's flags and year at the moment of the call, so the rows have to be built again
// after either changes. Kapital and Verein are tested separately; neither is derived as the
// opposite of the other.
std::vector<ZhMenuRow> zhMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  // Ends in "&" so that the number lands directly behind it: sheet 12 reads "Blatt &12".
  const QString blatt = QStringLiteral("Blatt &");

  Rows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&Steuererklärung"), QStringLiteral("GHS"), kapital);
  r.pages("GHS", "GH", 4, kapital, kapital);
  // A separator takes the same condition as the block above it; shown unconditionally, it would
  // leave a stray line where a hidden block stood.
  r.separator(kapital);
  r.form(QStringLiteral("Steuererklärung für &Vereine"), QStringLiteral("VJA"), verein);
  r.pages("VJA", "VJ", 4, verein, verein);
  r.separator(verein);
  r.form(QStringLiteral("Steueranrechnung DA-&2"), QStringLiteral("DA2"), true);
  r.pages("DA2", "D2", 3, true);
  // Page 4 and the supplementary sheet below are passed as hidden for every taxpayer, yet their
  // rows must stay, since the row is what registers the page.
  r.page(QStringLiteral("Seite &4"), QStringLiteral("DA2 D2D"), false);
  r.item(QStringLiteral("Beiblatt zu Formular DA-2"), QStringLiteral("DAA DAA"), false);
  r.separator(true);
  r.form(QStringLiteral("Steueranrechnung DA-&3"), QStringLiteral("DDA"), true);
  r.pages("D3A", "D3", 3, true);
  r.page(QStringLiteral("Seite &4"), QStringLiteral("D3A D3D"), false);
  r.item(QStringLiteral("Beiblatt zu Formular DA-3"), QStringLiteral("DXA DXA"), false);
  r.separator(true);
  r.federal("WJ");
  r.separator(true);
  r.federal("SJ");
  r.separator(true);
  r.form(QStringLiteral("&Aufstellungen über Abschreibungen und Rückstellungen"), QStringLiteral("AI"), kapital);
  // Sheets 1 to 10 are "AI0" to "AI9", sheets 11 to 36 "A10" to "A35".
  r.sheets(blatt, 1, 10, [](int n) { return numbered("AI", n - 1); }, "AI", kapital);
  // The prefix shortens to "A" from sheet 11 on, which keeps the group at three characters: sheet
  // 10 is "AI9" and sheet 11 "A10", not "AI10". The page code stays "AI", so the full key is "A10
  // AIA".
  r.sheets(blatt, 11, 36, [](int n) { return numbered("A", n - 1); }, "AI", kapital);
  r.separator(kapital);
  r.form(QStringLiteral("Verzeichnis der &Liegenschaften"), QStringLiteral("HJA HJA"), kapital);
  r.sheets(blatt, 1, 4, [](int n) { return numbered("HJ", n - 1); }, "HJ", kapital);
  r.separator(kapital);
  r.item(QStringLiteral("Ergänzungsblatt für Immobilien bei Holdinggesellschaften"), QStringLiteral("EJA EJA"), kapital);
  r.separator(kapital);
  r.form(QStringLiteral("Ergänzungsblatt für &Domizil- und gemischte Gesellschaften"), QStringLiteral("EAA"), kapital);
  r.pages("EAA", "EA", 2, kapital);
  r.separator(kapital);
  r.item(QStringLiteral("Aus&zug aus der Erfolgsrechnung"), QStringLiteral("AEA AEA"), kapital);
  r.separator(kapital);
  r.item(core::GetSprachText(QStringLiteral("Formular")) + QStringLiteral(" &12"), QStringLiteral("BLA BLA"), true);
  r.federal("LA");
  r.separator(true);
  r.federal("AB", kapital);
  r.form(QStringLiteral("Angaben über Beteiligungen (Kanton)"), QStringLiteral("BEA"), kapital);
  r.page(QStringLiteral("Blatt &1"), QStringLiteral("BEA BEA"), kapital);
  // Sheet 1 has its own row under "BEA BEA", so the series starts at 2 with "BE1 BEA" and ends
  // with "BE9 BEA".
  r.sheets(blatt, 2, 10, [](int n) { return numbered("BE", n - 1); }, "BE", kapital);
  r.separator(kapital);
  r.form(QStringLiteral("Nachweis Gestehungskosten"), QStringLiteral("NAA"), kapital);
  r.page(QStringLiteral("Blatt &1"), QStringLiteral("NAA NAA"), kapital);
  // The shift is 2 here, not 1 as in the BE series: sheet 2 is "NA0 NAA" and sheet 10 "NA8 NAA".
  // One lambda for both would give one of the series other keys.
  r.sheets(blatt, 2, 10, [](int n) { return numbered("NA", n - 2); }, "NA", kapital);
  r.separator(kapital);
  r.form(QStringLiteral("Bezugsjahr ") + p.YearFmt(), QStringLiteral("BJA"), true);
  r.pages("BJA", "BJ", 2, true);
  r.separator(true);
  r.form(QStringLiteral("Steuerauss&cheidung"), QStringLiteral("SAA"), true);
  r.pages("SAA", "SA", 4, true);
  r.form(QStringLiteral("&Zusatzblätter zur Steuerausscheidung"), QStringLiteral("SLA"), true);
  r.sheets(QStringLiteral("Zusatzblatt &"), 1, 6, [](int n) { return numbered("SL", n - 1); }, "SL", true);
  r.separator(true);
  r.federal("RVA");
  r.separator(true);
  for (const char* code : {"G2", "VSA", "VTA", "PGA", "M8A"}) r.federal(code);
  r.separator(true);
  r.federal("EP");
  r.separator(true);
  r.federal("ZIA");
  r.separator(true);
  r.item(QStringLiteral("Fristenerstreckungsgesuch"), QStringLiteral("FRA FRA"), true);
  r.separator(true);
  r.item(QStringLiteral("&Vertretungsvollmacht"), QStringLiteral("VVA VVA"), true);
  r.separator(true);
  r.federal("HFO");
  return r.take();
}

void ZhCantonLayer::MakeMenuFormulare() { makeFormsMenu(zhMenuRows()); }

}  // namespace canton::zh
