#include "office/ListenFenster.h"

namespace office {
namespace {

std::unique_ptr<ListenFenster>& installed() {
  static std::unique_ptr<ListenFenster> fenster;
  return fenster;
}

}  // namespace

void ListenFenster::Druckvorschau(int) {}

ListenFenster& listenFenster() {
  auto& f = installed();
  if (!f) f = std::make_unique<ListenFenster>();
  return *f;
}

void setListenFenster(std::unique_ptr<ListenFenster> fenster) { installed() = std::move(fenster); }

}  // namespace office
