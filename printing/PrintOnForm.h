#pragma once

namespace forms {
class PageContent;
struct ScreenDrawState;
}  // namespace forms

namespace printing {

// Prints the data of the current page onto its pre-printed original form: every value where
// the page's position file puts it, then the free-placed texts. With the client short name
// "AUSDRUCK" every position shows its label instead (a position test print).
void PrintOnForm(forms::PageContent& content, const forms::ScreenDrawState& state, double offsetX, double offsetY);

}  // namespace printing
