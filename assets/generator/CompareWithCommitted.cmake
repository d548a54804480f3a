# Runs the generator into a fresh folder and fails unless every picture it writes equals the
# committed one byte for byte.
#   cmake -DGENERATOR=<program> -DCOMMITTED=<assets folder> -DOUTPUT=<scratch folder> -P <this>
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${result}")
endif()
set(different "")
foreach(name background.jpg lingxi.ico ask.cur explanation.cur verdict.cur)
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
message(STATUS "all five pictures are as committed")
