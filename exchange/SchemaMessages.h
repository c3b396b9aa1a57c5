#pragma once

#include "exchange/SchemaDocument.h"

#include <QString>

namespace exchange {

// A validation error of the finished tax-return XML as a line for the user, in the user's
// language: the field's caption from the schema (its code when the schema gives none), ": "
// and what is wrong with it. The validator's own text goes to the action log.
QString SchemaErrorLine(const SchemaDocument& schema, const SchemaDocument::ValidationError& error);

}  // namespace exchange
