/*
 * Gathers the versions of the installed canton programs into a query for the web-update page, and
 * checks whether the price list is up to date. StartWebUpdate and CheckKursliste both ask first,
 * then open an address through OpenWebAddress and finish with EndProgram. The price-list date
 * comes from the first field of usysDatum in both KurslisteDatumParam and CheckKursliste, though
 * each opens its own database file.
 */
#include "shell/WebUpdate.h"

#include "core/CantonLayer.h"
#include "core/DBOeffnen.h"
#include "core/Globals.h"
#include "core/Ini.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/FileVersion.h"
#include "shell/FolderText.h"
#include "shell/Menu_Mdi.h"
#include "shell/PageLifecycle.h"
#include "shell/ShellHelpers.h"
#include "shell/SwitchProgram.h"
#include "shell/WebLinks.h"

#include <QDate>

#include <array>
#include <limits>

namespace shell {
namespace {

constexpr int kOkCancel = 1;
constexpr int kYesNo = 4;
constexpr int kInformation = 64;
constexpr int kLastCanton = 27;

// Keeps the last two digits: 2008 and 8 both give "08".
QString twoDigits(int value) { return QStringLiteral("%1").arg(value % 100, 2, 10, QLatin1Char('0')); }

// The first field of the first row of usysDatum, or nothing.
std::optional<QVariant> firstDate(platform::Database& db) {
  auto rows = db.select(QStringLiteral("SELECT * FROM \"usysDatum\""));
  // A failed query, an empty table and a row without fields all count as no date.
  if (!rows.ok() || rows.value().rows.empty() || rows.value().rows.front().isEmpty()) return std::nullopt;
  return rows.value().rows.front().at(0);
}

QDate asDate(const QVariant& value) {
  if (value.canConvert<QDateTime>() && value.toDateTime().isValid()) return value.toDateTime().date();
  const QString text = value.toString().trimmed();
  // Only the first ten characters are compared, so a time after the date does no harm: "31.12.2007
  // 00:00:00" is read by the first format.
  for (const char* format : {"dd.MM.yyyy", "yyyy-MM-dd"}) {
    const QDate date = QDate::fromString(text.left(10), QLatin1String(format));
    if (date.isValid()) return date;
  }
  return {};
}

QString dateText(const QVariant& value) {
  const QDate date = asDate(value);
  // A value that is not a readable date is passed on as its own text.
  return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : value.toString();
}

bool signed16(int number, qint16& value) {
  if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max()) return false;
  value = static_cast<qint16>(number);
  return true;
}

}  // namespace

void EndProgram() {
  if (Menu_Mdi* main = loadedMenuMdi()) main->close();
  platform::dialogs().exitProgram(0);
}

void StartWebUpdate() {
  core::enterProc(QStringLiteral("StartWebUpdate"));
  const QString text = core::GetSprachText(QStringLiteral("Webupdate Start1")) + QStringLiteral("\n\n") +
                       core::GetSprachText(QStringLiteral("Webupdate Start2"));
  if (platform::dialogs().msgBoxVLM(text, kOkCancel, QStringLiteral("Webupdate")) != core::kBtnOK) return;
  OpenWebAddress(QStringLiteral("redirect/webupdate.asp?Jahr=") + QString::number(core::gProjekt().Year()) +
                 QLatin1Char('&') + WebUpdateParams());
  // Reached whether or not the address could be opened; in the second case OpenWebAddress has
  // already shown it in a message.
  EndProgram();
}

