// printf into a string as long as its result. A translated format may be longer than its Japanese
// (and a text put into it longer than the longest one tried), so a format of the catalogue is never
// written into a buffer of fixed size, where a longer translation would be cut, maybe inside a
// UTF-8 character.
//
// The format attribute lets the compiler check the conversions against the arguments; with a format
// looked up as Format(Tr("..."), ...) it checks the Japanese literal (Tr passes its argument's
// format through), and msgfmt --check holds every translation to the same conversions.
#pragma once

#include <string>

namespace rng {

#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
std::string Format(const char* format, ...);

}  // namespace rng
