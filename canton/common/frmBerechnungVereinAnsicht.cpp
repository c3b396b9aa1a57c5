#include "canton/common/FirmenBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"

#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/LetterAddress.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

// The yield steps and the address tab of the association window, and the look of its
// buttons without a skin.
namespace canton {
namespace {

QString master(const char* column) { return core::feldTextIn(core::gFelder(), QString::fromLatin1(column)).trimmed(); }

// An address line; none while the master data lack its columns.
QString line(QString (*adr)()) {
  try {
    return adr();
  } catch (const core::Error&) {
    return {};
  }
}

QString joined(const char* first, const char* second) {
  return (master(first) + QLatin1Char(' ') + master(second)).trimmed();
}

}  // namespace

void frmBerechnungVerein::Ertrag_LESEN() {
  record("Ertrag_LESEN");
  const FirmenBerechnung* firma = firmenBerechnung();
  if (!firma) return;
  const ErtragTabelle table = firma->Ertrag_LESEN();
  for (std::size_t i = 0; i < table.size(); ++i) {
    mdblErtragSatz[i] = table[i].satz;
    mcurErtragGrenze[i] = table[i].grenze;
  }
}

void frmBerechnungVerein::VertreterAnzeigenVerein() {
  record("VertreterAnzeigenVerein");
  txt[6]->setText(master("VerName"));
  txt[7]->setText(master("VerVorname"));
  txt[8]->setText(joined("VerAdresse", "VerHausNr"));
  txt[9]->setText(joined("VerPLZ", "VerOrt"));
  const QString lines[] = {line(core::Adr0), line(core::Adr1), line(core::Adr2), line(core::Adr3), line(core::Adr4)};
  for (std::size_t i = 0; i < std::size(lines); ++i) txt[10 + i]->setText(lines[i]);
}

void frmBerechnungVerein::BerechnungButtonsStil() {
  record("BerechnungButtonsStil");
  // Dark blue text on a flat face that lets the window show through, for print, cancel and
  // printer set-up.
  for (std::size_t i = 0; i <= 2; ++i) {
    QPalette palette = Command1[i]->palette();
    palette.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
    Command1[i]->setPalette(palette);
    Command1[i]->setFlat(true);
  }
}

}  // namespace canton
