#include "clients/Kunde.h"

namespace clients {
namespace {

struct State {
  ReturnContext context;
  core::Felder fristFelder;
};

State& state() {
  static State instance;
  return instance;
}

}  // namespace

ReturnContext& returnContext() { return state().context; }

core::Felder& gFristFelder() { return state().fristFelder; }

void resetReturnContext() {
  state().context = ReturnContext{};
  state().fristFelder = core::Felder{};
}

}  // namespace clients
