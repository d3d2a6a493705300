#pragma once

#include <QPainter>

/// The viewer's pictures. Each is a Drawing.
namespace viewer::picture {

void application(QPainter& painter);

void negative(QPainter& painter);
void mirror(QPainter& painter);
void flip(QPainter& painter);
void rotateClockwise(QPainter& painter);
void rotateCounterClockwise(QPainter& painter);
void histogram(QPainter& painter);
void arrowLeft(QPainter& painter);
void arrowRight(QPainter& painter);

void pointer(QPainter& painter);
void openHand(QPainter& painter);
void closedHand(QPainter& painter);
void zoom(QPainter& painter);
void magnifier(QPainter& painter);

void oneByOne(QPainter& painter);
void twoByTwo(QPainter& painter);
void fourByFour(QPainter& painter);
void printer(QPainter& painter);
void monitors(QPainter& painter);

void firstFrame(QPainter& painter);
void previousFrame(QPainter& painter);
void stop(QPainter& painter);
void play(QPainter& painter);
void nextFrame(QPainter& painter);
void lastFrame(QPainter& painter);

void eraser(QPainter& painter);
void letter(QPainter& painter);
void ruler(QPainter& painter);
void ellipse(QPainter& painter);
void rectangle(QPainter& painter);
void polygon(QPainter& painter);

/// The key that marks a selected image. Unlike the others it is 23 wide and 12 high, on black.
void selectionMarker(QPainter& painter);

} // namespace viewer::picture
