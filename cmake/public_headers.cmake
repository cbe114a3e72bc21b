# vyr_public_headers(OUT): the headers a host compiles against — those that
# declare what VYR_EXPORT marks, and every project header they include, read
# at configure time. Paths are relative to the source tree.
function(vyr_public_headers out)
  file(GLOB_RECURSE headers RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/framework/*.h ${CMAKE_SOURCE_DIR}/providers/*.h
    ${CMAKE_SOURCE_DIR}/scripting/*.h)
  set(public "")
  foreach(header ${headers})
    file(STRINGS ${CMAKE_SOURCE_DIR}/${header} marks REGEX "VYR_EXPORT")
    if(marks)
      list(APPEND public ${header})
    endif()
  endforeach()
  set(queue ${public})
  while(queue)
    list(POP_FRONT queue header)
    file(STRINGS ${CMAKE_SOURCE_DIR}/${header} lines REGEX "^#include \"")
    foreach(line ${lines})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
      if(EXISTS ${CMAKE_SOURCE_DIR}/${included} AND NOT included IN_LIST public)
        list(APPEND public ${included})
        list(APPEND queue ${included})
      endif()
    endforeach()
  endwhile()
  list(SORT public)
  set(${out} ${public} PARENT_SCOPE)
endfunction()
