# Builds the delivered database: the engine creates the file and runs the schema script and
# the one-row tables, then tarvoid-mkdb loads the reference files through the program's own
# loader. Everything goes into a temporary file beside the target that is renamed at the end,
# so a failed build never leaves a half-built database behind.
#
# Variables: ISQL (the engine's isql), MKDB (tarvoid-mkdb), DATA_DIR (this folder),
# WORK_DIR (a build folder), OUTPUT (the database file to produce).

foreach(var ISQL MKDB DATA_DIR WORK_DIR OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "BuildDatabase.cmake: ${var} is not set")
  endif()
endforeach()

set(tmp "${OUTPUT}.tmp")
file(REMOVE "${tmp}")

# Paths are quoted SQL literals: double any single quote.
string(REPLACE "'" "''" tmp_sql "${tmp}")
string(REPLACE "'" "''" schema_sql "${DATA_DIR}/schema.sql")
string(REPLACE "'" "''" rows_sql "${DATA_DIR}/initial_rows.sql")

set(script "${WORK_DIR}/create_database.sql")
file(WRITE "${script}"
  "SET SQL DIALECT 3;\n"
  "SET NAMES UTF8;\n"
  "CREATE DATABASE '${tmp_sql}' USER 'SYSDBA' PASSWORD 'masterkey' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;\n"
  "INPUT '${schema_sql}';\n"
  "INPUT '${rows_sql}';\n"
  "COMMIT;\n")

execute_process(COMMAND "${ISQL}" -b -q -i "${script}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  file(REMOVE "${tmp}")
  message(FATAL_ERROR "Creating the database failed (${rc}):\n${out}${err}")
endif()

execute_process(COMMAND "${MKDB}" "${tmp}" "${DATA_DIR}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  file(REMOVE "${tmp}")
  message(FATAL_ERROR "Loading the reference data failed (${rc}):\n${out}${err}")
endif()

file(RENAME "${tmp}" "${OUTPUT}")
