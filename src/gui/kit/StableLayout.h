#pragma once
#include <initializer_list>

class QComboBox;
class QWidget;

namespace morvik {

// The widgets keep their place in their layout while hidden, so showing or hiding one (a chart awaiting a
// valid input, a row a distribution has no use for) never moves the window's other controls.
void KeepPlaceWhenHidden(std::initializer_list<QWidget*> widgets);

// The lists keep the width of their longest item, whatever the row around them. Call it after their items are
// written: a list caches its least size from the items it had when first asked (empty ones, before the caption
// set), and a crowded row would then cut it to its arrow.
void KeepWidthOfItems(std::initializer_list<QComboBox*> lists);

}  // namespace morvik
