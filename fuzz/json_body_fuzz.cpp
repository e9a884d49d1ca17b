// JSON bodies as every area reads them: what parses must survive a round trip
// unchanged, and the Prefer header read alongside must never fail.
#include "rest/Prefer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::NoError && !document.isNull()) {
        const QByteArray compact = document.toJson(QJsonDocument::Compact);
        QJsonParseError again{};
        if (QJsonDocument::fromJson(compact, &again) != document || again.error != QJsonParseError::NoError) {
            std::abort();
        }
        if (document.isObject()) {
            (void)document.object().keys();
        } else {
            for (const QJsonValue &value : document.array()) {
                (void)value.toObject().keys();
            }
        }
    }
    (void)lumivra::rest::Prefer::parse(body);
    return 0;
}
