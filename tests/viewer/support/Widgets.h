#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>

#include <ostream>

namespace test {

/// The push button, radio button or toolbar button with this text, mnemonic aside. Throws if there is none.
QAbstractButton& button(const QWidget& window, const QString& text);

/// The edit, on its own or in a combo box, that a label with this text belongs to. Throws if there is none.
QLineEdit& field(const QWidget& window, const QString& label);

/// The pixels that the widget has on the screen, once pending events are through. Unlike grab(), this paints
/// nothing anew, and so it shows a repaint that was forgotten.
QImage screenshot(const QWidget& widget);

/// Clicks the button with this text.
void press(const QWidget& window, const QString& text);

/// Chooses the menu item with this text, mnemonic aside.
void choose(const QWidget& window, const QString& text);

/// Moves the mouse with a button held.
void moveMouse(QWidget& widget, Qt::MouseButton held, QPoint to);

/// Presses, moves and releases.
void drag(QWidget& widget, Qt::MouseButton held, QPoint from, QPoint to);

} // namespace test

// These let GoogleTest print Qt's values.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QPoint& point, std::ostream* out);
void PrintTo(const QSize& size, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);
