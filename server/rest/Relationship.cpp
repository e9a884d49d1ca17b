/*
 * Resolves an embedded name in a select to exactly one foreign key between the source table and
 * another table. The key may be forward, sitting on the source and many-to-one, or reverse,
 * sitting on the other table and pointing at the source. Hints are split into a join kind and at
 * most one disambiguating hint. No candidate raises PGRST200 with status 400, several raise
 * PGRST201 with status 300 and a list of options, and a single one becomes a Relationship whose
 * join pairs always put the source column first.
 */
#include "rest/Relationship.h"

#include "rest/RestError.h"

#include <QJsonArray>
#include <QJsonObject>

namespace lumivra::rest {

namespace {

struct Candidate {
    // Points into schema.foreignKeys, so it is only valid while that schema lives.
    const ForeignKey *key;
    bool forward; // the key sits on the source table
};

bool isSingleColumn(const QStringList &columns, const QString &name)
{
    return columns.size() == 1 && columns.first() == name;
}

bool matchesHint(const Candidate &candidate, const QString &hint)
{
    const ForeignKey &key = *candidate.key;
    // A hint matches a key by its name, or by the column or referenced column of a single-column
    // key.
    return hint == key.name || isSingleColumn(key.columns, hint) || isSingleColumn(key.referencedColumns, hint);
}

QString describe(const Candidate &candidate)
{
    const ForeignKey &key = *candidate.key;
    return QStringLiteral("%1 using %2(%3) and %4(%5)")
        .arg(key.name, key.table, key.columns.join(QStringLiteral(", ")), key.referencedTable,
             key.referencedColumns.join(QStringLiteral(", ")));
}

} // namespace

Relationship Relationship::resolve(const Schema &schema, const QString &source, const QString &name,
                                   const QStringList &hints)
{
    bool inner = false;
    QString hint;
    // The last of inner or left wins; ["inner", "fk_author"] gives an inner join hinted by
    // fk_author, while two non-join hints throw.
    for (const QString &value : hints) {
        if (value == QLatin1String("inner") || value == QLatin1String("left")) {
            inner = value == QLatin1String("inner");
        } else if (hint.isEmpty()) {
            hint = value;
        } else {
            throw RestError::parse(QStringLiteral("failed to parse select parameter"),
                                   QStringLiteral("only one relationship hint may be given for '%1'").arg(name));
        }
    }

    std::vector<Candidate> candidates;
    for (const ForeignKey &key : schema.foreignKeys) {
        // Forward keys match the referenced table's name, the key's name or their single local
        // column, so "author_id" can embed through a key on author_id. A self-referencing key
        // embedded by the source's own name matches both ways and stays ambiguous unless hinted.
        if (key.table == source
            && (name == key.referencedTable || name == key.name || isSingleColumn(key.columns, name))) {
            candidates.push_back(Candidate{&key, true});
        }
        if (key.referencedTable == source && (name == key.table || name == key.name)) {
            candidates.push_back(Candidate{&key, false});
        }
    }
    if (!hint.isEmpty()) {
        std::erase_if(candidates, [&hint](const Candidate &candidate) { return !matchesHint(candidate, hint); });
    }
    if (candidates.empty()) {
        const QString details = hint.isEmpty()
            ? QStringLiteral("Searched for a foreign key relationship between '%1' and '%2' in the schema "
                             "'public', but no matches were found.").arg(source, name)
            : QStringLiteral("Searched for a foreign key relationship between '%1' and '%2' using the hint "
                             "'%3' in the schema 'public', but no matches were found.").arg(source, name, hint);
        throw RestError(400, QStringLiteral("PGRST200"),
                        QStringLiteral("Could not find a relationship between '%1' and '%2' in the schema cache")
                            .arg(source, name),
                        details);
    }
    if (candidates.size() > 1) {
        QJsonArray details;
        QStringList options;
        for (const Candidate &candidate : candidates) {
            const ForeignKey &key = *candidate.key;
            const QString target = candidate.forward ? key.referencedTable : key.table;
            details.append(QJsonObject{
                {QStringLiteral("cardinality"), candidate.forward ? QStringLiteral("many-to-one")
                                                                  : QStringLiteral("one-to-many")},
                {QStringLiteral("embedding"), QStringLiteral("%1 with %2").arg(source, target)},
                {QStringLiteral("relationship"), describe(candidate)}});
            // Each option is written as name!key so the client can resend it as a hint.
            options.append(QStringLiteral("'%1!%2'").arg(name, key.name));
        }
        throw RestError(300, QStringLiteral("PGRST201"),
                        QStringLiteral("Could not embed because more than one relationship was found for '%1' and '%2'")
                            .arg(source, name),
                        details,
                        QStringLiteral("Try changing '%1' to one of the following: %2. Find the desired relationship "
                                       "in the 'details' key.")
                            .arg(name, options.join(QStringLiteral(", "))));
    }

    // Exactly one candidate remains at this point.
    const Candidate &chosen = candidates.front();
    const ForeignKey &key = *chosen.key;
    Relationship relationship;
    relationship.inner = inner;
    if (chosen.forward) {
        relationship.target = key.referencedTable;
        relationship.toOne = true;
        for (qsizetype i = 0; i < key.columns.size(); ++i) {
            // The join pairs are (source column, target column); if the referenced list is
            // shorter, value(i) gives an empty string.
            relationship.joins.emplace_back(key.columns.at(i), key.referencedColumns.value(i));
        }
    } else {
        relationship.target = key.table;
        const Table *target = schema.table(key.table);
        // A reverse key is to-one only when the target table has a unique key on exactly the
        // referencing columns, such as a unique user_id on a profile table; a target missing from
        // the schema counts as to-many.
        relationship.toOne = target != nullptr && target->hasUniqueKey(key.columns);
        for (qsizetype i = 0; i < key.columns.size(); ++i) {
            // The pairs are swapped so that the source side, here the referenced column, comes
            // first as it does for forward keys.
            relationship.joins.emplace_back(key.referencedColumns.value(i), key.columns.at(i));
        }
    }
    return relationship;
}

} // namespace lumivra::rest
