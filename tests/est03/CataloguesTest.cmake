# Runs lupdate over the sources the catalogues are made from (est03/translations/sources.txt)
# into a copy of each catalogue, and fails when the copy holds a text without a translation:
# a new text (lupdate adds it unfinished) or one whose translation is unfinished or empty.
# The catalogues in the tree are never written.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -P CataloguesTest.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(STRINGS ${SOURCE_DIR}/est03/translations/sources.txt lines)
set(sources)
foreach(line IN LISTS lines)
  if(line AND NOT line MATCHES "^#")
    list(APPEND sources ${line})
  endif()
endforeach()

set(failures "")
foreach(language es en)
  set(copy ${WORK_DIR}/est03_${language}.ts)
  file(COPY_FILE ${SOURCE_DIR}/est03/translations/est03_${language}.ts ${copy})
  execute_process(COMMAND ${LUPDATE} -silent -locations none -extensions cpp,h,ui ${sources} -ts ${copy}
                  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status}): ${errors}")
  endif()
  file(READ ${copy} text)
  # One match per message: its context is not needed to name it.
  string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\">[^<]*</translation>"
         unfinished "${text}")
  string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation></translation>" empty "${text}")
  foreach(message IN LISTS unfinished empty)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${message}")
    string(APPEND failures "\n  est03_${language}.ts: ${source}")
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "Texts without a translation (run est03/translations/update and translate them):${failures}")
endif()
message(STATUS "Every text of the sources has its Spanish and English translation")
