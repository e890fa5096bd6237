# Build rules shared by every subsystem.

set(TMX_WARNINGS -Wall -Wextra)

# Qt modules an engine library may link. An engine never links Widgets,
# PrintSupport or Charts: forms live in a library of their own on top of it.
set(TMX_FORBIDDEN_IN_ENGINE Qt6::Widgets Qt::Widgets Qt6::PrintSupport Qt::PrintSupport Qt6::Charts Qt::Charts)

function(_tmx_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${dir}/*.cpp ${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The moc step of a target runs again whenever its list of sources changes
# (a header added to a globbed folder): the step's own dependencies only cover
# the files it has already seen, so its time stamp is dropped when the list
# differs from the one of the last configuration.
function(_tmx_autogen_follows_sources name sources)
  string(SHA1 hash "${sources}")
  set(record ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}_sources.sha1)
  set(previous "")
  if(EXISTS ${record})
    file(READ ${record} previous)
  endif()
  if(NOT previous STREQUAL hash)
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    file(WRITE ${record} "${hash}")
  endif()
endfunction()

# A subsystem library from every source under its folders. A folder with no
# source yet gives an interface library, so later work only adds files.
function(_tmx_add_library name kind dirs links)
  _tmx_glob_sources(srcs ${dirs})
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  if(srcs)
    _tmx_glob_sources(all ${dirs})
    add_library(${name} STATIC ${all})
    _tmx_autogen_follows_sources(${name} "${all}")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_compile_options(${name} PRIVATE ${TMX_WARNINGS})
    target_link_libraries(${name} PUBLIC ${links})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${links})
  endif()
  set_target_properties(${name} PROPERTIES TMX_KIND ${kind})
endfunction()

# tmx_add_engine(<name> DIRS <dir>... [LINKS <target>...])
# Static library made of every source under the given folders.
function(tmx_add_engine name)
  cmake_parse_arguments(A "" "" "DIRS;LINKS" ${ARGN})
  foreach(lib IN LISTS A_LINKS)
    if(lib IN_LIST TMX_FORBIDDEN_IN_ENGINE)
      message(FATAL_ERROR "Engine library ${name} must not link ${lib}")
    endif()
    if(TARGET ${lib})
      get_target_property(kind ${lib} TMX_KIND)
      if(kind STREQUAL "forms")
        message(FATAL_ERROR "Engine library ${name} must not link the forms library ${lib}")
      endif()
    endif()
  endforeach()
  _tmx_add_library(${name} engine "${A_DIRS}" "${A_LINKS}")
endfunction()

# tmx_add_forms(<name> DIRS <dir>... [LINKS <target>...])
function(tmx_add_forms name)
  cmake_parse_arguments(A "" "" "DIRS;LINKS" ${ARGN})
  _tmx_add_library(${name} forms "${A_DIRS}" "${A_LINKS};Qt6::Widgets")
endfunction()

# Copies the shipped sample data (Ressource, Donnees, Images, Documentations)
# beside the executables, again whenever a file of it changes.
function(tmx_copy_sample_data)
  set(stamps)
  foreach(dir Ressource Donnees Images Documentations)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*)
    set(stamp ${PROJECT_BINARY_DIR}/stamps/${dir}.stamp)
    # A folder missing from the checkout still exists beside the executables
    # (empty), so the program finds the folders it expects.
    set(copy_command)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${dir})
      set(copy_command COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/${dir} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dir})
    endif()
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dir}
      ${copy_command}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${files}
      COMMENT "Copying ${dir}/ beside the executables")
    list(APPEND stamps ${stamp})
  endforeach()
  # Files that stand directly beside the executables.
  foreach(file Changement.txt)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${file})
      set(target ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${file})
      add_custom_command(
        OUTPUT ${target}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${file} ${target}
        DEPENDS ${PROJECT_SOURCE_DIR}/${file})
      list(APPEND stamps ${target})
    endif()
  endforeach()
  add_custom_target(sample_data ALL DEPENDS ${stamps})
endfunction()

# tmx_add_test(<name> DIRS <dir>... LINKS <target>...)
# One GoogleTest executable per subsystem, run by CTest from the program folder.
function(tmx_add_test name)
  cmake_parse_arguments(A "" "" "DIRS;LINKS" ${ARGN})
  _tmx_glob_sources(srcs ${A_DIRS})
  add_executable(${name} ${srcs})
  _tmx_autogen_follows_sources(${name} "${srcs}")
  target_compile_options(${name} PRIVATE ${TMX_WARNINGS}
    -include ${PROJECT_SOURCE_DIR}/tests/common/QtPrinters.h)
  target_compile_definitions(${name} PRIVATE
    TMX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TMX_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  target_link_libraries(${name} PRIVATE ${A_LINKS} tmx_test_main GTest::gtest GTest::gmock)
  add_dependencies(${name} sample_data)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()
