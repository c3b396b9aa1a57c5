/*
 * Builds the name texts of the open client from stored fields and the page now open. NameVorname
 * sits on top: without a spouse it joins the stored fields directly, otherwise it settles on the
 * husband's page, the wife's page or the couple's line and gets the pieces from the surname and
 * first-name routines. Those with a reference argument fill a blank one from the record, so a
 * caller can pass the same variable on and spare a second read.
 */
#include "core/Names.h"

#include "core/Blanks.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Globals.h"
#include "core/HasSpouse.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"

#include <optional>

namespace core {
namespace {

const QString kBlank = QStringLiteral(" ");

struct Separation {
  qsizetype position = 0;
  qsizetype length = 0;
};

// The first separator of a couple's first names that occurs from the second character on,
// tried in the order " und ", "+", "&", without regard to case.
std::optional<Separation> findSeparator(const QString& vornamen) {
  const QString separators[] = {kBlank + GetSprachText(QStringLiteral("und")) + kBlank, QStringLiteral("+"),
                                QStringLiteral("&")};
  // The order of the list decides, not the place in the text: "Urs & Eva + Kim" is split at "+",
  // which leaves "Urs & Eva" in front. The search starts at index 1, so a separator at the very
  // start is passed over.
  for (const QString& separator : separators) {
    const qsizetype position = vornamen.indexOf(separator, 1, Qt::CaseInsensitive);
    if (position >= 0) return Separation{position, separator.size()};
  }
  return std::nullopt;
}

// Blank first names are taken from the record and handed back.
const QString& vornamenOrRecord(QString& vornamen) {
  // The result refers to the argument itself, so the caller's variable must live as long as the
  // result is used.
  if (isBlank(vornamen)) vornamen = feldText(QStringLiteral("VornameSt"));
  return vornamen;
}

// The first-name routines report their errors only in the internal mode and give what they
// found until then.
void reportFirstNameError(const Error& error, const QString& routine) {
  if (!runState().gInternalMode) return;
  platform::dialogs().msgBoxVLM(error.description() + kBlank + QString::number(error.number()) + kBlank + routine, 0,
                                QString());
}

}  // namespace

// A group shorter than three letters gives "", which matches neither partner.
QString partnerPage(const QString& group) { return group.mid(2, 1); }

QString openPartnerPage() { return gProjekt().FB ? partnerPage(gTaxForm().DBField) : QString(); }

QString NameMann(QString& name) {
  if (isBlank(name)) name = feldText(QStringLiteral("NameSt"));
  return name;
}

QString NameMann() {
  QString name;
  return NameMann(name);
}

QString NameFrau() {
  if (!HasSpouse()) return {};
  const QString nameEG = feldText(QStringLiteral("NameEG"));
  return isBlank(nameEG) ? feldText(QStringLiteral("NameSt")) : nameEG;
}

QString Vorname_Mann(QString& vornamen) {
  QString result;
  try {
    const QString& all = vornamenOrRecord(vornamen);
    const auto separation = findSeparator(all);
    // Only a split name is trimmed; without a separator the text is returned as it stands.
    result = separation ? trimBlanks(all.left(separation->position)) : all;
  } catch (const Error& error) {
    reportFirstNameError(error, QStringLiteral("Vorname_Mann"));
  }
  return result;
}

QString Vorname_Mann() {
  QString vornamen;
  return Vorname_Mann(vornamen);
}

QString Vorname_Frau(QString& vornamen) {
  QString result;
  try {
    const QString vornameEG = feldText(QStringLiteral("VornameEG"));
    // Returns before `vornamen` is touched: with a stored `VornameEG` a blank argument stays
    // blank.
    if (!isBlank(vornameEG)) return vornameEG;
    const QString& all = vornamenOrRecord(vornamen);
    if (const auto separation = findSeparator(all))
      result = trimBlanks(all.mid(separation->position + separation->length));
  } catch (const Error& error) {
    reportFirstNameError(error, QStringLiteral("Vorname_Frau"));
  }
  return result;
}

QString Vorname_Frau() {
  QString vornamen;
  return Vorname_Frau(vornamen);
}

QString namePrefix(bool mitAnrede, const QString& page) {
  if (!mitAnrede) return {};
  if (page == QLatin1String("M")) return GetSprachText(QStringLiteral("Herr")) + kBlank;
  if (page == QLatin1String("F")) return GetSprachText(QStringLiteral("FrauAnrede")) + kBlank;
  return feldText(QStringLiteral("Adr1")) + kBlank;
}

QString NameVorname(bool mitAnrede) {
  if (!HasSpouse()) {
    const QString anrede = mitAnrede ? feldText(QStringLiteral("Adr1")) + kBlank : QString();
    return trimBlanks(anrede + feldText(QStringLiteral("NameSt")) + kBlank + feldText(QStringLiteral("VornameSt")));
  }
  const Projekt& projekt = gProjekt();
  // Reads `curDBField` and accepts `FD` as well, whereas openPartnerPage reads `DBField` under
  // `FB` alone; the two can therefore answer differently.
  const QString page = projekt.FB || projekt.FD ? partnerPage(gTaxForm().curDBField) : QString();
  const QString prefix = namePrefix(mitAnrede, page);
  if (page == QLatin1String("M")) return trimBlanks(prefix + NameMann() + kBlank + Vorname_Mann());
  if (page == QLatin1String("F")) return trimBlanks(prefix + NameFrau() + kBlank + Vorname_Frau());

  const QString nameMann = NameMann();
  const QString nameFrau = NameFrau();
  const QString und = GetSprachText(QStringLiteral("und"));
  QStringList parts{nameMann, Vorname_Mann(), und};
  // A shared surname is written once: "Muster" with "Urs" and "Eva" gives "Muster Urs und Eva", a
  // wife's own "Meier" gives "Muster Urs und Meier Eva".
  if (trimBlanks(nameFrau) != trimBlanks(nameMann)) parts << nameFrau;
  parts << Vorname_Frau();
  return trimBlanks(prefix + parts.join(kBlank));
}

}  // namespace core
