# Warnings, sanitizers and optimisation levels shared by every target.
add_compile_options(-Wall -Wextra)
add_compile_definitions(QT_DEPRECATED_WARNINGS)

# Qt's targets make every object position-independent (-fPIC), and under -fPIC GCC treats each global function as
# one a shared library loaded later could replace, so it inlines none of them into their callers. Everything of
# ours is linked statically into the executables, so nothing can replace them: let the optimiser inline them.
# (It changes no floating-point operation, only where the code of a call lies.)
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-fno-semantic-interposition>)

if(RKV_SANITIZE)
  set(RKV_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${RKV_SANITIZER_FLAGS})
  add_link_options(${RKV_SANITIZER_FLAGS})
  # The test build: a command's answer (CommandResult is [[nodiscard]]) that a caller drops does not compile.
  add_compile_options(-Werror=unused-result)
  # Sanitized builds stay usable for long simulations: light optimisation. Line tables are all the sanitizers'
  # reports need, at a fraction of the compile time of full debug information; RKV_FULL_DEBUG_INFO=ON gives the
  # full information for a debugger.
  option(RKV_FULL_DEBUG_INFO "Full debug information in the sanitized build" OFF)
  if(RKV_FULL_DEBUG_INFO)
    set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g" CACHE STRING "" FORCE)
  else()
    set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1" CACHE STRING "" FORCE)
  endif()
endif()

# The thread checker: a build of its own (it cannot be combined with AddressSanitizer), for the day's games played
# at once; tools/tsan.sh builds and runs it.
if(RKV_TSAN)
  if(RKV_SANITIZE)
    message(FATAL_ERROR "RKV_TSAN and RKV_SANITIZE exclude each other")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1" CACHE STRING "" FORCE)
endif()

# The precompiled Qt header: rkv_precompile_qt(<target>) builds one, rkv_precompile_qt(<target> REUSE_FROM <other>)
# uses the one of a target with the same compile flags.
function(rkv_precompile_qt target)
  cmake_parse_arguments(arg "" "REUSE_FROM" "" ${ARGN})
  if(arg_REUSE_FROM)
    # (CMake adds -Winvalid-pch: a header that the compiler cannot use is said, not silently parsed again.)
    target_precompile_headers(${target} REUSE_FROM ${arg_REUSE_FROM})
    return()
  endif()
  target_precompile_headers(${target} PRIVATE
    <QtCore/QString>
    <QtCore/QStringList>
    <QtCore/QList>
    <QtCore/QVector>
    <QtCore/QDate>
    <QtCore/QDateTime>
    <QtCore/QDataStream>
    <QtCore/QFile>
    <QtCore/QDir>
    <QtCore/QObject>)
endfunction()
