/*
 * Keeps one services object for the carry-over, whose defaults mostly return empty values or do
 * nothing, so callers can use it before a window installs its own. takeoverServices() hands out
 * the current object and setTakeoverServices swaps it. The old return's arrays and the list of
 * failures live inside the object, so a swap changes them too. The date routine does not depend on
 * which object is installed.
 */
#include "core/TakeoverServices.h"

#include "core/DateText.h"
#include "core/Dates.h"
#include "core/Error.h"
#include "platform/Dialogs.h"

#include <QDate>

namespace core {
namespace {

// Starts with the defaults and is refilled at each swap, so callers can dereference it without a
// null check.
std::unique_ptr<TakeoverServices>& installed() {
  static auto services = std::make_unique<TakeoverServices>();
  return services;
}

}  // namespace

std::vector<TakeoverServices::FormRow> TakeoverServices::formList() { return {}; }
bool TakeoverServices::blnSuccessful() { return false; }
std::int16_t TakeoverServices::gJurTyp() { return 0; }
bool TakeoverServices::schuldbetragUebernehmen() { return false; }
ValueArrays& TakeoverServices::oldArrays() { return old_; }
void TakeoverServices::LesenDBAlt(const QString&, const QString&, std::int32_t) {}
void TakeoverServices::Speichern_Neu(const QString&, const QString&, const QString&, std::int32_t) {}
QString TakeoverServices::UebernahmeAufstellung(const QString&, const QString&, std::int32_t, const QString&, int,
                                               const QString&) {
  return {};
}
void TakeoverServices::EG_Formulare(const QString&, std::int32_t, std::int32_t, bool, bool) {}
void TakeoverServices::setNewMasterValue(const QString&, const QString&) {}
bool TakeoverServices::Checkbox(int) { return false; }
QString TakeoverServices::Form_Lesen_Alt(const QString&, const QString&, const QString&, std::int32_t) { return {}; }
bool TakeoverServices::Form_Erfasst(const QString&, const QString&, std::int32_t) { return false; }
QString TakeoverServices::Auf_Lesen_Alt(const QString&) { return {}; }
void TakeoverServices::SpeichernAufst(const QString&, const QString&, std::int32_t, int) {}
void TakeoverServices::NOTIZEN(std::int32_t, std::int32_t, const QString&) {}
void TakeoverServices::MA(std::int32_t, std::int32_t, int) {}

QString TakeoverServices::NextYear(const QString& date) { return NextYearDate(date); }

void TakeoverServices::noteFailure(const QString& label, const QString& reason) { failures_.push_back({label, reason}); }

// Shows the message first, then notes the failure; the error number appears in the message but not
// in the stored reason.
void TakeoverServices::reportFailure(const Error& error, const QString& label) {
  platform::dialogs().msgBoxVLM(
      error.description() + QLatin1Char(' ') + QString::number(error.number()) + QLatin1Char('\n') + label, 0, QString());
  noteFailure(label, error.description());
}

QString NextYearDate(const QString& date) {
  // Read as the page's date check reads a typed entry, quietly; "C" marks a refused one.
  const QString refused = QStringLiteral("C");
  QString entry = date.trimmed();
  if (entry.isEmpty()) return {};
  const QString normal = Is_Datum(entry, true, refused, QStringLiteral("DD.MM.YYYY"));
  if (normal == refused) return {};
  // Parsed into a QDate so that addYears deals with the calendar: "1.1.2014" is normalised to
  // "01.01.2014" and comes back as "01.01.2015".
  const std::optional<QDate> day = readDate(normal);
  return day ? day->addYears(1).toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

TakeoverServices& takeoverServices() { return *installed(); }

std::unique_ptr<TakeoverServices> setTakeoverServices(std::unique_ptr<TakeoverServices> services) {
  // The old object is moved out before the new one is stored, so the caller can put it back later.
  // References taken from takeoverServices() still point to it and are valid only as long as the
  // returned pointer is kept.
  auto previous = std::move(installed());
  installed() = services ? std::move(services) : std::make_unique<TakeoverServices>();
  return previous;
}

}  // namespace core
