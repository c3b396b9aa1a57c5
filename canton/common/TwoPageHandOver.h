#pragma once

// The hand-over writer of a two-page form that several canton builds share.
namespace canton {

// The records of pages A and B of the form being saved: each page's computed values 0, 1 and
// 2, each followed by the separator. Both records are rebuilt from empty.
void handOverComputedValues0To2OfPagesAB();

}  // namespace canton
