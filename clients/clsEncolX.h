#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"

#include <cstdint>
#include <vector>

// The column positions of the representative firm's table A_Vertreter, by which
// gVertreterFelder is indexed; 0 while the column is missing.
namespace clients {

class clsEncolX {
 public:
  std::int16_t VertreterID = 0;
  std::int16_t VAdresse = 0;
  std::int16_t VPLZ = 0;
  std::int16_t VOrt = 0;
  std::int16_t VTel = 0;
  std::int16_t VEmail = 0;
  std::int16_t VName = 0;
  std::int16_t GUI = 0;
  std::int16_t MWSTNr = 0;
  std::int16_t MandNr = 0;
  std::int16_t FAXNr = 0;
  std::int16_t VVorName = 0;  // column VVorname
  std::int16_t VHausNr = 0;
};

struct EncolXMember {
  const char* column;
  std::int16_t clsEncolX::*member;
};

const std::vector<EncolXMember>& encolXMembers();

clsEncolX& gEncolX();

// Makes gEncolX anew from the columns of A_Vertreter in table order; every column takes a
// position, one that no member names is reported in internal mode.
platform::DbResult<void> BuildEncolX(platform::Database& kundeDb);

}  // namespace clients
