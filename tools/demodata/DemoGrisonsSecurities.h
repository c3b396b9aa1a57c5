#pragma once

#include <QStringList>

namespace demodata {

// The demo company's securities list: 52 invented entries (designation, valor, nominal,
// currency, tax value, income code, gross income), the first three those of earlier demo
// folders; every fifth from the fourth on is coded "00".
QStringList grDemoSecurities();

}  // namespace demodata
