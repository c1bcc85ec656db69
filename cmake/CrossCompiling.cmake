# What a cross build takes from the build machine: the header-only libraries
# (Boost, Eigen, CLI11) and GoogleTest's sources, nothing else.
#
# The libraries' own CMake packages would put all of /usr/include on the
# target's include path, and with it the build machine's C library headers. So
# each gets a folder of its own in the build tree, a link to just its headers,
# and a small package file that find_package() picks up as usual.

set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
set(host_packages ${CMAKE_BINARY_DIR}/host-packages)
include(CMakePackageConfigHelpers)

# Package `name` at `version`: an INTERFACE target `target` whose include folder
# holds `headers` (host paths), each linked under its own name.
function(ardelvik_host_header_package name version target)
  set(folder ${host_headers}/${name})
  file(MAKE_DIRECTORY ${folder})
  foreach(header IN LISTS ARGN)
    get_filename_component(leaf ${header} NAME)
    if(NOT EXISTS ${header})
      message(FATAL_ERROR "${name}: ${header} is missing (scripts/setup installs it)")
    endif()
    file(CREATE_LINK ${header} ${folder}/${leaf} SYMBOLIC)
  endforeach()
  set(dir ${host_packages}/${name})
  file(WRITE ${dir}/${name}Config.cmake
       "if(NOT TARGET ${target})\n"
       "  add_library(${target} INTERFACE IMPORTED GLOBAL)\n"
       "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${folder}\")\n"
       "endif()\n")
  write_basic_package_version_file(${dir}/${name}ConfigVersion.cmake VERSION ${version}
                                   COMPATIBILITY AnyNewerVersion ARCH_INDEPENDENT)
  set(${name}_DIR ${dir} CACHE PATH "${name} headers of the build machine" FORCE)
endfunction()

file(STRINGS /usr/include/boost/version.hpp boost_version_line REGEX "define BOOST_LIB_VERSION")
string(REGEX MATCH "[0-9]+_[0-9]+" boost_version "${boost_version_line}")
string(REPLACE "_" "." boost_version "${boost_version}")
ardelvik_host_header_package(Boost ${boost_version} Boost::headers /usr/include/boost)
ardelvik_host_header_package(Eigen3 3.4 Eigen3::Eigen /usr/include/eigen3/Eigen /usr/include/eigen3/unsupported)
ardelvik_host_header_package(CLI11 2.1 CLI11::CLI11 /usr/include/CLI)

# GoogleTest for the target, from Debian's sources (libgtest-dev); its package
# file then only confirms the targets are there.
if(ARDELVIK_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  file(WRITE ${host_packages}/GTest/GTestConfig.cmake "# GTest::gtest comes from /usr/src/googletest\n")
  write_basic_package_version_file(${host_packages}/GTest/GTestConfigVersion.cmake VERSION 1.12
                                   COMPATIBILITY AnyNewerVersion ARCH_INDEPENDENT)
  set(GTest_DIR ${host_packages}/GTest CACHE PATH "GoogleTest built for the target" FORCE)
endif()
