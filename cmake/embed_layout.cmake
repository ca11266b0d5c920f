# Turns the layout text into a C++ source defining the resource string, with
# the home page's host written into the title text.
file(READ ${INPUT} LAYOUT_TEXT)
string(REGEX MATCH "^[A-Za-z][A-Za-z0-9+.-]*://([^/:?#]+)" HOST_MATCH "${HOME_URL}")
if(NOT HOST_MATCH)
  message(FATAL_ERROR "TESSALY_HOME_URL has no host: ${HOME_URL}")
endif()
string(REPLACE "@TESSALY_HOST@" "${CMAKE_MATCH_1}" LAYOUT_TEXT "${LAYOUT_TEXT}")
file(WRITE ${OUTPUT}
  "// Generated from Unit1.layout; do not edit.\n"
  "#include <string_view>\n"
  "extern const std::string_view kTForm1Layout;\n"
  "const std::string_view kTForm1Layout = R\"tessaly_layout(${LAYOUT_TEXT})tessaly_layout\";\n")
