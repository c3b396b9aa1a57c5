#pragma once

#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace printing {
class ReportDocument;
}

// The list window's options and printing, until the list designer is installed.
namespace office {

// The options of a deadline list.
struct ListenOptionen {
  bool vertreter = true;    // the representative's lines in the page foot
  bool hoch = true;         // portrait, else landscape
  bool leerzeile = false;   // a blank row before each entry
  bool trennlinie = true;   // lines between the rows
  double schriftgrad = 9;   // body font size
};

class ListenFenster {
 public:
  virtual ~ListenFenster() = default;
  // Prints (0) or exports (1) the marked shown rows of the client list through the list
  // template of gTemplateKind. Until the list designer is installed nothing is printed.
  virtual void Druckvorschau(int art);
  // The options of the deadline list (kind 5, the canton key) or the due list (kind 7, the
  // product key), with their defaults.
  virtual ListenOptionen Optionen(std::int16_t kind);
  // Adds the filled entries to the document's open table in the options' font size, each
  // split into its cells at the tabs (the text before the first one is not a cell), a blank
  // row before each with `leerzeile`; in the order given.
  virtual void GridDrucken(printing::ReportDocument& document, const std::vector<QString>& entries,
                           const ListenOptionen& optionen);
};

ListenFenster& listenFenster();
// Installs the list designer (tests: a recording one); none: the stand-in again.
void setListenFenster(std::unique_ptr<ListenFenster> fenster);

}  // namespace office
