// Code page 932 by tables that core/gen/cp932_table_gen.cpp makes from the host's iconv at build
// time: the codec of builds whose C library has no code page 932 converter (WebAssembly). It gives
// the same bytes as the iconv codec, replacements included.
#pragma once

#include <string>
#include <string_view>

namespace rng::cp932_table {

// As ToCp932: a character the code page cannot hold, or a broken UTF-8 sequence, becomes '?'.
std::string Encode(std::string_view utf8);
// As FromCp932: a byte that starts no character becomes U+FFFD.
std::string Decode(std::string_view cp932);

}  // namespace rng::cp932_table
