/*
 * Provides the hand and lens cursors, drawn anew at each call.
 */
#pragma once

#include <QCursor>

namespace viewer::cursors {

QCursor openHand();
QCursor closedHand();
QCursor zoom();
QCursor magnifier();

} // namespace viewer::cursors
