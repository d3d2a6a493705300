/*
 * Lets tests drive widgets by their visible text and read back what was painted. A search through
 * a window's children finds the control, and synthetic mouse events or a direct trigger then work
 * it. The PrintTo functions make Qt values readable in failure messages.
 */
#include "tests/viewer/support/Widgets.h"

#include <QBackingStore>
#include <QLabel>
#include <QTest>

#include <stdexcept>

namespace test {
namespace {

template <class Control>
Control& labelled(const QWidget& window, const QString& text) {
    // The first match wins, at any depth below the window. The text is a copy, so removing the
    // ampersands leaves the control as it is: "&Open" is found as "Open".
    for (Control* control : window.findChildren<Control*>())
        if (control->text().remove('&') == text)
            return *control;
    throw std::runtime_error("nothing is labelled " + text.toStdString());
}

} // namespace

QAbstractButton& button(const QWidget& window, const QString& text) {
    return labelled<QAbstractButton>(window, text);
}

QLineEdit& field(const QWidget& window, const QString& label) {
    // The label must have a buddy. If that is a combo box, the cast gives null and the edit is
    // looked up among its children.
    QWidget* control = labelled<QLabel>(window, label).buddy();
    auto* edit = qobject_cast<QLineEdit*>(control);
    return edit ? *edit : *control->findChild<QLineEdit*>();
}

QImage screenshot(const QWidget& widget) {
    // Pending repaints must reach the backing store before its pixels are read.
    QCoreApplication::processEvents();
    // The cast throws if the platform does not paint into a QImage.
    const auto& window = dynamic_cast<const QImage&>(*widget.backingStore()->paintDevice());
    return window.copy({widget.mapTo(widget.window(), QPoint()), widget.size()});
}

void press(const QWidget& window, const QString& text) {
    // Near the left end, since a radio button does not answer beyond its text.
    QAbstractButton& target = button(window, text);
    QTest::mouseClick(&target, Qt::LeftButton, {}, {target.height() / 2, target.height() / 2});
}

void choose(const QWidget& window, const QString& text) {
    labelled<QAction>(window, text).trigger();
}

void moveMouse(QWidget& widget, Qt::MouseButton held, QPoint to) {
    // A move has no button of its own; the held one goes into the button state, which is what the
    // receiver checks during a drag.
    QMouseEvent move(QEvent::MouseMove, to, widget.mapToGlobal(to), Qt::NoButton, held, {});
    QApplication::sendEvent(&widget, &move);
}

void drag(QWidget& widget, Qt::MouseButton held, QPoint from, QPoint to) {
    QTest::mousePress(&widget, held, {}, from);
    moveMouse(widget, held, to);
    QTest::mouseRelease(&widget, held, {}, to);
}

} // namespace test

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

void PrintTo(const QRect& rect, std::ostream* out) {
    // Prints, for example, "30 x 20 at (5, 7)".
    PrintTo(rect.size(), out);
    *out << " at ";
    PrintTo(rect.topLeft(), out);
}
