# gc_folder_library(NAME [DIRS dir...] [LINKS target...] [EXCLUDE file...])
# One static library from every .c/.cpp below the listed folders (default: the current one),
# except the files excluded (paths relative to the current folder).
function(gc_folder_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS;EXCLUDE" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(APPEND sources ${found})
  endforeach()
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# gc_test_debug_info(TARGET): the test code keeps its whole debug information (a failing test
# is debugged where it fails), compressed: the test programs link every library of their area,
# and uncompressed they would be most of the build folder.
function(gc_test_debug_info target)
  target_compile_options(${target} PRIVATE -gz=zlib)
  target_link_options(${target} PRIVATE -Wl,--compress-debug-sections=zlib)
endfunction()

# gc_area_tests(AREA LINKS target...)
# One GoogleTest program per area, AREA_tests, from every tests/AREA/test_*.cpp (a new file joins
# it without an edit here); tests/AREA/support/*.cpp is the library AREA_test_support, which
# other areas may link, and tests/common (the library test_common) serves every area. CTest still
# runs each test in a process of its own. Each test carries the label of its area and of its
# kind (see gc_test_labels): unit, or program (it runs a whole program), with screenshot as well
# when it looks at the program's pictures; ctest -L unit is the quick loop.
function(gc_area_tests area)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${area})
  set(definitions
    GC_SOURCE_DIR="${CMAKE_SOURCE_DIR}" GC_FIXTURES_DIR="${dir}/fixtures" GC_BINARY_DIR="${CMAKE_BINARY_DIR}")
  file(GLOB support CONFIGURE_DEPENDS ${dir}/support/*.cpp)
  set(support_lib)
  if(support)
    add_library(${area}_test_support STATIC ${support})
    target_include_directories(${area}_test_support PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${area}_test_support PUBLIC ${ARG_LINKS} test_common GTest::gtest)
    target_compile_definitions(${area}_test_support PRIVATE ${definitions})
    gc_test_debug_info(${area}_test_support)
    set(support_lib ${area}_test_support)
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/test_*.cpp)
  if(NOT tests)
    return()
  endif()
  set(target ${area}_tests)
  add_executable(${target} ${tests})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${support_lib} ${ARG_LINKS} test_common GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE ${definitions})
  gc_test_debug_info(${target})
  # the kinds are read from the files: an edited file is read again (a configuration is quick)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tests})
  gc_test_labels(${area} ${target} ${tests})
endfunction()

# gc_test_suites(SOURCE OUT): the gtest filter patterns that match the tests the file defines
# (plain and fixture suites, and the instances of its parameterised suites).
function(gc_test_suites source out)
  file(STRINGS ${source} lines REGEX "^(TEST|TEST_F|TEST_P)\\([A-Za-z0-9_]+")
  set(patterns)
  foreach(line ${lines})
    string(REGEX REPLACE "^TEST(_F|_P)?\\(([A-Za-z0-9_]+).*" "\\2" suite "${line}")
    list(APPEND patterns "${suite}.*" "*/${suite}.*")
  endforeach()
  list(REMOVE_DUPLICATES patterns)
  set(${out} ${patterns} PARENT_SCOPE)
endfunction()

# gc_test_labels(AREA TARGET SOURCE...): discovers the program's tests and labels each with its
# area and its kind, read from each file: a file that includes a runner of whole programs (of
# built ones: tests/common ProgramRun.h, BackgroundProgram.h; in the test's process:
# app/Program.h, tests/app/support DemoRun.h) holds program tests, and screenshot ones (labelled
# program and screenshot) when it looks at a program's pictures (--screenshot, readScreenshot);
# a file that includes tests/common PeerTimeOut.h holds peer tests, which wait in real time for
# a peer's time-out to fire; every other test is a unit test. A suite defined in such a file
# takes its kind wherever its tests are. The unit filter excludes the others rather than naming
# its own, so that a test is discovered whatever its kind.
function(gc_test_labels area target)
  set(program)
  set(screenshot)
  set(peer)
  foreach(source ${ARGN})
    file(READ ${source} text)
    if(text MATCHES "#include \"(common/ProgramRun|common/BackgroundProgram|app/Program|app/support/DemoRun)\\.h\"")
      gc_test_suites(${source} suites)
      if(text MATCHES "--screenshot|readScreenshot\\(")
        list(APPEND screenshot ${suites})
      else()
        list(APPEND program ${suites})
      endif()
    elseif(text MATCHES "#include \"common/PeerTimeOut\\.h\"")
      gc_test_suites(${source} suites)
      list(APPEND peer ${suites})
    endif()
  endforeach()
  list(REMOVE_ITEM program ${screenshot})
  set(others ${program} ${screenshot} ${peer})
  set(unit_filter)
  if(others)
    list(JOIN others ":" others)
    set(unit_filter "-${others}")
  endif()
  list(JOIN screenshot ":" screenshot_filter)
  list(JOIN program ":" program_filter)
  list(JOIN peer ":" peer_filter)
  # The discovery's properties cannot carry a list, so the labels are set by a script of their
  # own that CTest reads after the discovered tests, from the lists of their names.
  set(labels_script ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
  set(script "")
  foreach(kind unit program screenshot peer)
    if(kind STREQUAL "unit" OR ${kind}_filter)
      set(filter)
      if(${kind}_filter)
        set(filter TEST_FILTER "${${kind}_filter}")
      endif()
      # above the four minutes a test's program run may take (tests/common/ProgramRun.h)
      gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 ${filter} TEST_LIST ${target}_${kind}
        PROPERTIES TIMEOUT 600)
      set(labels "${area};${kind}")
      if(kind STREQUAL "screenshot")
        set(labels "${area};program;screenshot")
      endif()
      string(APPEND script "if(${target}_${kind})\n"
        "  set_tests_properties(\${${target}_${kind}} PROPERTIES LABELS \"${labels}\")\n"
        "endif()\n")
    endif()
  endforeach()
  file(WRITE ${labels_script} "${script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_script})
endfunction()
