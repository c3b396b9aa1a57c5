#pragma once

#include <QString>
#include <memory>

// The date and number forms of the regional settings, as far as the program checks them. The
// program writes dates and amounts in its own fixed forms, never in the machine's, so the
// forms in use are those; tests install others.
namespace platform {

class RegionalFormats {
 public:
  virtual ~RegionalFormats() = default;
  // Today's date in the short date form: "dd.mm.yyyy".
  virtual QString todayShortDate() const;
  // The number 1000 in the number form: "1'000.00".
  virtual QString thousand() const;
};

const RegionalFormats& regionalFormats();
// Installs the forms in use (nothing: the program's own); returns the previous ones.
std::unique_ptr<RegionalFormats> setRegionalFormats(std::unique_ptr<RegionalFormats> formats);

}  // namespace platform
