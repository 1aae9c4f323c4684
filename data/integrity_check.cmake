# Runs PRAGMA integrity_check on DB with the sqlite3 TOOL and the extension EXT;
# fails unless the answer is "ok".
string(REGEX REPLACE "\\.so$" "" ext_base "${EXT}")
execute_process(
  COMMAND ${TOOL} -bail -cmd ".load ${ext_base}" "${DB}" "PRAGMA integrity_check;"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "ok")
  message(FATAL_ERROR "integrity_check of ${DB}: '${out}' ${err} (exit ${rc})")
endif()
