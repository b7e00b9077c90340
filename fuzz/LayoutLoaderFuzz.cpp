// The layout loader on any file: it loads or refuses with a LayoutError, in bounded time and
// memory (includes of includes included).
#include "fuzz/FuzzSupport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    fuzz::ensureApplication();
    // The input is the layout; a frame file beside it includes itself in two fragments, so
    // include chains are reachable.
    const QString path = dir.filePath(QStringLiteral("layout.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    QFile frame(dir.filePath(QStringLiteral("frame.xml")));
    if (!frame.exists() && frame.open(QIODevice::WriteOnly)) {
        frame.write("<frame><fragment name=\"a\"><include ref=\"frame.xml#b\"/><include ref=\"frame.xml#b\"/>"
                    "</fragment><fragment name=\"b\"><label name=\"l\" left=\"0\" top=\"0\" width=\"1\" "
                    "height=\"1\" text=\"x\"/></fragment></frame>");
        frame.close();
    }
    try {
        vorna::report::Report report(path);
    } catch (const vorna::report::ReportError &) {
    }
    return 0;
}
