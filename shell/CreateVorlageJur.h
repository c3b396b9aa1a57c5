#pragma once

#include <QString>

namespace shell {

// Makes the legal entities' template folder "VorlageJur" of the data folder from "Vorlage":
// the general templates of every language and each canton's deadline list template. Does
// nothing when "VorlageJur" exists, even empty.
void CreateVorlageJur(const QString& dataFolder);

}  // namespace shell
