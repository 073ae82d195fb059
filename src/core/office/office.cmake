# The office layer's platform: LibreOffice's C++ UNO API (headers generated from the
# office's type libraries with cppumaker) and zint for the barcode pictures.
# Included from the top CMakeLists.txt after the core library is defined.
set(LO_PROGRAM_DIR /usr/lib/libreoffice/program CACHE PATH "LibreOffice program folder")
set(LO_SDK_DIR /usr/lib/libreoffice/sdk CACHE PATH "LibreOffice SDK folder")
find_program(LO_CPPUMAKER cppumaker HINTS ${LO_SDK_DIR}/bin NO_DEFAULT_PATH REQUIRED)
foreach(lib uno_sal uno_cppu uno_cppuhelpergcc3)
  find_library(LO_${lib} ${lib} HINTS ${LO_SDK_DIR}/lib NO_DEFAULT_PATH REQUIRED)
endforeach()

set(UNO_GEN_DIR ${CMAKE_BINARY_DIR}/uno-include)
set(UNO_RDBS ${LO_PROGRAM_DIR}/types.rdb ${LO_PROGRAM_DIR}/types/offapi.rdb)
add_custom_command(OUTPUT ${UNO_GEN_DIR}/.stamp
  COMMAND ${LO_CPPUMAKER} -Gc -O${UNO_GEN_DIR} ${UNO_RDBS}
  COMMAND ${CMAKE_COMMAND} -E touch ${UNO_GEN_DIR}/.stamp
  DEPENDS ${UNO_RDBS}
  COMMENT "Generating the UNO headers")
add_custom_target(uno_headers DEPENDS ${UNO_GEN_DIR}/.stamp)

add_library(lo_uno INTERFACE)
add_dependencies(lo_uno uno_headers)
target_include_directories(lo_uno SYSTEM INTERFACE ${LO_SDK_DIR}/include ${UNO_GEN_DIR})
target_compile_definitions(lo_uno INTERFACE UNX GCC LINUX CPPU_ENV=gcc3)
# Loaded from /lib, cppuhelper would miss the office's own libraries: the program
# needs the office folder on its run path.
target_link_options(lo_uno INTERFACE "LINKER:-rpath,${LO_PROGRAM_DIR}" "LINKER:-rpath-link,${LO_PROGRAM_DIR}")
target_link_libraries(lo_uno INTERFACE ${LO_uno_cppuhelpergcc3} ${LO_uno_cppu} ${LO_uno_sal})

find_library(ZINT_LIBRARY zint REQUIRED)
find_path(ZINT_INCLUDE_DIR zint.h REQUIRED)
add_library(zint::zint UNKNOWN IMPORTED)
set_target_properties(zint::zint PROPERTIES IMPORTED_LOCATION "${ZINT_LIBRARY}"
                      INTERFACE_INCLUDE_DIRECTORIES "${ZINT_INCLUDE_DIR}")

# Only the UNO driver sees the UNO headers and their definitions; the rest of the
# core library links the UNO libraries through it.
add_dependencies(tesk uno_headers)
target_link_libraries(tesk PRIVATE $<LINK_ONLY:lo_uno> zint::zint)
file(GLOB TESK_UNO_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/uno_*.cpp)
set_source_files_properties(${TESK_UNO_SOURCES}
  TARGET_DIRECTORY tesk PROPERTIES
  COMPILE_DEFINITIONS "UNX;GCC;LINUX;CPPU_ENV=gcc3;TESK_OFFICE_PROGRAM_DIR=\"${LO_PROGRAM_DIR}\""
  COMPILE_OPTIONS "-isystem;${LO_SDK_DIR}/include;-isystem;${UNO_GEN_DIR}")
