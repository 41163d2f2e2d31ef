#include "codecs/TPictureLimits.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every suite runs inside one QApplication on the offscreen platform, so widget, font and
// painting code behaves as in the programs without needing a display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    TPictureLimits::InstallQtAllocationLimit();
    return RUN_ALL_TESTS();
}
