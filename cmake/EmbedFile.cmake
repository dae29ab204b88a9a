# Files the program needs at run time (the stored screen layouts, kept byte for byte in
# Windows-1251, and the icon) are compiled into it as char arrays, so that it reads no files.
#   embed_file(TARGET FILE SYMBOL): FILE's bytes as `extern const std::string_view SYMBOL`.
# Run as a script (cmake -P) at build time, this file writes one such array.
if(CMAKE_SCRIPT_MODE_FILE)
    file(READ "${INPUT}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    file(WRITE "${OUTPUT}" "#include <string_view>\n\nextern const std::string_view ${SYMBOL};\n"
        "static const char ${SYMBOL}Bytes[] = {${bytes}};\n"
        "const std::string_view ${SYMBOL}(${SYMBOL}Bytes, sizeof ${SYMBOL}Bytes);\n")
    return()
endif()

function(embed_file target file symbol)
    set(input "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
    set(output "${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${symbol}
                -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
        DEPENDS "${input}" "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
        VERBATIM)
    target_sources(${target} PRIVATE "${output}")
endfunction()
