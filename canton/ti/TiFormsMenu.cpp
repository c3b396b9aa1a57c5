// The Ticino forms menu "&Moduli": by the kind of taxpayer Modulo A (capital companies),
// Modulo B (branches), Modulo C (associations and foundations) or the partnership
// questionnaire Q with its federal forms, then the Allegati 1 to 9 and the federal forms. A
// hidden entry still registers its pages. The captions are the forms' own texts, spellings
// included.
#include "canton/ti/TiCantonLayer.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/MenuModel.h"

namespace canton::ti {
namespace {

class Rows : public FormsMenuRows {
 public:
  // "<label> &1" … "<label> &4" of the pages A to D of a form ("GHS GH"); the first may be the
  // return's main page.
  void fourPages(const QString& label, const char* formKey, bool shown, bool mainForm) {
    labelledPages(label + QStringLiteral(" &"), QLatin1String(formKey), 4, shown, mainForm);
  }
  // "Annesso &<n + 1>" of the sheets first..last, keyed "<group of sheet n> <page>".
  template <typename Group>
  void annexes(int first, int last, const char* page, bool shown, Group group) {
    for (int n = first; n <= last; ++n)
      this->page(QStringLiteral("Annesso &") + QString::number(n + 1), group(n) + QLatin1Char(' ') + QLatin1String(page), shown);
  }
};

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

std::vector<FormsMenuRow> tiMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool ausser = p.Ausser;
  const bool verein = p.Verein;
  const bool kollektiv = p.Kollektiv;
  const bool listed = verein || kapital;
  const QString pagina = QStringLiteral("Pagina");
  const QString seite = core::GetSprachText(QStringLiteral("Seite"));

  Rows r;
  r.add(QStringLiteral("&Moduli"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("Modulo &A Dichiarazione d'imposta della persone giuridiche"), QStringLiteral("GHS"), kapital);
  r.fourPages(pagina, "GHS GH", kapital, kapital);
  r.separator(kapital);
  r.form(QStringLiteral("Modulo &B Dichiarazione d'imposta della persone giuridiche"), QStringLiteral("GMS"), ausser);
  r.fourPages(pagina, "GMS GM", ausser, ausser);
  r.separator(ausser);
  r.form(QStringLiteral("Modulo &C Dichiarazione d'imposta della persone giuridiche"), QStringLiteral("VJS"), verein);
  r.fourPages(seite, "VJS VJ", verein, verein);
  r.separator(verein);
  r.form(QStringLiteral("Q. per le società in nome colletivo, in accomandita o semplici"), QStringLiteral("CO"), kollektiv);
  r.fourPages(pagina, "COA CO", kollektiv, kollektiv);
  r.separator(kollektiv);
  for (const char* code : {"BU", "WK", "SK", "MA"}) r.federal(code, kollektiv);
  r.separator(kollektiv);
  r.form(QStringLiteral("Allegato &1 Elenco dei titoli / Allegato 2 Elenco dei debiti"), QStringLiteral("WJV"), listed);
  r.page(QStringLiteral("Allegato &1 Elenco dei titoli"), QStringLiteral("WJV WJA"), listed);
  r.page(QStringLiteral("Allegato &2 Elenco dei debiti"), QStringLiteral("WJV WJB"), listed);
  r.separator(listed);
  r.form(QStringLiteral("Allegato &3 Ammortamenti sul valore contabile residuo / Allegato 4 Accantonamenti"),
         QStringLiteral("A00"), kapital);
  r.page(QStringLiteral("Allegato &3 Ammortamenti sul valore contabile residuo"), QStringLiteral("A00 AMA"), kapital);
  r.page(QStringLiteral("Allegato 4 Accantonamenti"), QStringLiteral("A00 AMB"), kapital);
  r.form(QStringLiteral("Allegato &3 Ammortamenti sul valore contabile residuo"), QStringLiteral("AMA"), kapital);
  r.annexes(1, 7, "AMA", kapital, [](int n) { return QStringLiteral("A") + twoDigits(n); });
  r.separator(kapital);
  r.form(QStringLiteral("Allegato &5 Attestazione"), QStringLiteral("BLA"), listed);
  r.page(seite + QStringLiteral(" &1"), QStringLiteral("BLA BLA"), listed);
  r.page(seite + QStringLiteral(" &2"), QStringLiteral("BLA BLB"), listed);
  r.federal("LA", listed);
  r.separator(listed);
  r.form(QStringLiteral("Allegato &6 Riduzione per partecipazioni / Allegato 7 Immobili"), QStringLiteral("B2A"), kapital);
  r.annexes(0, 9, "B2A", kapital, [](int n) { return QStringLiteral("B") + twoDigits(n); });
  r.separator(kapital);
  r.form(QStringLiteral("Allegato &8 Riparto intercantonale"), QStringLiteral("SAA"), kapital);
  r.annexes(0, 6, "SAA", kapital, [](int n) { return QStringLiteral("SA") + QString::number(n); });
  r.separator(kapital);
  r.item(QStringLiteral("Allegato &9 Devoluzioni secondo gli scopi statuari"), QStringLiteral("DSL DSA"), verein);
  r.separator(verein);
  r.federal("AW", kapital);
  r.separator(kapital);
  for (const char* code : {"RVA", "DA2", "D3L"}) r.federal(code);
  r.separator(true);
  for (const char* code : {"G2", "VSA", "VTA", "PGA", "M8A"}) r.federal(code);
  r.separator(true);
  r.federal("EP");
  r.separator(true);
  r.federal("ZIA");
  r.separator(true);
  r.federal("HFO");
  return r.take();
}

void TiCantonLayer::MakeMenuFormulare() { makeFormsMenu(tiMenuRows()); }

}  // namespace canton::ti
