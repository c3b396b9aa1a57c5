/*
 * Picks between one combined text and two separate fields, and in either form lets the empty-only
 * print option decide whether content already on the form survives.
 */
#include "core/OrtDatum.h"

#include "core/Blanks.h"
#include "core/Projekt.h"

namespace core {

void MakeOrtDatum(QString& ort, QString& datum, bool kombiniert, QString& ortDatum) {
  const Projekt& projekt = gProjekt();
  if (!projekt.FD) return;
  const bool nurLeer = projekt.DruckNurLeer;
  const bool ohneOrt = isBlank(projekt.DruckOrt);
  const bool ohneDatum = isBlank(projekt.DruckDate);

  if (kombiniert) {
    // In empty-only mode an empty target also stays empty when both place and date are blank,
    // since the result would be a bare comma.
    if (nurLeer && (!isBlank(ortDatum) || (ohneDatum && ohneOrt))) return;
    if (!nurLeer && ohneDatum && ohneOrt) {
      ortDatum.clear();
      return;
    }
    const QString le = projekt.Sprachwahl == 2 ? QStringLiteral("le ") : QString();
    ortDatum = projekt.DruckOrt + QStringLiteral(", ") + le + projekt.DruckDate;
    return;
  }

  // Outside empty-only mode a blank dialog date clears the field instead of leaving an old one.
  if (!nurLeer)
    datum = ohneDatum ? QString() : projekt.DruckDate;
  else if (isBlank(datum))
    datum = projekt.DruckDate;

  if (!nurLeer && ohneOrt)
    ort.clear();
  else if (!nurLeer || isBlank(ort))
    ort = projekt.DruckOrt;
}

}  // namespace core
