/*
 * Runs a writing operation as one transaction and turns its failures into a message box. Database
 * errors travel as exceptions: must throws FristenDbFehler on a failed result, which leaves the
 * body at once, and the loop here catches it. A lock can lead to another round, so a body has to
 * be repeatable from its first line.
 */
#include "office/FristenTransaktion.h"

#include "core/DbState.h"
#include "core/Error.h"
#include "clients/ReturnHooks.h"
#include "core/Projekt.h"
#include "platform/Dialogs.h"
#include "platform/Transaction.h"

namespace office {
namespace {

constexpr int kRetry = 4;
constexpr int kRetryCancel = 5;

}  // namespace

void must(const platform::DbResult<void>& result) {
  if (!result.ok()) throw FristenDbFehler{result.error()};
}

bool FristenTransaktion(const QString& operation, const std::function<void(platform::Database&)>& body,
                        const std::function<void()>& restore) {
  auto& db = core::gKundeDB();
  if (!db) {
    platform::dialogs().msgBoxVLM(operation + QStringLiteral(": 3420"), 0, core::gProjekt().Caption);
    return false;
  }
  for (;;) {
    platform::DbError error;
    try {
      // Local to the try block, so a failed attempt's transaction has ended before the restore
      // step and the message box.
      auto transaction = must(platform::Transaction::begin(*db));
      body(*db);
      must(transaction.commit());
      return true;
    } catch (const FristenDbFehler& failure) {
      error = failure.error;
    } catch (const core::Error& failure) {
      error = platform::dbError(platform::DbErrorKind::Other, failure.description(), failure.number());
    }
    // Runs before the retry question, so a repeated body finds the grid in its starting state.
    if (restore) restore();
    const QString text = operation + QStringLiteral(": ") + error.description() + QLatin1Char(' ') +
                         QString::number(error.number);
    if (error.kind == platform::DbErrorKind::Locked) {
      if (platform::dialogs().msgBoxVLM(text, kRetryCancel, core::gProjekt().Caption) != kRetry) return false;
      clients::Pau_se();
      continue;
    }
    platform::dialogs().msgBoxVLM(text, 0, core::gProjekt().Caption);
    return false;
  }
}

}  // namespace office
