#include "GuiTestMain.h"

#include <ui/Application.h>

#include <numtext/FloatEnvironment.h>
#include <numtext/NumberText.h>

int RunWindowTest(int argc, char* argv[], const std::function<std::unique_ptr<QObject>()>& makeTest) {
    numtext::ResetFloatUnit();
    numtext::ReadDecimalSeparator();
    ui::TApplication application(argv[0]);
    const std::unique_ptr<QObject> test = makeTest();
    return QTest::qExec(test.get(), argc, argv);
}
