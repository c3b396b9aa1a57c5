#pragma once

#include <QString>

#include <cstdint>

// Handing the marked extension requests to the canton's own file or e-mail.
namespace office {

class frmBlaetternFristen;

// The canton files of the marked requests. Until they are built they write nothing and
// answer 0 (−1 is the user's cancelled e-mail).
std::int16_t FristExportGE(bool preview, frmBlaetternFristen* window, bool listPerAuthority, int copies, bool spare,
                           const QString& kanton, bool asFile);
std::int16_t FristExportZG(bool preview, frmBlaetternFristen* window, bool listPerAuthority, int copies, bool spare,
                           const QString& kanton, bool asFile);
std::int16_t FristExportVD(bool preview, frmBlaetternFristen* window, bool listPerAuthority, bool spare);

// Dispatches on the canton code: GE and ZG their files, VD its file, every other (ZH too) 0.
std::int16_t FristExportKanton(bool preview, frmBlaetternFristen* window, bool listPerAuthority, int copies,
                               bool spare, const QString& kanton, bool asFile);

}  // namespace office
