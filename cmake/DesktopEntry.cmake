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

configure_file("${template}" "${entry}" @ONLY)
