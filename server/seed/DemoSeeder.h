#pragma once

#include "db/PgConnection.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace lumivra::seed {

// One demo account as printed for the person trying the app.
struct DemoAccount {
    QString role;
    QString name;
    QString email;
    QString password;
};

// Fills an empty database with a small world to try every portal: one account
// per role (admin included), a class of three students with homework, a parent
// with a linked child, a school with members and seats, agents with ledger
// rows and a leaderboard, conversations and XP. Passwords are `password` when
// given (at least 8 characters), otherwise generated per account. Runs in one
// transaction; refuses a database that already has the demo accounts.
QCoro::Task<QList<DemoAccount>> seedDemo(db::PgConnection &connection, QString password = {});

} // namespace lumivra::seed
