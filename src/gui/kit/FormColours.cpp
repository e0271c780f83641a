/*
 * Applies the saved colour slots to windows through their palettes. SetPaletteRole is the only
 * place here where a colour reaches a widget. PaintFormColours looks up which named controls of a
 * form take which slot and paints each one through SetPaletteRole. ShowInMainWindowColours colours
 * a plain listing window the same way and then brings it to the front.
 */
#include "gui/kit/FormColours.h"

#include <QApplication>
#include <QWidget>

#include "core/shell/ColourSlots.h"
#include "gui/chart/ChartColour.h"

namespace morvik {
namespace {

void PaintNamed(QWidget* window, std::span<const char* const> names, std::initializer_list<QPalette::ColorRole> roles,
                Colour colour)
{
    for (const char* name : names) {
        // findChild searches all descendants by objectName; a name that is not found yields null,
        // which SetPaletteRole ignores.
        auto* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
        for (const QPalette::ColorRole role : roles) SetPaletteRole(widget, role, colour);
    }
}

}  // namespace

void SetPaletteRole(QWidget* widget, QPalette::ColorRole role, Colour colour)
{
    if (!widget) return;
    const bool system = IsSystemColour(colour);
    QPalette palette = widget->palette();
    // For a system colour, the application palette for this widget's class is used, so the desktop
    // theme shows through.
    palette.setColor(role, system ? QApplication::palette(widget).color(role) : ToQColor(colour));
    widget->setPalette(palette);
    // Only the Window role fills the background, and only for a chosen colour; with a system
    // colour autofill is turned off, so the style paints the background.
    if (role == QPalette::Window) widget->setAutoFillBackground(!system);
}

void ShowInMainWindowColours(QWidget* window, QWidget* table, const MainWindowColours& colours)
{
    SetPaletteRole(window, QPalette::Window, colours.windowBackground);
    SetPaletteRole(table, QPalette::Text, colours.panelText);
    window->show();
    window->raise();
    window->activateWindow();
}

void PaintFormColours(QWidget* window, Form form, const MainWindowColours& colours)
{
    const FormColouredControls& controls = ColouredControls(form);
    if (controls.background) SetPaletteRole(window, QPalette::Window, colours.windowBackground);
    // A label draws its text in WindowText, a table or list in Text: a control takes both.
    PaintNamed(window, controls.tableTexts, {QPalette::WindowText, QPalette::Text}, colours.panelText);
    PaintNamed(window, controls.editBackgrounds, {QPalette::Base}, colours.multipleBackground);
    PaintNamed(window, controls.editTexts, {QPalette::Text}, colours.multipleText);
    PaintNamed(window, controls.panelTexts, {QPalette::WindowText, QPalette::Text}, colours.queryLabels);
    // The chart controls are painted only when FormChartBackground gives this form a chart colour.
    if (const std::optional<Colour> chart = FormChartBackground(colours, form)) {
        PaintNamed(window, controls.chartControls, {QPalette::Base}, *chart);
    }
}

}  // namespace morvik
