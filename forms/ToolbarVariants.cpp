/*
 * Finds a build's toolbar row by a case-sensitive search for its canton code. The returned
 * references point to constant static data and stay valid throughout the run.
 */
#include "forms/ToolbarVariants.h"

#include "core/Projekt.h"

#include <array>
#include <utility>

namespace forms {
namespace {

// Both flags are false, which is the result for an unknown or empty code.
constexpr ToolbarVariants kWithoutButton{};

constexpr std::array<std::pair<const char*, ToolbarVariants>, 5> kRows{{
    {"GE", {.testButton = true, .testButtonNeedsPage = true}},
    {"ZG", {.testButton = true, .testButtonNeedsPage = true}},
    {"BE", {.testButton = true}},
    {"BL", {.testButton = true}},
    {"VD", {.testButton = true}},
}};

}  // namespace

const ToolbarVariants& toolbarVariants(const QString& canton) {
  for (const auto& [code, row] : kRows)
    if (canton == QLatin1String(code)) return row;
  return kWithoutButton;
}

const ToolbarVariants& toolbarVariants() { return toolbarVariants(core::gProjekt().Kanton()); }

}  // namespace forms
