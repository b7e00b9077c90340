#pragma once
// Shared by the fuzz targets: input bytes as text, and the offscreen Qt application the
// widget and report targets need.

#include <QApplication>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

inline QString text(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

} // namespace fuzz
