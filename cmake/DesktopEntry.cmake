# Part of `cmake --install`: writes the menu entry, which starts the installed program by its full path. DESTDIR stays
# out of it, since it only stages the files for their real place.

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(ABSOLUTE_PATH programs BASE_DIRECTORY "${prefix}" NORMALIZE OUTPUT_VARIABLE program)
cmake_path(APPEND program quorravel)

# Quoted as the entry's Exec key wants: a backslash, quote, backquote or dollar is escaped, then every backslash once
# more, as in any of the entry's strings; a percent sign is doubled.
set(exec "${program}")
foreach(special [[\]] [["]] [[`]] [[$]])
    string(REPLACE "${special}" "\\${special}" exec "${exec}")
endforeach()
string(REPLACE [[\]] [[\\]] exec "${exec}")
string(REPLACE % %% exec "${exec}")
set(exec "\"${exec}\"")

# Written first in a folder of this destination's own, so that installs into two places at once keep out of each other's
# way, and then installed like any other file.
string(SHA1 destination "$ENV{DESTDIR}${prefix}")
set(entry "${staging}/${destination}/${id}.desktop")
configure_file("${template}" "${entry}" @ONLY)
cmake_path(ABSOLUTE_PATH applications BASE_DIRECTORY "${prefix}" NORMALIZE)
file(INSTALL "${entry}" DESTINATION "${applications}")
file(REMOVE_RECURSE "${staging}/${destination}")
