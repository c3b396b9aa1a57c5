#pragma once

#include <memory>

// The list window's printing of the client lists, until the list designer is installed.
namespace office {

class ListenFenster {
 public:
  virtual ~ListenFenster() = default;
  // Prints (0) or exports (1) the marked shown rows of the client list through the list
  // template of gTemplateKind. Until the list designer is installed nothing is printed.
  virtual void Druckvorschau(int art);
};

ListenFenster& listenFenster();
// Installs the list designer (tests: a recording one); none: the stand-in again.
void setListenFenster(std::unique_ptr<ListenFenster> fenster);

}  // namespace office
