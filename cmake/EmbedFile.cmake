file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE "${OUTPUT}" "#include <string_view>\n\nextern const std::string_view ${SYMBOL};\n"
    "static const char data[] = {${bytes}};\n"
    "const std::string_view ${SYMBOL}(data, sizeof data);\n")
