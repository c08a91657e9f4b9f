# Shared settings for the project's own targets.

set(CORVISA_RESOURCES_DIR ${CMAKE_SOURCE_DIR}/resources)

# Where the editor keeps the updater: FWUpdaterFolder/<this>/Pelliton/.
if(WIN32)
    set(PELLITON_PLATFORM_FOLDER "Windows 64 bit")
elseif(APPLE)
    set(PELLITON_PLATFORM_FOLDER "macOS")
else()
    set(PELLITON_PLATFORM_FOLDER "Linux 64 bit")
endif()

# One static library per source folder; include paths are relative to the
# repository root ("session/tvqsession.h").
function(corvisa_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    corvisa_set_warnings(${name})
endfunction()

function(corvisa_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# Lays a resources folder "<name> Resources" beside the executable of target.
function(corvisa_copy_resources target source_dir)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_directory
                "${source_dir}" "$<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}> Resources"
        VERBATIM)
endfunction()
