// main() of a window test: the program's start-up up to the application object,
// then the test object's slots instead of the event loop.
#pragma once

#include "Application.h"

#include <numtext/FloatEnvironment.h>
#include <numtext/NumberText.h>

#include <QTest>

#define ARDELVIK_GUI_TEST_MAIN(TestObject)               \
    int main(int argc, char* argv[]) {                   \
        numtext::ResetFloatUnit();                       \
        numtext::ReadDecimalSeparator();                 \
        TApplication application(argv[0]);              \
        TestObject test;                                 \
        return QTest::qExec(&test, argc, argv);          \
    }
