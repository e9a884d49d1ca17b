#pragma once

// Phoenix frames a benchmark's realtime subscribers send.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace lumivra::bench {

// Joins `topic` for the changes of public.`table` matching `filter` ("column=eq.value"), as the holder of `token`.
inline QString joinFrame(const QString &topic, const QString &table, const QString &event, const QString &filter,
                         const QByteArray &token)
{
    const QJsonObject change{{QStringLiteral("event"), event},
                             {QStringLiteral("schema"), QStringLiteral("public")},
                             {QStringLiteral("table"), table},
                             {QStringLiteral("filter"), filter}};
    const QJsonObject frame{
        {QStringLiteral("topic"), QStringLiteral("realtime:") + topic},
        {QStringLiteral("event"), QStringLiteral("phx_join")},
        {QStringLiteral("payload"),
         QJsonObject{{QStringLiteral("config"), QJsonObject{{QStringLiteral("postgres_changes"), QJsonArray{change}}}},
                     {QStringLiteral("access_token"), QString::fromUtf8(token)}}},
        {QStringLiteral("ref"), QStringLiteral("1")},
        {QStringLiteral("join_ref"), QStringLiteral("1")}};
    return QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
}

// Keeps a socket from being dropped as silent.
inline QString heartbeatFrame(int ref)
{
    return QStringLiteral(R"({"topic":"phoenix","event":"heartbeat","payload":{},"ref":"%1"})").arg(ref);
}

} // namespace lumivra::bench
