#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace lumivra {

class SupabaseClient;

// One request against a table of "/rest/v1", built step by step:
//
//   supabase().from("profiles").select().eq("id", uid).maybeSingle()
//   supabase().from("beliefs").insert(row).select().single()
//   supabase().from("vocab_words").update(values).eq("id", id).execute()
//   supabase().from("classes").remove().eq("id", id).execute()
//
// Ends with execute() (all rows), single() (exactly one row, else PostgrestError
// "PGRST116") or maybeSingle() (none gives nothing). Rows the caller may not
// see are simply absent. Failures throw PostgrestError; status 0 means no answer.
class PostgrestQuery final {
public:
    PostgrestQuery(SupabaseClient *client, QString table);

    // Columns to read, with embeds as PostgREST writes them ("*, classes(name)").
    // After insert/update/remove it asks for the written rows back.
    PostgrestQuery &select(const QString &columns = QStringLiteral("*"));
    // One row (an object) or many (an array of objects).
    PostgrestQuery &insert(const QJsonValue &rows);
    PostgrestQuery &update(const QJsonObject &values);
    PostgrestQuery &remove();

    PostgrestQuery &eq(const QString &column, const QJsonValue &value);
    // Not equal; a null value means "is not null".
    PostgrestQuery &neq(const QString &column, const QJsonValue &value);
    PostgrestQuery &in(const QString &column, const QJsonArray &values);
    PostgrestQuery &gt(const QString &column, const QJsonValue &value);
    PostgrestQuery &gte(const QString &column, const QJsonValue &value);
    PostgrestQuery &lt(const QString &column, const QJsonValue &value);
    PostgrestQuery &lte(const QString &column, const QJsonValue &value);
    PostgrestQuery &order(const QString &column, bool ascending = true, std::optional<bool> nullsFirst = {});
    PostgrestQuery &limit(int count);

    [[nodiscard]] QCoro::Task<QJsonArray> execute() const;
    [[nodiscard]] QCoro::Task<QJsonObject> single() const;
    [[nodiscard]] QCoro::Task<std::optional<QJsonObject>> maybeSingle() const;

    // The method, path and query string this request would send (for tests and debugging).
    [[nodiscard]] QByteArray method() const;
    [[nodiscard]] QString pathAndQuery() const;

    // A value as PostgREST filters write it.
    static QString filterValue(const QJsonValue &value);

private:
    enum class Kind { Select, Insert, Update, Delete };
    enum class Expect { Rows, Single, MaybeSingle };
    struct Answer {
        QJsonArray rows;
        std::optional<QJsonObject> row;
    };
    PostgrestQuery &filter(const QString &column, const QString &operation);
    static QCoro::Task<Answer> run(PostgrestQuery query, Expect expect);

    QPointer<SupabaseClient> m_client;
    QString m_table;
    Kind m_kind = Kind::Select;
    QString m_columns;
    bool m_returning = false;
    QJsonValue m_body;
    QList<QPair<QString, QString>> m_filters;
    QString m_order;
    int m_limit = -1;
};

} // namespace lumivra
