// Code page 932: the byte widths that column formats count and the bytes that files hold.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rng {

// Bytes that UTF-8 text takes in code page 932: ASCII and half-width katakana 1, the rest 2.
size_t Cp932Width(std::string_view utf8);

// Pads to `width` code-page-932 bytes, as printf's "%-Ns" (left) or "%Ns" (right) would.
std::string PadCp932(std::string_view utf8, size_t width, bool leftAlign);

// Encodes UTF-8 text to code page 932; a character it cannot hold becomes '?'.
std::string ToCp932(std::string_view utf8);
// Decodes code page 932 bytes to UTF-8; an invalid byte becomes U+FFFD.
std::string FromCp932(std::string_view cp932);

// Encodes to code page 932 with every "\n" written as CR LF, as text-mode files hold it.
std::string ToCp932Crlf(std::string_view utf8);

}  // namespace rng
