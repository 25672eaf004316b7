# Run as `cmake -P` for one window library: FOLDER (its folder in src/ui),
# INCLUDES (its include directories, "|" between them), UNSEEN (the folders
# it must not see, "|" between them), SOURCES (src/), COMPILER, WORK_DIR.
# Each header is preprocessed alone with the library's include directories.
string(REPLACE "|" ";" includes "${INCLUDES}")
string(REPLACE "|" ";" unseen "${UNSEEN}")
set(flags -std=c++20 -fPIC -E)
foreach(dir ${includes})
  list(APPEND flags -I${dir})
endforeach()

# The output of the preprocessor on a file that includes header only.
function(preprocess header out)
  set(probe ${WORK_DIR}/layer_probe_${FOLDER}.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} ${flags} ${probe} RESULT_VARIABLE result
                  OUTPUT_QUIET ERROR_VARIABLE errors)
  set(${out} "${result}: ${errors}" PARENT_SCOPE)
endfunction()

# A header of folder, as src/ writes it.
function(some_header folder out)
  file(GLOB headers RELATIVE ${SOURCES} ${SOURCES}/ui/${folder}/*.h)
  list(GET headers 0 header)
  set(${out} ${header} PARENT_SCOPE)
endfunction()

# An include by a relative path would reach round the include directories.
file(GLOB sources ${SOURCES}/ui/${FOLDER}/*.cpp ${SOURCES}/ui/${FOLDER}/*.h)
foreach(source ${sources})
  file(STRINGS ${source} relative REGEX "^[ \t]*#[ \t]*include[ \t]*\"\\.\\./")
  if(relative)
    message(SEND_ERROR "${source} includes by a relative path: ${relative}")
  endif()
endforeach()

# Its own headers are found, or the hidden ones below prove nothing.
some_header(${FOLDER} own)
preprocess(${own} output)
if(NOT output MATCHES "^0: ")
  message(SEND_ERROR "its own ${own} does not preprocess:\n${output}")
endif()

foreach(folder ${unseen})
  some_header(${folder} header)
  preprocess(${header} output)
  if(NOT output MATCHES "${header}: No such file or directory")
    message(SEND_ERROR "src/ui/${FOLDER} sees ${header} of a folder not below it:\n${output}")
  endif()
endforeach()
