#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>

// One application object for the window tests, on the offscreen platform unless told otherwise.
int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
