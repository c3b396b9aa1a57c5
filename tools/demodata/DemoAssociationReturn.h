#pragma once

#include <QString>

#include <optional>

namespace platform {
class Database;
}

// The returns of the demo association (association/*.json, one seed per form) and of the
// tax-exempt demo foundation (foundation/*.json): their pages written and computed as the
// program saves them, with the hand-over records the tax forms read, in the demo's open
// form-data database.
namespace demodata {

std::optional<QString> writeDemoAssociationReturn(platform::Database& database);
std::optional<QString> writeDemoFoundationReturn(platform::Database& database);

}  // namespace demodata
