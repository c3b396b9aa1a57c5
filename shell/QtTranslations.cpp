/*
 * Swaps the installed Qt translation for that of another language, keeping at most one.
 */
#include "shell/QtTranslations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace shell {
namespace {

// Owns the translator for as long as Qt uses it, since installTranslator does not take ownership.
std::unique_ptr<QTranslator>& installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

QString languageCode(std::int16_t sprachwahl) {
  switch (sprachwahl) {
    case 1: return QStringLiteral("de");
    case 2: return QStringLiteral("fr");
    case 3: return QStringLiteral("it");
    default: return {};
  }
}

}  // namespace

bool LoadQtTranslations(std::int16_t sprachwahl, const QString& folder) {
  // Moved out first, so the holder is already empty if a later step returns false.
  if (std::unique_ptr<QTranslator> old = std::move(installed())) QCoreApplication::removeTranslator(old.get());
  const QString code = languageCode(sprachwahl);
  if (code.isEmpty()) return false;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_") + code, folder) || !QCoreApplication::installTranslator(translator.get()))
    return false;
  // Kept only after success; otherwise the local pointer deletes it.
  installed() = std::move(translator);
  return true;
}

}  // namespace shell
