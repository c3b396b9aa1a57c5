/*
 * Fills the representative and client boxes of a computation window from the master data, trimming
 * each representative column and fetching the client's lines from the letter-address functions.
 */
#include "canton/common/VertreterAnzeigen.h"

#include "canton/common/frmBerechnung.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/LetterAddress.h"

#include <QLineEdit>

namespace canton {
namespace {

QString master(const char* column) { return core::feldTextIn(core::gFelder(), QString::fromLatin1(column)).trimmed(); }

// An address line; none while the master data lack its columns.
QString line(QString (*adr)()) {
  // Each line is caught on its own, so an error in one leaves the others filled.
  try {
    return adr();
  } catch (const core::Error&) {
    return {};
  }
}

}  // namespace

void VertreterAnzeigen(frmBerechnung& w) {
  w.txt[6]->setText(master("VerName"));
  w.txt[7]->setText(master("VerAdresse"));
  w.txt[9]->setText(master("VerPLZ") + QLatin1Char(' ') + master("VerOrt"));
  w.txt[8]->clear();
  w.txt[1]->clear();
  const QString lines[] = {line(core::Adr0), line(core::Adr1), line(core::Adr2), line(core::Adr3), line(core::Adr4)};
  // The five lines go to boxes 10 to 14 in order.
  for (std::size_t i = 0; i < std::size(lines); ++i) w.txt[10 + i]->setText(lines[i]);
}

}  // namespace canton
