/*
 * Finds the template file of a list, reads its columns and scales them into the format, heading
 * and field strings of a grid. The canton in gVorlageKanton is shared state: FristVorlageKanton
 * and FristListenLayout set it, and the file-based source reads it for kind 5, so it has to be set
 * before the columns are asked for. The source of the columns can be replaced through
 * setListenVorlagen.
 */
#include "office/FristVorlagen.h"

#include "clients/DbAccess.h"
#include "clients/StammLookups.h"
#include "core/FileDialogs.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "office/ListDesigner.h"
#include "platform/Dialogs.h"
#include "shell/CommandTargets.h"
#include "shell/FolderText.h"

namespace office {
namespace {

// Kinds other than 5, 6 and 7 leave the path empty and so get no columns.
class DateiListenVorlagen final : public ListenVorlagen {
 public:
  std::vector<ListenSpalte> Spalten(std::int16_t kind) override {
    QString path;
    if (kind == 5) {
      const QString& chosen = shell::commandState().gVorlageKanton;
      const QString kanton = chosen.isEmpty() ? core::gProjekt().Kanton() : chosen;
      path = ListDesigner::CantonTemplate(kanton, clients::GetKantonSprache(kanton));
    } else if (kind == 6 || kind == 7) {
      // The default name carries the language digit: with Sprachwahl 2 the client list falls back
      // to VorlageKunden1.grd in the template folder.
      path = core::ReadRegValue(core::regKeys().gRegKeyRoot,
                                kind == 6 ? QStringLiteral("FileNameKundenListe") : QStringLiteral("FileNameFaelligListe"),
                                clients::GetVorlagePfad() + (kind == 6 ? QStringLiteral("VorlageKunden") : QStringLiteral("VorlageFaellig")) +
                                    SprachZiffer() + QStringLiteral(".grd"));
    }
    // A missing file gives no columns silently, while one that exists but cannot be read is named
    // to the user first.
    if (path.trimmed().isEmpty() || !shell::fileExists(path)) return {};
    const ListTemplateRead read = LoadListTemplate(path);
    if (!read.columns) {
      platform::dialogs().msgBoxVLM(ListTemplateMessage(path, read.reason), 0, core::gProjekt().Caption);
      return {};
    }
    return *read.columns;
  }
};

std::unique_ptr<ListenVorlagen>& installed() {
  static std::unique_ptr<ListenVorlagen> vorlagen = std::make_unique<DateiListenVorlagen>();
  return vorlagen;
}

bool holdsListTemplate(const QString& folder, const QString& kanton) {
  // A blank canton would make the path point into the template folder itself, and a general
  // template there would pass for a canton's own.
  if (kanton.trimmed().isEmpty()) return false;
  // One of the three language versions is enough, whichever language is in use.
  for (const char* name : {"VorlageFristen.grd", "VorlageFristen1.grd", "VorlageFristen2.grd"})
    if (shell::fileExists(folder + kanton + QLatin1Char('/') + QLatin1String(name))) return true;
  return false;
}

}  // namespace

ListenVorlagen& listenVorlagen() { return *installed(); }

void setListenVorlagen(std::unique_ptr<ListenVorlagen> vorlagen) {
  // Null puts the file-based source back. The former source is destroyed here, so a reference from
  // an earlier listenVorlagen() call must not be used afterwards.
  installed() = vorlagen ? std::move(vorlagen) : std::make_unique<DateiListenVorlagen>();
}

QString SprachZiffer() {
  // Sprachwahl 1 gives "", 2 gives "1" and 3 gives "2"; values below 1 give "" as well.
  const int digit = core::gProjekt().Sprachwahl - 1;
  return digit > 0 ? QString::number(digit) : QString();
}

QString FristVorlageKanton(std::int32_t returnId, const QString& templateFolder) {
  const auto rows = clients::take(clients::kundeDb().select(
      QStringLiteral("SELECT k.\"KantonBez\" FROM \"A_SteuerPflV\" v JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\""
                     " JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\" WHERE v.\"SteuerPfVlID\" = ?"),
      {returnId}));
  const QString kanton = rows.rows.empty() ? QString() : rows.rows.front().at(0).toString();
  QString& current = shell::commandState().gVorlageKanton;
  // Cleared when the canton has no template, so that the canton of an earlier return does not
  // linger.
  current = holdsListTemplate(templateFolder, kanton) ? kanton : QString();
  return current;
}

FristListe FristListenLayout(const QString& kanton, int totalWidth, std::int16_t kind) {
  shell::commandState().gVorlageKanton = holdsListTemplate(clients::GetVorlagePfad(), kanton) ? kanton : QString();
  const std::vector<ListenSpalte> columns = listenVorlagen().Spalten(kind);
  FristListe liste;
  if (columns.empty()) return liste;
  const double total = totalWidth == 0 ? 10000 : totalWidth;
  double sum = 0;
  for (const ListenSpalte& column : columns) sum += column.width;
  for (std::size_t j = 0; j < columns.size(); ++j) {
    const bool last = j + 1 == columns.size();
    // Each column gets its share of the total: widths 1 and 3 over 10000 give 2500 and 7500, so
    // formats reads "<2500|<7500;". If the template's widths add up to 0, the columns get width 0
    // instead of a division by zero.
    const double width = sum > 0 ? core::AufRunden(total * columns[j].width / sum) : 0;
    liste.formats += QLatin1Char('<') + QString::number(static_cast<long long>(width)) + (last ? u';' : u'|');
    liste.headers += columns[j].heading + (last ? u';' : u'|');
    liste.fields += QLatin1Char('\t') + columns[j].field;
  }
  liste.spalten = columns;
  return liste;
}

QStringList ListenKopf(const FristListe& liste) {
  QString headers = liste.headers;
  if (headers.endsWith(QLatin1Char(';'))) headers.chop(1);
  return headers.split(QLatin1Char('|'));
}

QString ListenVorlagePfad(const QString& valueName, const QString& defaultPath) {
  QString path = core::ReadRegValue(core::regKeys().gRegKeyRoot, valueName, defaultPath);
  while (!path.trimmed().isEmpty() && !shell::fileExists(path)) path = core::ChooseGridListFile(false, path);
  return path;
}

}  // namespace office
