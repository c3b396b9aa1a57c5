// The Bern forms menu: the main return or the associations' return by the kind of taxpayer,
// the six series of supplement sheets (Einlageblatt 10 to 15) with their numbered sheets, the
// power of representation and the federal forms. A hidden entry still registers its pages.
#include "canton/be/BeCantonLayer.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/MenuModel.h"

namespace canton::be {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

class Rows : public FormsMenuRows {
 public:
  // The heading "Einlageblatt 1&<n>" of a series and its sheets "Blatt &1" … keyed
  // "<prefix><digit> <page>"; the last series' items carry no accelerator.
  void series(int number, const char* headingKey, const char* prefix, const char* page, int count,
              bool accelerators = true) {
    form(text("Einlageblatt") + QStringLiteral(" 1&") + QString::number(number), QLatin1String(headingKey), true);
    const QString label = text("Blatt") + (accelerators ? QStringLiteral(" &") : QStringLiteral(" "));
    FormsMenuRows::sheets(label, QLatin1String(page), count, true,
                          [prefix](int sheet) { return QLatin1String(prefix) + QString::number(sheet); });
  }
  // "Seite &1" … "Seite &4" of a four-page return.
  void returnPages(const char* group, const char* code, bool shown) {
    const QString key = QLatin1String(group) + QLatin1Char(' ') + QLatin1String(code);
    labelledPages(text("Seite") + QStringLiteral(" &"), key, 4, shown, shown);
  }
};

}  // namespace

std::vector<FormsMenuRow> beMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;

  Rows r;
  r.add(QStringLiteral("&") + text("Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&") + text("Steuererklärung"), QStringLiteral("GHS"), kapital);
  r.returnPages("GHS", "GH", kapital);
  r.form(text("Steuererklärung für Vereine"), QStringLiteral("VJS"), verein);
  r.returnPages("VJS", "VJ", verein);
  r.separator(true);
  r.series(0, "E0", "E0", "E0A", 10);
  r.series(1, "E1A E1A", "EE", "E1A", 4);
  r.series(2, "E2A E2A", "E2", "E2A", 5);
  r.series(3, "E3", "E3", "E3A", 10);
  r.series(4, "E4", "E4", "E4A", 10);
  r.series(5, "E5", "E5", "E5A", 5, false);
  r.separator(true);
  r.item(text("mnuVertetungsvollmacht"), QStringLiteral("VVA VVA"), true);
  r.separator(true);
  for (const char* code : {"RVA", "VL", "WJ", "DA2", "D3L"}) r.federal(code);
  r.separator(true);
  for (const char* code : {"G2", "VSA", "PGA", "VTA", "M8A"}) r.federal(code);
  r.separator(true);
  for (const char* code : {"BLA", "LA"}) r.federal(code);
  r.separator(true);
  r.federal("EP");
  r.separator(true);
  r.federal("ZIA");
  r.separator(true);
  r.federal("HFO");
  return r.take();
}

void BeCantonLayer::MakeMenuFormulare() { makeFormsMenu(beMenuRows()); }

}  // namespace canton::be
