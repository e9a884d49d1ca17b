/*
 * Sets up a signed-in student ("student-1") on a fake HTTP backend for student home tests. SetUp
 * starts a server that answers the token path with a session for that student and the logout path
 * with 204. The beliefs path gets whatever `beliefsAnswer` holds when the request arrives, and
 * every other path gets an empty JSON array. A test calls `signIn`, may set `beliefsAnswer`, then
 * calls `openStudentHomeRoute`, which activates the test-run provider before navigating and waits
 * for the router to settle. The dialog helpers find the visible dialogs, and TearDown closes them
 * before the base teardown and drops the server last.
 */
#pragma once

#include "support/ClientFixture.h"
#include "support/FakeBackend.h"

#include "core/auth/AuthProviders.h"
#include "core/router/RouterProvider.h"
#include "core/supabase/Supabase.h"
#include "features/shared/subscription/TierGateDialog.h"

#include "CoroSync.h"

#include <QApplication>
#include <QDialog>

#include <memory>

namespace lumivra::testing {

// A signed-in student ("student-1") on a small fake backend whose "beliefs"
// answer a test sets, visiting as a test run so that the router's rules stand aside.
class StudentHomeFixture : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        // The handler captures `this` and reads `beliefsAnswer` on each request, so a test may
        // change that answer at any time before the beliefs request is made.
        server = std::make_unique<FakeHttpServer>([this](const FakeRequest &request) {
            if (request.path() == QLatin1String("/auth/v1/token")) {
                return FakeResponse::json(200, sessionJson(QStringLiteral("student-1")));
            }
            if (request.path() == QLatin1String("/auth/v1/logout")) {
                return FakeResponse::json(204, QByteArray());
            }
            if (request.path() == QLatin1String("/rest/v1/beliefs")) {
                return beliefsAnswer;
            }
            return FakeResponse::json(200, "[]");
        });
        connectTo(server->url());
    }

    // Open dialogs are closed first, then the base fixture is torn down, and the fake server goes
    // last.
    void TearDown() override
    {
        closeDialogs();
        ClientFixture::TearDown();
        server.reset();
    }

    void signIn()
    {
        runSync(supabase().auth().signInWithPassword(QStringLiteral("s@example.com"), QStringLiteral("pw-123456")));
    }

    // Opens "/student" as the router's current page.
    static bool openStudentHomeRoute()
    {
        testRunActiveProvider().activate();
        routerProvider().go(QStringLiteral("/student"));
        return settle();
    }

    static bool settle()
    {
        return waitUntil([] { return !routerProvider().isNavigating(); });
    }

    // The first pass takes visible top-level dialogs and the second adds visible dialogs found
    // among all widgets. The `contains` check keeps a dialog from being listed twice.
    static QList<QDialog *> openDialogs()
    {
        QList<QDialog *> found;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible()) {
                found.append(dialog);
            }
        }
        for (QWidget *widget : QApplication::allWidgets()) {
            if (auto *dialog = qobject_cast<QDialog *>(widget);
                dialog && dialog->isVisible() && !found.contains(dialog)) {
                found.append(dialog);
            }
        }
        return found;
    }

    template <typename T>
    static QList<T *> openDialogsOf()
    {
        QList<T *> found;
        for (QDialog *dialog : openDialogs()) {
            if (auto *typed = qobject_cast<T *>(dialog)) {
                found.append(typed);
            }
        }
        return found;
    }

    static void closeDialogs()
    {
        for (QDialog *dialog : openDialogs()) {
            dialog->close();
        }
    }

    // Builds the profile the fake backend's signed-in student stands for, with only tier and XP
    // varying between tests.
    static Profile student(SubscriptionTier tier, int xp = 0)
    {
        Profile profile;
        profile.id = QStringLiteral("student-1");
        profile.displayName = QStringLiteral("Thandi");
        profile.uniqueCode = QStringLiteral("KXWZ2345");
        profile.tier = tier;
        profile.xpTotal = xp;
        return profile;
    }

    std::unique_ptr<FakeHttpServer> server;
    FakeResponse beliefsAnswer = FakeResponse::json(200, "[]");
};

} // namespace lumivra::testing
