#pragma once

#include <QByteArray>
#include <QString>

namespace lumivra::testing {

// A fresh, empty database in the cluster that the test command started
// (LUMIVRA_TEST_DATABASE_URL names a superuser connection to it). Dropped
// again when the object goes away.
class TestDatabase final {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    [[nodiscard]] const QByteArray &url() const { return m_url; }
    [[nodiscard]] const QString &name() const { return m_name; }

    // Runs SQL as the superuser (set-up and inspection only); fails the test on error.
    void exec(const QByteArray &sql) const;
    // First column of the first row, as text ("" for none).
    [[nodiscard]] QString scalar(const QByteArray &sql) const;

    // The superuser URL of the cluster (without a database name change).
    static QByteArray adminUrl();

private:
    QString m_name;
    QByteArray m_url;
};

} // namespace lumivra::testing
