/*
 * Creates the chart option controls under a parent, moves their state to and from the settings
 * file, and wires their signals to a window's redraw. MakeChartOptions must run first, because
 * ReadKeys, WriteKeys, Connect and ApplyLanguage all work through the pointers it fills. Marks
 * reads the controls back as one ChartMarks value for drawing.
 */
#include "gui/kit/ChartOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <array>
#include <string>

#include "core/localization/MainWindowTexts.h"
#include "gui/kit/Named.h"
#include "gui/kit/QtText.h"
#include "gui/kit/StableLayout.h"

namespace morvik {

ChartMarks ChartOptions::Marks() const
{
    // MarkStyleOfItem turns the list index into a style. The angle and the tick are read as they
    // stand, so the result always matches what the window shows.
    return {MarkStyleOfItem(CBMarks->currentIndex()), SpinEdAngle->value(), CheckBox1->isChecked()};
}

Colour ChartOptions::ReadKeys(const SettingsFile& settings, Form form) const
{
    const ChartWindowSettings chart = ReadChartWindowSettings(settings, form);
    CBMarks->setCurrentIndex(chart.CBMarksItemIndex);
    // Signals are blocked only around the angle, because its valueChanged handler from Connect
    // would untick CheckBox1. A change of the marks index can still redraw, but only while the box
    // is ticked.
    SpinEdAngle->blockSignals(true);
    SpinEdAngle->setValue(chart.SpinEdAngleValue);
    SpinEdAngle->blockSignals(false);
    return chart.chartBackground;
}

void ChartOptions::WriteKeys(SettingsFile& settings, Form form, Colour chartBackground) const
{
    WriteChartWindowSettings(settings, form, {chartBackground, CBMarks->currentIndex(), SpinEdAngle->value()});
}

void ChartOptions::Connect(QObject* context, const std::function<void()>& redisplay, bool& index1,
                           const std::function<void(bool index1)>& announce) const
{
    // Ticking and unticking both redraw; the lambda ignores the bool the signal carries.
    QObject::connect(CheckBox1, &QCheckBox::toggled, context, [redisplay] { redisplay(); });
    QObject::connect(CBMarks, &QComboBox::currentIndexChanged, context, [box = CheckBox1, redisplay] {
        if (box->isChecked()) redisplay();
    });
    // Unticking a ticked box fires the toggled handler above, so a new angle redraws the chart
    // without marks.
    QObject::connect(SpinEdAngle, &QSpinBox::valueChanged, context, [box = CheckBox1] { box->setChecked(false); });
    QObject::connect(CBValInd, &QComboBox::activated, context, [&index1, announce, redisplay](int index) {
        // Item 1 sets index1 false and any other item sets it true. For example, choosing item 1
        // announces false and then redraws.
        index1 = index != 1;
        announce(index1);
        redisplay();
    });
}

void ChartOptions::ApplyLanguage(Language language) const
{
    const std::array<std::string, 2> items = CBValIndItems(language);
    // Only the two items that MakeChartOptions created are retitled, so the count of two must
    // match on both sides.
    for (int item = 0; item < 2; ++item) CBValInd->setItemText(item, ToQString(items[static_cast<size_t>(item)]));
    KeepWidthOfItems({CBValInd, CBMarks});
}

ChartOptions MakeChartOptions(QWidget* parent)
{
    ChartOptions options;
    options.CBMarks = Named(new QComboBox(parent), "CBMarks");
    for (const std::string& item : CBMarksItems()) options.CBMarks->addItem(ToQString(item));
    options.SpinEdAngle = Named(new QSpinBox(parent), "SpinEdAngle");
    // The angle is limited to 0..360 and starts at 90 until ReadKeys puts a stored value back.
    options.SpinEdAngle->setRange(0, 360);
    options.SpinEdAngle->setValue(90);
    options.Label1 = Named(new QLabel(parent), "Label1");
    options.Label2 = Named(new QLabel(parent), "Label2");
    options.CheckBox1 = Named(new QCheckBox(parent), "CheckBox1");
    options.CBValInd = Named(new QComboBox(parent), "CBValInd");
    // Two empty items are added here so that ApplyLanguage only has to set their texts.
    options.CBValInd->addItems({QString(), QString()});
    return options;
}

}  // namespace morvik
