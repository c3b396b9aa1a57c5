#pragma once

// Marking the open return as done: after the user's yes, today's date goes into the return's
// "Erledigt" and into its master data.
namespace printing {

void EintragErledigt();

}  // namespace printing
