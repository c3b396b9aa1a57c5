#pragma once

#include "office/ListTemplate.h"

#include <QByteArray>

namespace office_tests {

// The deadline and due lists' four columns, sorted by the client number.
inline QByteArray deadlineListTemplate() {
  return office::WriteListTemplate({{QStringLiteral("KundenNr"), QStringLiteral("[STPflNummer]"), true, 1200},
                                    {QStringLiteral("Name"), QStringLiteral("[NameSt] [VornameSt]"), false, 3600},
                                    {QStringLiteral("Beantragt bis"), QStringLiteral("[AntragBis]"), false, 1600},
                                    {QStringLiteral("Einzureichen bis"), QStringLiteral("[Fristdatum]"), false, 1600}});
}

}  // namespace office_tests
