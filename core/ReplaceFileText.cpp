/*
 * Passes a file replacement to the platform layer and turns a failure into a translated message.
 */
#include "core/ReplaceFileText.h"

#include "core/Texts.h"
#include "platform/ReplaceFile.h"

#include <QDir>

namespace core {

std::optional<QString> ReplaceFileShown(const QString& source, const QString& target) {
  const std::optional<platform::ReplaceFailure> failure = platform::replaceFileFailure(source, target);
  if (!failure) return std::nullopt;
  // The key is translated before arg() fills it, so both placeholders must survive in each
  // translation.
  const QString key = failure->step == platform::ReplaceFailure::Step::MakeFolder
                          ? QStringLiteral("Der Ordner %1 kann nicht angelegt werden: %2")
                          : QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2");
  return GetSprachText(key).arg(QDir::toNativeSeparators(failure->path), failure->reason);
}

}  // namespace core
