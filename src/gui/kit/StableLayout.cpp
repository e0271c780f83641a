/*
 * Changes size policies so that hidden widgets keep their space. Also fixes each combo box's least
 * width from its widest item text, measured in the list's font and grown by the style's combo-box
 * frame and arrow.
 */
#include "gui/kit/StableLayout.h"

#include <QComboBox>
#include <QSizePolicy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <algorithm>

namespace morvik {

void KeepPlaceWhenHidden(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
}

void KeepWidthOfItems(std::initializer_list<QComboBox*> lists)
{
    for (QComboBox* list : lists) {
        int widest = 0;
        for (int item = 0; item < list->count(); ++item) {
            widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(item)));
        }
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QSize contents(widest, list->fontMetrics().height());
        // sizeFromContents adds the style's frame, margins and arrow to the text size.
        list->setMinimumWidth(list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, list).width());
    }
}

}  // namespace morvik
