/*
 * Moves page settings between the registry and a report window's document, and carries out
 * one-time conversions while reading. EinstellungLesen applies the general settings of the mode
 * first, then the margin limit, then the canton's or the invoice's special case; each later step
 * builds on the document as the earlier one left it. EinstellungSpeichern serves both callers and
 * these conversions, so reading can also change the last stored settings.
 */
#include "office/EditorPageSettings.h"

#include "core/ReadFromRegistry.h"
#include "office/EditorTemplates.h"
#include "printing/BerichtForm.h"
#include "printing/frmSeiteEinrichten.h"

#include <cmath>

namespace office {
namespace {

const QString kSep = QStringLiteral("¦");

QString& lastStored() {
  static QString settings;
  return settings;
}

QString kindKey() { return core::regKeys().gRegKeyKind; }
QString cantonKey(const QString& kanton) { return kindKey() + QLatin1Char('\\') + kanton; }
QString settingName(std::int16_t mode) { return QStringLiteral("Seite") + QString::number(mode); }

QString read(const QString& key, const QString& name) { return core::ReadRegValue(key, name, QString()).trimmed(); }
void write(const QString& key, const QString& name, const QString& value) {
  core::WriteRegValue(core::Hive::CurrentUser, key, name, value);
}

}  // namespace

void EinstellungLesen(std::int16_t mode, printing::BerichtForm& report) {
  printing::ReportDocument& document = report.VSPrinter1();
  const QString kanton = LetterCanton(mode);
  QString settings = read(kindKey(), settingName(mode));
  if (settings.isEmpty()) {
    settings = QStringLiteral("9") + kSep + QString::number(document.PaperBin) + kSep + QStringLiteral("0") + kSep +
               QStringLiteral("1440") + kSep + QStringLiteral("1440") + kSep + QStringLiteral("1440") + kSep +
               QStringLiteral("1440") + kSep;
    write(kindKey(), settingName(mode), settings);
  }
  printing::ApplyGridPageSetup(report, settings);

  // The letters of the earlier versions had a top margin too large for the window envelopes:
  // it is limited once.
  if (mode == 0 || mode == 1) {
    const QString done = QStringLiteral("NeueBriefvorlage") + QString::number(mode);
    // The marker is written only when a margin is actually cut, for example from 3000 to 2500.
    // After that, a larger margin stored later is left alone.
    if (read(kindKey(), done).isEmpty() && document.setup.marginTop > 2500) {
      document.setup.marginTop = 2500;
      write(kindKey(), done, QStringLiteral("Gemacht"));
      // In mode 0 this writes to the canton key, so the read below finds the limited settings.
      EinstellungSpeichern(mode, report);
    }
  }

  if (mode == 0) {
    const QString own = read(cantonKey(kanton), settingName(0));
    if (!own.isEmpty()) {
      printing::ApplyGridPageSetup(report, own);
      return;
    }
    // Reached only when the canton has no settings yet; it receives the general text as read at
    // the start.
    write(cantonKey(kanton), settingName(0), settings);
  }

  // The invoice's old left margin in millimetres becomes the left margin of the invoice and
  // the missing-documents letter, which print alike.
  if (mode == 2 || mode == 10) {
    const QString old = core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("FakturarandLinks"), QString()).trimmed();
    bool ok = false;
    const double millimetres = old.toDouble(&ok);
    // A value that is no number or out of range is ignored and stays in the registry.
    if (!old.isEmpty() && ok && millimetres >= 0 && millimetres < 1000) {
      // About 56.7 twips make a millimetre, so 20 becomes 1134.
      document.setup.marginLeft = static_cast<std::int32_t>(std::lround(millimetres * 56.7));
      EinstellungSpeichern(mode, report);
      // The other mode receives the whole page setup, not just the margin. Emptying the old value
      // afterwards keeps the conversion from running again.
      write(kindKey(), settingName(mode == 2 ? 10 : 2), printing::GridPageSetupText(document));
      write(core::regKeys().gRegKeyRoot, QStringLiteral("FakturarandLinks"), QString());
    }
  }
}

void EinstellungSpeichern(std::int16_t mode, printing::BerichtForm& report) {
  const QString settings = printing::GridPageSetupText(report.VSPrinter1());
  write(mode == 0 ? cantonKey(LetterCanton(0)) : kindKey(), settingName(mode), settings);
  lastStored() = settings;
}

const QString& LastStoredPageSettings() { return lastStored(); }

}  // namespace office
