# Every library includes its headers as "<folder>/X.h" from an include root of its own: a folder in the
# build tree that holds a link to the library's source folder and nothing else. A library (and whatever
# links it) thereby sees its own headers and those of the libraries it links, and a header of a library
# it does not link is not found at all.
function(sorvan_include_root target)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${CMAKE_BINARY_DIR}/include-roots/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
