# Warnings, sanitizers and optimisation levels shared by every target.
add_compile_options(-Wall -Wextra)
add_compile_definitions(QT_DEPRECATED_WARNINGS)

if(RKV_SANITIZE)
  set(RKV_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${RKV_SANITIZER_FLAGS})
  add_link_options(${RKV_SANITIZER_FLAGS})
  # Sanitized builds stay usable for long simulations: light optimisation, full debug info.
  set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g" CACHE STRING "" FORCE)
endif()

# Precompiled Qt headers shared by the program's libraries and test binaries.
function(rkv_precompile_qt target)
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
