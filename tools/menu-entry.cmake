# Writes the menu entry when the game is installed, starting the program by its whole path, as desktops read Exec=:
# a path that holds a reserved character goes in double quotes, inside which ", `, $ and \ take a backslash; a % is
# doubled, lest it read as a field code; and, the value being a string, each backslash is escaped once more.
#   program      the installed program's whole path
#   template     the entry, with @exec@ where the command goes
#   entries      a folder of the build to write it in, then install it from
#   destination  the folder it is installed to

set(exec "${program}")
if(exec MATCHES "[ \t\n\"'\\<>~|&;$*?#`()]")
  string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\t" "\\t" exec "${exec}")
string(REPLACE "\n" "\\n" exec "${exec}")
string(REPLACE "\r" "\\r" exec "${exec}")

# One written entry for each command, so that installs under other prefixes at the same time write apart.
string(SHA1 written "${exec}")
configure_file("${template}" "${entries}/${written}/parvola.desktop" @ONLY)
file(INSTALL "${entries}/${written}/parvola.desktop" DESTINATION "${destination}")
