# cmake -DINPUT=<file> -DOUTPUT=<file> -DNAME=<constant> -P embed_text.cmake
# Writes OUTPUT as a C++ constant NAME (std::string_view) holding the bytes of INPUT in one raw
# string literal, rewriting it only when the text changed.
file(READ ${INPUT} text)
file(WRITE ${OUTPUT}.tmp "constexpr std::string_view ${NAME} = R\"rngcalc(${text})rngcalc\";\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
