# Third-party libraries, all from Debian packages.
set(CMAKE_AUTOMOC ON)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets OpenGL Network Multimedia Test Svg Xml)
find_package(OpenGL REQUIRED)
find_package(cJSON REQUIRED)

# cJSON's package config names its target "cjson" already; make sure the include path travels with it.
if(TARGET cjson)
  set_property(TARGET cjson APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${CJSON_INCLUDE_DIRS}")
endif()

# mbed TLS 2.28 ships no CMake package: gather its three libraries into one interface target.
find_path(MBEDTLS_INCLUDE_DIR mbedtls/ssl.h REQUIRED)
find_library(MBEDTLS_LIBRARY mbedtls REQUIRED)
find_library(MBEDX509_LIBRARY mbedx509 REQUIRED)
find_library(MBEDCRYPTO_LIBRARY mbedcrypto REQUIRED)
add_library(mbedtls_all INTERFACE)
target_include_directories(mbedtls_all SYSTEM INTERFACE "${MBEDTLS_INCLUDE_DIR}")
target_link_libraries(mbedtls_all INTERFACE "${MBEDTLS_LIBRARY}" "${MBEDX509_LIBRARY}" "${MBEDCRYPTO_LIBRARY}")

# SOIL: header SOIL/SOIL.h, library in /usr/lib.
find_path(SOIL_INCLUDE_DIR SOIL/SOIL.h REQUIRED)
find_library(SOIL_LIBRARY SOIL PATHS /usr/lib REQUIRED)
add_library(soil INTERFACE)
target_include_directories(soil SYSTEM INTERFACE "${SOIL_INCLUDE_DIR}")
target_link_libraries(soil INTERFACE "${SOIL_LIBRARY}" OpenGL::GL)

if(RKV_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(RKV_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
