#pragma once

#include "decrypt/component/Interfaces.h"

#include <QString>

namespace importcrypto {

// The calling thread's error information, as a failed method leaves it for its caller.
void setErrorInfo(const QString& description);
void clearErrorInfo();
// Takes the thread's error information (S_FALSE and null when there is none).
HRESULT takeErrorInfo(IErrorInfo** info);

// A text for the caller, freed with freeString.
char* copyString(const QString& text);
void freeString(char* text);

}  // namespace importcrypto
