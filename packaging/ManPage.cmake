# Writes the gzipped manual page of PROGRAM with help2man: NAME, SYNOPSIS, DESCRIPTION and
# OPTIONS from what its --help prints, the version from its --version, the rest from
# SOURCE/NAME.h2m, whose ENVIRONMENT and FILES default to SOURCE/common-*.h2m. The date is
# the release's (EPOCH), so a rebuild makes the same page.
file(READ ${SOURCE}/${NAME}.h2m include)
foreach(section ENVIRONMENT FILES)
    if(NOT include MATCHES "\\[${section}\\]")
        string(TOLOWER ${section} part)
        file(READ ${SOURCE}/common-${part}.h2m common)
        string(APPEND include "[${section}]\n${common}")
    endif()
endforeach()
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
set(sections ${dir}/${NAME}.h2m)
file(WRITE ${sections} "${include}")
string(REGEX REPLACE "\\.gz$" "" plain ${OUT})
# The window program answers --help and --version without a display.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
set(ENV{LC_ALL} C.UTF-8)
execute_process(
    COMMAND ${HELP2MAN} --no-info --no-discard-stderr --include=${sections} --output=${plain}
            ${PROGRAM}
    RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "help2man failed for ${NAME}: ${err}")
endif()
execute_process(COMMAND gzip -9nf ${plain} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip failed for ${plain}")
endif()
