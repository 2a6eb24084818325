# Writes a gzipped manual page for PROGRAM from what its --help prints (standard output or
# error), so the page says what the program says.
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help ERROR_VARIABLE help_err
                RESULT_VARIABLE rc)
string(APPEND help "${help_err}")
if(NOT rc EQUAL 0 OR help STREQUAL "")
    message(FATAL_ERROR "${NAME} --help failed (${rc})")
endif()
# roff: a backslash is written \e; a line that begins with . or ' is guarded by \&.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(TOUPPER ${NAME} title)
set(page ".TH ${title} 1 \"\" \"svcadjust ${VERSION}\" \"User Commands\"
.SH NAME
${NAME} \\- part of svcadjust, the service program of the Corvel Photo T500/T510
.SH DESCRIPTION
.nf
${help}.fi
.SH FILES
.TP
\\fI$XDG_DATA_HOME/Adjustment Program/CORVEL_PHOTO_T500_T510/\\fR
EEPROM backup file and its digest
.TP
\\fI$XDG_STATE_HOME/svcadjust/\\fR
state, log and printed pages of the built-in virtual printers
.SH SEE ALSO
.BR svcadjust-cli (1),
.BR vprinter (1),
.BR eepdump (1),
.BR vprinter-capture (1);
/usr/share/doc/svcadjust/
")
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
string(REGEX REPLACE "\\.gz$" "" plain ${OUT})
file(WRITE ${plain} "${page}")
execute_process(COMMAND gzip -9nf ${plain} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip failed for ${plain}")
endif()
