#pragma once
// Where a line of text may break: after spaces, between CJK characters (keeping closing
// punctuation off a line's start and opening punctuation off its end), and never next to a
// no-break space.

namespace platform {

bool IsCjk(char32_t c);
// Spaces that hang at the end of a line and are dropped there.
bool IsBreakingSpace(char32_t c);
// May a line end between `before` and `after`?
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace platform
