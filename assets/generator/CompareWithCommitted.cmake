# Runs the generator into a fresh folder and fails unless it writes the same pictures as are
# committed, each equal to the committed one byte for byte.
#   cmake -DGENERATOR=<program> -DCOMMITTED=<assets folder> -DOUTPUT=<scratch folder>
#         [-DEMULATOR=<qemu-x86_64> -DCPU=<processor model>] -P <this>
# With EMULATOR and CPU the generator runs on that emulated processor instead of this one.
file(REMOVE_RECURSE "${OUTPUT}")
set(launcher "")
if(EMULATOR)
    set(launcher "${EMULATOR}" -cpu "${CPU}")
endif()
# The emulator warns about every feature of the model that it does not emulate; that goes to
# the log only when the run fails.
execute_process(COMMAND ${launcher} "${GENERATOR}" "${OUTPUT}"
    RESULT_VARIABLE result OUTPUT_VARIABLE printed ERROR_VARIABLE complaints)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${result}\n${printed}${complaints}")
endif()
message(STATUS "${printed}")
# The pictures in a folder, by name.
function(list_pictures folder result)
    file(GLOB pictures RELATIVE "${folder}" LIST_DIRECTORIES false
        "${folder}/*.jpg" "${folder}/*.ico" "${folder}/*.cur")
    list(SORT pictures)
    set(${result} "${pictures}" PARENT_SCOPE)
endfunction()
list_pictures("${OUTPUT}" written)
list_pictures("${COMMITTED}" committed)
if(NOT written STREQUAL committed)
    message(FATAL_ERROR "the generator writes ${written}, the committed pictures are ${committed}")
endif()
set(different "")
foreach(name IN LISTS written)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}/${name}" "${COMMITTED}/${name}"
        RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        list(APPEND different ${name})
    endif()
endforeach()
if(different)
    message(FATAL_ERROR "not as committed: ${different}")
endif()
list(LENGTH written count)
message(STATUS "all ${count} pictures are as committed")
