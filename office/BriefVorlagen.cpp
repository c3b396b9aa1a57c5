/*
 * Finds the letter template files of kinds 0, 1 and 3, loads their RTF and applies stored page
 * settings to a report document. Callers go through briefVorlagen(), which returns the installed
 * implementation or creates DateiVorlagen when there is none. That class takes its path from
 * BriefVorlagePfad and hands its settings text to SeitenEinstellungAnwenden. gVorlageKanton is
 * shared state: a call for kind 0 may fill it, and a later call for kind 1 then uses that canton.
 */
#include "office/BriefVorlagen.h"

#include "clients/StammLookups.h"
#include "clients/StammWindowServices.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "printing/ReportDocument.h"
#include "shell/CommandTargets.h"
#include "shell/FolderText.h"
#include "platform/Paths.h"

#include <QFile>

namespace office {
namespace {

const QChar kSep(0x00A6);

QString ziffer(std::int16_t sprache) { return sprache > 1 ? QString::number(sprache - 1) : QString(); }

class DateiVorlagen final : public BriefVorlagen {
 public:
  BriefVorlage Vorlage(std::int16_t kind) override {
    QString& kanton = shell::commandState().gVorlageKanton;
    if (kind == 0 && kanton.trimmed().isEmpty()) kanton = core::gProjekt().Kanton();
    BriefVorlage vorlage{BriefVorlagePfad(kind, kanton), {}};
    if (vorlage.pfad.isEmpty()) return vorlage;
    QFile file(platform::resolvePath(vorlage.pfad));
    if (!file.open(QIODevice::ReadOnly)) return vorlage;
    const QByteArray bytes = file.readAll();
    // Leading whitespace is ignored by the test but stays in the bytes. A file that fails the test
    // still returns its path, with ok() false.
    if (bytes.trimmed().startsWith("{\\rtf")) vorlage.rtf = bytes;
    return vorlage;
  }

  void EinstellungLesen(std::int16_t kind, printing::ReportDocument& document) override {
    // The bin field repeats the document's own PaperBin, so applying this default leaves the bin
    // unchanged. The text is applied but not stored.
    const QString standard = QStringLiteral("9") + kSep + QString::number(document.PaperBin) + kSep +
                             QStringLiteral("0") + kSep + QStringLiteral("1440") + kSep + QStringLiteral("1440") +
                             kSep + QStringLiteral("1440") + kSep + QStringLiteral("1440") + kSep;
    QString settings =
        core::ReadRegValue(core::regKeys().gRegKeyKind, QStringLiteral("Seite") + QString::number(kind), QString());
    if (settings.trimmed().isEmpty()) settings = standard;
    SeitenEinstellungAnwenden(settings, document);
  }
};

std::unique_ptr<BriefVorlagen>& installed() {
  static std::unique_ptr<BriefVorlagen> vorlagen;
  return vorlagen;
}

}  // namespace

BriefVorlagen& briefVorlagen() {
  auto& v = installed();
  // setBriefVorlagen destroys the previous object, so a reference returned here must not be kept
  // across that call.
  if (!v) v = std::make_unique<DateiVorlagen>();
  return *v;
}

void setBriefVorlagen(std::unique_ptr<BriefVorlagen> vorlagen) { installed() = std::move(vorlagen); }

QString BriefVorlagePfad(std::int16_t kind, const QString& kanton) {
  const core::Projekt& p = core::gProjekt();
  QString remembered;
  QString base;
  std::int16_t sprache = p.Sprachwahl;
  QString folder = clients::GetVorlagePfad();
  switch (kind) {
    case 0:
      clients::MigrateBriefEinzelKeys(kanton);
      remembered = QStringLiteral("BriefEinzel") + kanton + p.NatJur;
      base = QStringLiteral("FristenBriefEinzel");
      sprache = clients::GetKantonSprache(kanton);
      folder += kanton + QLatin1Char('/');
      break;
    case 1:
      remembered = QStringLiteral("BriefListe");
      base = QStringLiteral("FristenBriefListe");
      sprache = clients::GetKantonSprache(kanton);
      break;
    case 3:
      remembered = QStringLiteral("FileNameEMPFANGSEL") + p.NatJur;
      base = QStringLiteral("Empfang");
      break;
    default:
      return {};
  }
  const QString path = core::ReadRegValue(core::regKeys().gRegKeyRoot, remembered, QString());
  // A remembered file that no longer exists falls through to the default path, which is returned
  // without an existence check.
  if (!path.trimmed().isEmpty() && shell::fileExists(path)) return path;
  // The folder must already end in a separator. Canton "GE" with language 2 gives the folder, then
  // "GE/FristenBriefEinzel1.rtf" for kind 0.
  return folder + base + ziffer(sprache) + QStringLiteral(".rtf");
}

void SeitenEinstellungAnwenden(const QString& settings, printing::ReportDocument& document) {
  const QStringList v = settings.split(kSep);
  // Index 6 is the last one read. A complete text splits into eight parts, because its closing
  // separator adds an empty one.
  if (v.size() < 7) return;
  bool ok = false;
  // All calls share ok, so each result has to be tested before the next call.
  auto number = [&](int i) {
    ok = false;
    return v.at(i).trimmed().toInt(&ok);
  };
  // Changes collect in a copy that is written back at the end; only the bin goes straight to the
  // document. "9¦¦1¦1440¦1440¦-5¦1440¦" sets landscape, keeps the bin (empty) and keeps the top
  // margin (negative).
  printing::ReportPageSetup setup = document.setup;
  if (const int size = number(0); ok && size > 0) setup.paperSize = static_cast<std::int16_t>(size);
  if (const int bin = number(1); ok) document.PaperBin = static_cast<std::int16_t>(bin);
  if (const int orientation = number(2); ok)
    setup.orientation = orientation == 1 ? printing::ReportOrientation::Landscape : printing::ReportOrientation::Portrait;
  std::int32_t* margins[] = {&setup.marginLeft, &setup.marginRight, &setup.marginTop, &setup.marginBottom};
  for (int i = 0; i < 4; ++i)
    if (const int m = number(3 + i); ok && m >= 0) *margins[i] = m;
  document.setup = setup;
}

}  // namespace office
