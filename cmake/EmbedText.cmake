# Writes a C++ source that holds the bytes of FILE as the array NAME (a zero byte after them) and NAME##Size, their
# count. Run as a script: cmake -DFILE=... -DOUT=... -DNAME=... -P EmbedText.cmake. The source is rewritten only
# when the bytes change, so an unchanged file costs no rebuild.
file(READ "${FILE}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(base "${FILE}" NAME)
file(WRITE "${OUT}.tmp"
  "// The bytes of ${base}, written at build time.\n"
  "#include <cstddef>\n"
  "extern const char ${NAME}[];\n"
  "extern const std::size_t ${NAME}Size;\n"
  "const char ${NAME}[] = {${bytes}0};\n"
  "const std::size_t ${NAME}Size = sizeof(${NAME}) - 1;\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${OUT}.tmp" "${OUT}")
file(REMOVE "${OUT}.tmp")
