#pragma once
#include <QObject>

#include "core/common/KeyFilter.h"

namespace morvik {

// The key filter of every numeric entry field: the keys of its key set pass ("," typed as ".", "e" as "E"),
// editing, navigation and control keys pass, every other character is discarded with a beep.
class NumericKeyFilter : public QObject {
    Q_OBJECT
public:
    NumericKeyFilter(KeySet keys, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeySet keys_;
};

// Whether `event` is Enter or Return pressed, which moves an entry field's user on to the next control.
bool IsEnterKey(const QEvent* event);
// Whether `event` is the focus leaving an entry field for another control of its window; switching to another
// program or opening a menu is not leaving the field.
bool IsFieldLeft(const QEvent* event);

}  // namespace morvik
