// Storage object names: whatever is accepted is canonical (normalising it again
// changes nothing) and can never leave the bucket's folder.
#include "storage/ObjectName.h"

#include <QStringList>

#include <cstdlib>

using namespace lumivra::storage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString raw = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)isValidBucketId(raw);
    QString reason;
    const std::optional<QString> name = normaliseObjectName(raw, &reason);
    if (!name) {
        return 0;
    }
    if (name->isEmpty() || name->startsWith(QLatin1Char('/')) || name->endsWith(QLatin1Char('/'))
        || name->contains(QLatin1Char('\\')) || name->contains(QChar(0)) || name->contains(QLatin1String("//"))) {
        std::abort();
    }
    for (const QString &segment : name->split(QLatin1Char('/'))) {
        if (segment == QLatin1String(".") || segment == QLatin1String("..")) {
            std::abort();
        }
    }
    if (normaliseObjectName(*name) != name) {
        std::abort();
    }
    return 0;
}
