#pragma once

namespace canton {

// The hand-over writer of a form that hands nothing over: its records stay as they are.
void HandOverNothing();

}  // namespace canton
