#pragma once

#include <QString>

#include <cstdint>

// The batch jobs over the returns marked in the backup browser: the Zurich area-code change
// and the list of marked return ids for the serial letters.
namespace clients {

class MarkedRows;
struct OpenReturnRefresh;

// Replaces the area code "01 " by "044 " in the phone numbers of every marked, visible return,
// in one transaction; with none marked "Es wurden Keine Steuererklärungen ausgewählt!" and
// nothing changes. A failure rolls everything back and is shown.
void UpdatePhoneAreaCodes(MarkedRows& rows, const OpenReturnRefresh& open);
// The same for one return's TelPrivat, TelGSt, TelGEG and VerTel.
void ReplaceAreaCode01(std::int32_t steuerPfVlId);
// The number with "01 " at its start made "044 "; any other number as it is.
QString AreaCode044(const QString& number);

// The marked returns' ids as "#12#15#" ("#" alone for none); empty until a browser's continue
// job collects them, and emptied at the start of every command.
QString& gMarkedIds();
void CollectMarkedIds(MarkedRows& rows);

}  // namespace clients
