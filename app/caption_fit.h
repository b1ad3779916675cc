#pragma once

class QWidget;

// Widens `control` to its size hint when its caption does not fit the width it was given.
void WidenToCaption(QWidget& control);

// Widens `container` so that each of its child widgets ends at least `margin` pixels before its
// right edge; returns how many pixels it grew.
int WidenAroundChildren(QWidget& container, int margin);
