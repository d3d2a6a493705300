#pragma once

#include <QGuiApplication>

namespace test {

/// Starts as much of Qt as a document needs, unless that has been done. It is for programs without widgets.
inline void startQtWithoutDisplay() {
    static char name[] = "kelvane", option[] = "-platform", platform[] = "minimal";
    static char* arguments[] = {name, option, platform};
    static int count = std::size(arguments);
    static const QGuiApplication application(count, arguments);
}

} // namespace test
