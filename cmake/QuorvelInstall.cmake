# Runs at install time, after the program folder has been copied. The prefix
# is only known now (`cmake --install --prefix` overrides the configured one),
# so the files that name installed paths are written here. file(INSTALL) adds
# DESTDIR and records the files in the install manifest.
#
# Set by the caller: QV_STAGE_DIR (a scratch folder in the build tree),
# QV_DESKTOP_TEMPLATE, QV_LIBDIR, QV_BINDIR, QV_DATADIR (as GNUInstallDirs
# gives them, relative to the prefix or absolute).

function(qv_installed_path out dir)
    if(IS_ABSOLUTE "${dir}")
        set(${out} "${dir}" PARENT_SCOPE)
    else()
        set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
    endif()
endfunction()

# One argument of a desktop entry's Exec key: quoted when it holds a reserved
# character, then escaped once more as a desktop-entry string value, and with
# "%" doubled so that it is not taken for a field code.
function(qv_exec_argument out text)
    string(REGEX MATCH "[] \t\n\"'\\\\><~|&;$*?#()`[]" reserved "${text}")
    if(reserved)
        string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" text "${text}")
        set(text "\"${text}\"")
    endif()
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "%" "%%" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text for a POSIX shell single-quoted string.
function(qv_shell_quote out text)
    string(REPLACE "'" "'\\''" text "${text}")
    set(${out} "'${text}'" PARENT_SCOPE)
endfunction()

qv_installed_path(program_dir "${QV_LIBDIR}/quorvel")
qv_installed_path(bin_dir "${QV_BINDIR}")
qv_installed_path(data_dir "${QV_DATADIR}")
file(MAKE_DIRECTORY "${QV_STAGE_DIR}")

qv_exec_argument(QV_EXEC_PROGRAM "${program_dir}/Quorvo")
configure_file("${QV_DESKTOP_TEMPLATE}" "${QV_STAGE_DIR}/quorvo.desktop" @ONLY)
file(INSTALL DESTINATION "${data_dir}/applications" TYPE FILE FILES "${QV_STAGE_DIR}/quorvo.desktop")

# The launcher finds the editor relative to itself, so it also works from a
# DESTDIR staging folder and through a symbolic link.
file(RELATIVE_PATH relative "${bin_dir}" "${program_dir}/Quorvo")
qv_shell_quote(relative "${relative}")
file(WRITE "${QV_STAGE_DIR}/quorvo"
    "#!/bin/sh\n"
    "# Starts the installed Quorvo editor with the given arguments.\n"
    "here=$(dirname \"$(readlink -f \"$0\")\")\n"
    "exec \"$here\"/${relative} \"$@\"\n")
file(INSTALL DESTINATION "${bin_dir}" TYPE PROGRAM FILES "${QV_STAGE_DIR}/quorvo")
