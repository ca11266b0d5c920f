# Turns the layout text into a C++ source defining the resource string.
file(READ ${INPUT} LAYOUT_TEXT)
file(WRITE ${OUTPUT}
  "// Generated from Unit1.layout; do not edit.\n"
  "#include <string_view>\n"
  "extern const std::string_view kTForm1Layout;\n"
  "const std::string_view kTForm1Layout = R\"tessaly_layout(${LAYOUT_TEXT})tessaly_layout\";\n")
