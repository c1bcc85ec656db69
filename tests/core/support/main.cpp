#include <numtext/FloatEnvironment.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    numtext::ResetFloatUnit();  // as the program does before anything else
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
