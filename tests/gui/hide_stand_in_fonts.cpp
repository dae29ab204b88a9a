// Build-time tool: writes the font configuration gui.fonts-by-file and e2e.hidden-font-folders run
// under, the system's own with the stand-in fonts' folders hidden, so that the program must still
// find its fonts, by file. The folders are those of the program's font table.
//   hide_stand_in_fonts FONT_FOLDER OUTPUT.conf
#include "fonttable.h"

#include <cstdio>
#include <fstream>
#include <string_view>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: hide_stand_in_fonts FONT_FOLDER OUTPUT.conf\n");
        return 2;
    }
    const std::string_view fontFolder = argv[1];
    std::ofstream out(argv[2], std::ios::trunc);
    out << R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<!-- The system's configuration, with the stand-in fonts' folders hidden: the program must still
     find them, by file. Written by the build from vcl/fonttable.h. -->
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont>
    <rejectfont>
)";
    for (std::string_view folder : vcl::fonttable::standInFolders())
        out << "      <glob>" << fontFolder << '/' << folder << "/*</glob>\n";
    out << R"(    </rejectfont>
  </selectfont>
</fontconfig>
)";
    out.close();
    if (!out) {
        std::fprintf(stderr, "hide_stand_in_fonts: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
