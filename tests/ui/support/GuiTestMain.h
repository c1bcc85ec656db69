// main() of a window test: the program's start-up up to the application object,
// then the test object's slots instead of the event loop.
#pragma once

#include <QTest>

#include <functional>
#include <memory>

// Starts as the program does (floating-point unit, decimal separator, the
// application object), then runs the slots of the test object `makeTest` creates.
int RunWindowTest(int argc, char* argv[], const std::function<std::unique_ptr<QObject>()>& makeTest);

#define ARDELVIK_GUI_TEST_MAIN(TestObject)                                                  \
    int main(int argc, char* argv[]) {                                                      \
        return RunWindowTest(argc, argv, [] { return std::make_unique<TestObject>(); });    \
    }
