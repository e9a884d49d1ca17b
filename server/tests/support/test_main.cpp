#include <QCoreApplication>

#include <gtest/gtest.h>

// Server tests need an event loop for sockets and coroutines.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
