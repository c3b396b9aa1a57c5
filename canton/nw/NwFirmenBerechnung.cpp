/*
 * Joins the shared company window to the Nidwalden tax functions. Einrichten reshapes the window
 * and adds four radio buttons, Kalk_LESEN fills the inputs and checks the stored kind, Kalk passes
 * the window's texts to nw::Kalk and shows the result, and Entladen saves the kind. Between
 * loading and closing, the chosen kind exists only as the checked state of the buttons, which are
 * looked up by object name, so Einrichten has to run first.
 */
#include "canton/nw/NwFirmenBerechnung.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/VertreterAnzeigen.h"
#include "canton/common/WindowFeed.h"
#include "canton/common/frmBerechnung.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/ReturnServices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace canton::nw {
namespace {

// Paired with kOptionen by index: entry i takes caption i and is i rows below the first button.
constexpr NwArt kArten[] = {NwArt::Holding, NwArt::Domizil, NwArt::Lizenzbox, NwArt::Ordentlich};
constexpr const char* kOptionen[] = {"Holdinggesellschaft", "Domizilgesellschaft", "Lizenzboxgesellschaft",
                                     "Ordentliche Betriebsgesellschaft"};
// The master-data columns of the holding, domicile and licence-box options.
constexpr const char* kMitarbeit = "Mitarbeit";
constexpr const char* kEinelternfam = "Einelternfam";
constexpr const char* kMitarbeitVoll = "MitarbeitVoll";

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

QString optionName(NwArt art) { return QStringLiteral("Option%1").arg(static_cast<int>(art) + 1); }

// A column the field list doesn't contain counts as false and is not read.
bool flag(const char* column) {
  const QString name = QLatin1String(column);
  return core::gFelder().Contains(name) && core::feldIsTrue(name);
}

bool gewaehlt(const frmBerechnung& w, NwArt art) {
  const QRadioButton* option = artOption(w, art);
  return option && option->isChecked();
}

}  // namespace

QRadioButton* artOption(const frmBerechnung& w, NwArt art) { return w.findChild<QRadioButton*>(optionName(art)); }

NwArt gewaehlteArt(const frmBerechnung& w) {
  for (const NwArt art : kArten)
    if (gewaehlt(w, art)) return art;
  return NwArt::Ordentlich;
}

void NwFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.SSCheck1, w.SSCheck2, w.SSOption1, w.SSOption2, w.Label1[19], w.VN[7]})
    hidden->hide();
  w.Label1[18]->setText(QStringLiteral("Davon steuerbarer Reingewinn aus Lizenzerträgen"));
  w.Label1[18]->show();
  w.VN[6]->show();
  // The options take the place of the boxes, one below the other.
  QWidget* panel = w.SSCheck1->parentWidget();
  auto* grid = qobject_cast<QGridLayout*>(panel->layout());
  int row = 0;
  int column = 0;
  if (grid) {
    int rowSpan = 0;
    int columnSpan = 0;
    // SSCheck1 is hidden but still has its cell, which anchors the buttons: from row 5 they fill
    // rows 5 to 8. Without a grid they are created but not placed.
    grid->getItemPosition(grid->indexOf(w.SSCheck1), &row, &column, &rowSpan, &columnSpan);
  }
  auto* group = new QButtonGroup(&w);
  for (std::size_t i = 0; i < std::size(kArten); ++i) {
    auto* option = new QRadioButton(QString::fromUtf8(kOptionen[i]), panel);
    option->setObjectName(optionName(kArten[i]));
    group->addButton(option, static_cast<int>(i));
    if (grid) grid->addWidget(option, row + static_cast<int>(i), column, 1, 3);
    // clicked fires on user action and not on setChecked, so neither the default below nor the
    // stored kind set by Kalk_LESEN starts a computation.
    QObject::connect(option, &QRadioButton::clicked, &w, [&w] { w.Kalk(); });
  }
  artOption(w, NwArt::Ordentlich)->setChecked(true);
}

// The namespace qualifier is essential: the bare name would find this method again and recurse
// endlessly.
void NwFirmenBerechnung::VertreterAnzeigen(frmBerechnung& w) const { canton::VertreterAnzeigen(w); }

void NwFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  const QString gruppe = core::gProjekt().Kapital ? QStringLiteral("GHS") : QStringLiteral("KJS");
  const std::array<QString, 7> vn = nw::Kalk_LESEN(core::Ueb_Read(0, gruppe));
  // Only five inputs come from the record; VN(5) and VN(6) keep what the window holds.
  for (std::size_t i = 0; i <= 4; ++i) w.VN[i]->setText(vn[i]);
  // Selecting the stored kind while loading computes nothing; the load computes afterwards.
  if (QRadioButton* option = artOption(w, artAus(flag(kMitarbeit), flag(kEinelternfam), flag(kMitarbeitVoll))))
    option->setChecked(true);
}

// False means only that an amount was too large, after the input has been named to the user.
// Another canton yields an uncomputed result, which leaves the window as it is and still returns
// true.
bool NwFirmenBerechnung::Kalk(frmBerechnung& w) const {
  NwFirmenEingaben ein;
  takeWindowInputs(w, ein.VN);
  ein.tage = w.txt[0]->text();
  ein.art = gewaehlteArt(w);
  ein.korporation = core::gProjekt().Korporation;
  ein.kanton = core::gProjekt().Kanton();
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textGemeindesteuer = text("Gemeindesteuer");
  ein.textKirchensteuer = text("Kirchensteuer");

  const NwFirmenRechnung rechnung = nw::Kalk(ein);
  if (const auto* zuGross = std::get_if<NwBetragZuGross>(&rechnung)) {
    w.BetragZuGrossMelden(w.EingabeName(zuGross->feld));
    return false;
  }
  const NwFirmenErgebnis& e = std::get<NwFirmenErgebnis>(rechnung);
  if (!e.berechnet) return true;
  showWindowResult(w, e);
  w.Label1[11]->setText(e.label11);
  // The rates have no field of their own here; the print-out reads them from these members.
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

// Writes all three flags each time, so the previous kind is cleared. An ordinary company stores
// three times false, which artAus reads back as Ordentlich.
void NwFirmenBerechnung::Entladen(frmBerechnung& w) const {
  handover::setMasterValue(QLatin1String(kMitarbeit), core::Variant(gewaehlt(w, NwArt::Holding)));
  handover::setMasterValue(QLatin1String(kMitarbeitVoll), core::Variant(gewaehlt(w, NwArt::Lizenzbox)));
  handover::setMasterValue(QLatin1String(kEinelternfam), core::Variant(gewaehlt(w, NwArt::Domizil)));
  shell::returnServices().StammdatenSpeichern(QString());
}

}  // namespace canton::nw
