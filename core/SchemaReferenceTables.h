#pragma once

#include "core/SchemaTypes.h"

#include <vector>

// The reference tables of the client database (years, languages, cantons, attributes,
// return types, districts, municipalities and localities, security codes, exchange rates),
// which the reference-data update fills.
namespace core::schema {

std::vector<TableSchema> referenceTables();

}  // namespace core::schema
