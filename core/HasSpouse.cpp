#include "core/HasSpouse.h"

#include "core/FeldValues.h"
#include "core/Projekt.h"

namespace core {
namespace {

constexpr int kVerheiratet = 9;
constexpr int kEingetragenePartnerschaft = 82;

std::function<bool()>& installedRule() {
  static std::function<bool()> rule;
  return rule;
}

// The client's canton is that of the build until the client layer knows its own.
bool masterDataRule() {
  const auto zivilstand = feldNumber(QStringLiteral("ZivilstandID"));
  if (!zivilstand) return false;
  if (*zivilstand != Currency::fromInt(kVerheiratet) && *zivilstand != Currency::fromInt(kEingetragenePartnerschaft))
    return false;
  if (gProjekt().Kanton() == QLatin1String("FL")) return !feldIsTrue(QStringLiteral("MitarbeitVoll"));
  return true;
}

}  // namespace

bool HasSpouse() { return installedRule() ? installedRule()() : masterDataRule(); }

void setHasSpouse(std::function<bool()> rule) { installedRule() = std::move(rule); }

}  // namespace core
