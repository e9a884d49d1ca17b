/*
 * Resolves a function call by argument names against the schema's overloads and builds one SQL
 * statement for it. fits keeps the overloads the given names can call, and exactly one must
 * remain. The values travel as one bound JSON parameter that json_to_record unpacks into columns
 * typed from the catalog. The chosen function is then called with named notation. Each statement
 * selects JSON text and a row count, which run reads as a body.
 */
#include "rest/RpcStatement.h"

#include "rest/RestError.h"
#include "rest/SqlText.h"

#include <QSet>

namespace lumivra::rest {

namespace {

// f(a, b default 1) fits [a] and [a, b], but not [b], where a is missing, or [a, c], where c is
// unknown.
bool fits(const Function &function, const QStringList &names)
{
    QSet<QString> declared;
    for (const FunctionArg &arg : function.args) {
        if (arg.name.isEmpty()) {
            return false; // unnamed arguments cannot be passed by name
        }
        declared.insert(arg.name);
        if (!arg.hasDefault && !names.contains(arg.name)) {
            return false;
        }
    }
    for (const QString &name : names) {
        if (!declared.contains(name)) {
            return false;
        }
    }
    return true;
}

} // namespace

RpcCall buildRpc(const Schema &schema, const QString &name, const QStringList &argumentNames,
                 const QByteArray &argumentsJson)
{
    std::vector<const Function *> matches;
    const auto overloads = schema.functions.constFind(name);
    if (overloads != schema.functions.constEnd()) {
        for (const Function &function : *overloads) {
            if (fits(function, argumentNames)) {
                matches.push_back(&function);
            }
        }
    }
    // An unknown function name and an argument mismatch give the same 404.
    if (matches.empty()) {
        // Names are sorted so the message does not depend on the order of the request.
        QStringList sorted = argumentNames;
        sorted.sort();
        throw RestError(404, QStringLiteral("PGRST202"),
                        QStringLiteral("Could not find the function public.%1(%2) in the schema cache")
                            .arg(name, sorted.join(QStringLiteral(", "))),
                        QStringLiteral("Searched for the function public.%1 with parameters %2 or with a single "
                                       "unnamed json/jsonb parameter, but no matches were found in the schema cache.")
                            .arg(name, sorted.join(QStringLiteral(", "))));
    }
    // Overloads that differ only in defaulted parameters can both fit, which gives 300.
    if (matches.size() > 1) {
        throw RestError(300, QStringLiteral("PGRST203"),
                        QStringLiteral("Could not choose the best candidate function between several overloads of "
                                       "public.%1")
                            .arg(name),
                        QJsonValue::Null,
                        QStringLiteral("Try renaming the parameters or the function itself in the database so "
                                       "function overloading can be resolved"));
    }
    const Function &function = *matches.front();
    SqlText sql;
    QByteArrayList arguments;
    QByteArrayList recordColumns;
    for (const FunctionArg &arg : function.args) {
        // fits ensures only parameters with defaults are left out here.
        if (!argumentNames.contains(arg.name)) {
            continue; // its default applies
        }
        const QByteArray quoted = quoteIdent(arg.name);
        // Each given argument reads the record column of the same name: a := "_a".a.
        arguments.append(quoted + " := \"_a\"." + quoted);
        // Type names come from the catalog (format_type), never from the request.
        recordColumns.append(quoted + ' ' + arg.type.toUtf8());
    }
    const QByteArray call = qualified(function.name) + '(' + arguments.join(", ") + ')';
    QByteArray from;
    // Without arguments there is no FROM clause and nothing is bound.
    if (!recordColumns.isEmpty()) {
        from = " from json_to_record(" + sql.bind(argumentsJson) + "::json) as \"_a\"(" + recordColumns.join(", ") + ")";
    }
    RpcCall rpc;
    rpc.returnsSet = function.returnsSet;
    rpc.returnsVoid = function.returnsVoid;
    QByteArray text;
    if (function.returnsVoid) {
        // The value (an empty text) is dropped; the call must run, so it stays in the select list.
        text = "select (" + call + ")::text, 1::bigint" + from;
    } else if (function.returnsSet) {
        // All rows are aggregated into one JSON array, '[]' when there are none, and count(*)
        // counts them. With arguments, the call is joined laterally to the record so it can read
        // the record's columns.
        text = "select coalesce(json_agg(\"_f\"), '[]')::text, count(*)"
            + (from.isEmpty() ? QByteArray(" from ") : from + ", lateral ") + call + " as \"_f\"";
    } else {
        // A scalar or row result is converted with to_json and counted as one row.
        text = "select to_json(" + call + ")::text, 1::bigint" + from;
    }
    // true marks that the statement returns a body.
    rpc.statement = Statement{std::move(text), std::move(sql.params), true};
    return rpc;
}

} // namespace lumivra::rest
