#pragma once

#include <QString>

#include <cstdint>

// Handing the marked extension requests to the canton's own file or e-mail.
namespace office {

class frmBlaetternFristen;

// The Vaud file of the marked requests. Until it is built it writes nothing and answers 0.
std::int16_t FristExportVD(bool preview, frmBlaetternFristen* window, bool listPerAuthority, bool spare);

// Dispatches on the canton code: GE and ZG their files (EmailFristenGE, EmailFristenZG), VD
// its file, every other (ZH too) 0; −1 is the user's cancelled e-mail.
std::int16_t FristExportKanton(bool preview, frmBlaetternFristen* window, bool listPerAuthority, int copies,
                               bool spare, const QString& kanton, bool asFile);

}  // namespace office