QString WebUpdateParams() {
  const core::Projekt& p = core::gProjekt();
  QString params = QStringLiteral("NJ=") + QueryValue(p.NatJur);
  // For the short year 8 this becomes "/BMP08/" when NatJur is "N", otherwise "/BMP08_jur/".
  const QString formFolder = p.NatJur == QLatin1String("N") ? QStringLiteral("/BMP%1/") : QStringLiteral("/BMP%1_jur/");
  for (std::int16_t i = 1; i <= kLastCanton; ++i) {
    const QString kanton = KantonCode(i);
    const QString program = ProgramFile(kanton, p.YearShort());
    // A canton whose program is not installed gets no parameter at all.
    if (program.isEmpty() || !fileExists(program)) continue;
    const QString ini = p.Pfad + kanton + formFolder.arg(twoDigits(p.YearShort())) + QStringLiteral("formset.ini");
    const QString formSet = core::IniRead(QStringLiteral("version"), QStringLiteral("formset"), QStringLiteral("A"), ini);
    // Version 7.1.3 with form set A is sent as "D7.1.3.A".
    params += QLatin1Char('&') + kanton + QLatin1Char('=') +
              QueryValue(QStringLiteral("D") + GetFileVersionText(program) + QLatin1Char('.') + formSet);
  }
  const std::int16_t language = p.Sprachwahl;
  params += language == 2 ? QStringLiteral("&lang=fr") : language == 3 ? QStringLiteral("&lang=it") : QStringLiteral("&lang=de");
  // The date parameter brings its own "&", or is empty, so it is appended without a separator.
  return params + KurslisteDatumParam(false, false);
}

QString GetFileVersionText(const QString& file) {
  if (const auto version = platform::fileVersion(file)) {
    std::array<qint16, 3> numbers{};
    bool ok = true;
    // Each part must fit into 16 bits with sign. One that does not ends the loop and discards the
    // whole version: 7.40000.1 gives the "NotAvailable" text.
    for (std::size_t i = 0; ok && i < numbers.size(); ++i) ok = signed16(version->at(i), numbers.at(i));
    if (ok) return QStringLiteral("%1.%2.%3").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]);
  }
  return core::GetSprachText(QStringLiteral("NotAvailable"));
}

QString KurslisteDatumParam(bool, bool) {
  const core::Projekt& p = core::gProjekt();
  const QString file = p.Pfad + QStringLiteral("EKL") + twoDigits(p.YearShort()) + QStringLiteral(".FISK");
  // Without the file, program year 2008 gives "&KLV=31.12.2007".
  if (!fileExists(file)) return QStringLiteral("&KLV=31.12.") + QString::number(p.Year() - 1);
  auto opened = core::DBOeffnenFNTmp(file, false, true);
  // A file that exists but cannot be opened leaves the parameter out, instead of sending the
  // substitute date of a missing file.
  if (!opened.ok() || !opened.value()) return QString();
  const std::optional<QVariant> date = firstDate(*opened.value());
  return date ? QStringLiteral("&KLV=") + QueryValue(dateText(*date)) : QString();
}

bool CheckKursliste() {
  core::enterProc(QStringLiteral("CheckKursliste"));
  core::Projekt& p = core::gProjekt();
  // Starts after the program year, so that a list for which no date is found does not count as
  // outdated.
  int listYear = p.Year() + 1;
  // Cleared first: it ends up true only if this call has opened the price list.
  p.Kursliste = false;
  if (!p.Kursdb.trimmed().isEmpty() && fileExists(p.Kursdb)) {
    auto opened = core::DBOeffnen(p.Kursdb, false, true);
    if (opened.ok()) {
      if (const std::optional<QVariant> date = firstDate(opened.value())) listYear = asDate(*date).year();
      p.Kursliste = true;
    }
  }
  // Only the years are compared: for program year 2008 a list dated 31.12.2007 is outdated, one
  // dated 01.01.2008 is not. An answer other than Yes leaves the outdated list in use, and the
  // result stays true.
  if (p.Kursliste && listYear < p.Year()) {
    platform::RtfMessage message;
    message.fileName = QStringLiteral("kurslisteprofi.rtf");
    message.style = kYesNo + kInformation;
    message.caption = core::PullAmpersand(core::GetSprachText(QStringLiteral("btnKursliste")));
    message.placeholder = QString::number(p.Year());
    if (platform::dialogs().showRtfMessage(message) == core::kBtnJa) {
      // The link number is put together from "1", the two-digit year and "900": 2008 gives 108900.
      OpenWebAddress(QStringLiteral("redirect/download.asp?LINK_ID=1") + twoDigits(p.YearShort()) + QStringLiteral("900"));
      if (p.FB) {
        CloseMainForm(false);
        ClearAll(false);
        core::cantonLayer().ClearAllKanton();
      }
      EndProgram();
    }
  }
  return p.Kursliste;
}

}  // namespace shell
