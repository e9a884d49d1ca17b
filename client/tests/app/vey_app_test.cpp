#include "app/VeyApp.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(VeyApp, OpensAWindowTitledLumivra)
{
    lumivra::VeyApp root;
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    EXPECT_EQ(root.windowTitle(), QStringLiteral("Lumivra"));
    EXPECT_FALSE(root.grab().isNull());
}
