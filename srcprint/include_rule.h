#pragma once
// Which source lines are include directives, and the file name they give.

#include <string>
#include <string_view>

namespace srcprint {

// Looks for {$I, else (*$I, else {$i, else (*$i; the line is an include directive when the
// character after the found prefix is neither "+" nor "-" ({$I+} and {$I-} switch I/O
// checking). So {$IFDEF DEBUG} is a directive, of a file named FDEF. A prefix at the very
// end of a line, with no character after it, names no file and is not a directive.
bool ISINCLUDE(std::string_view line);

// The name after the first "$I" (else "$i"): blanks skipped, then up to a blank, "}" or
// "*", at most 66 characters. No extension is added.
std::string INCLUDENAME(std::string_view line);

}  // namespace srcprint
