#pragma once

#include <QWidget>

namespace orvo::frame {

// One row of a proportional layout: each set property is the reference size divided by its divisor
// (Left and Width from the width, Top and Height from the height); 0 leaves the property alone.
struct LayoutRow {
    const char* control;
    double left;
    double width;
    double top;
    double height;
    bool heightBeforeTop = false;
};

// The main window's table, in the order it is applied.
const std::vector<LayoutRow>& mainWindowLayout();

// Room the table leaves too small for the captions' longest texts: the progress caption (Label1)
// takes its frame's width and the height down to the bar, so the row counter shows whole; the count
// caption (lblCount) sizes itself to the room up to the window's edge.
void giveCaptionsRoom(QWidget* window);

// Puts the main window's top at (screen height - its height - extraHeight) / 2; its left edge stays.
void centreVertically(QWidget& window, int extraHeight = 0);

// Applies rows to the named children of window, reading the reference size from the child named
// reference afresh for every property. An unknown control ends the layout early; rows applied stay.
void applyLayout(QWidget* window, const char* reference, const std::vector<LayoutRow>& rows);

} // namespace orvo::frame
