# A library is a folder of units; a unit is a subfolder of .cpp/.hpp files.
# Sources are collected per folder so that adding a file needs no edit of a CMakeLists.txt.
function(add_unit_library name root)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${root}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  else()
    # A library whose units have not been written yet links as nothing.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
  endif()
endfunction()
