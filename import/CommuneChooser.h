#pragma once

#include <QString>

#include <optional>

// The question of the commune chooser: a client whose commune the tool could not find.
namespace clientimport {

struct CommuneQuestion {
  QString displayName;
  QString place;     // as found, "" when missing
  QString postcode;  // as found, "" when missing
};

struct CommuneChoice {
  QString place;        // both empty: the empty entry
  QString postcode;
  bool remember = false;  // "immer diesen Ort bei selbigen Angaben"
};

class CommuneChooser {
 public:
  virtual ~CommuneChooser() = default;
  virtual CommuneChoice choose(const CommuneQuestion& question) = 0;
};

}  // namespace clientimport
