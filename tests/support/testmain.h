#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

// Runs the program's tests under an application object of that class, which
// widgets need; the offscreen platform keeps them free of any display unless
// another platform is asked for.
template <typename Application>
int runTests(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
