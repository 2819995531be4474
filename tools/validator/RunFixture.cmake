# Copies ASSETS to WORK, applies FIXTURE/fixture.cmake there, runs VALIDATOR on it and expects it to fail with
# every line of FIXTURE/expected.txt somewhere in its output.
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/ DESTINATION ${WORK})

# edit(<file under WORK> SET <member or index...> <JSON value>) or edit(<file> REMOVE <member or index...>):
# string(JSON) on the file's text.
function(edit file op)
    file(READ ${WORK}/${file} content)
    string(JSON content ${op} "${content}" ${ARGN})
    file(WRITE ${WORK}/${file} "${content}")
endfunction()

include(${FIXTURE}/fixture.cmake)

execute_process(COMMAND ${VALIDATOR} --assets ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "the validator passed a broken fixture:\n${output}")
endif()
file(STRINGS ${FIXTURE}/expected.txt expected)
foreach(line IN LISTS expected)
    string(FIND "${output}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the validator did not name the problem \"${line}\":\n${output}")
    endif()
endforeach()
message(STATUS "${output}")
