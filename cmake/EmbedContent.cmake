# Writes a C++ source holding the bytes of shipped content files, so the game carries the same
# files it installs and falls back on them when an installed copy is damaged.
# Run as: cmake -DCONTENT_DIR=<content/> -DOUTPUT=<file.cpp> "-DFILES=templates/a.json;..." -P EmbedContent.cmake
set(arrays "")
set(entries "")
set(index 0)
foreach(name IN LISTS FILES)
  file(READ "${CONTENT_DIR}/${name}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char kFile${index}[] = {${bytes}};\n")
  string(APPEND entries "    {\"${name}\", {reinterpret_cast<const char*>(kFile${index}), sizeof kFile${index}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
set(text "// Generated from the shipped content files by cmake/EmbedContent.cmake; do not edit.
#include \"game/content/reading/shipped_content.h\"

#include <array>
#include <utility>

namespace game {

namespace {

${arrays}
}  // namespace

std::string_view ShippedContent(std::string_view name) {
  static const std::pair<std::string_view, std::string_view> kFiles[] = {
${entries}  };
  for (const auto& [file, text] : kFiles)
    if (file == name) return text;
  return {};
}

}  // namespace game
")
file(WRITE "${OUTPUT}.tmp" "${text}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
