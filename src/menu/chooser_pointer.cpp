#include "menu/chooser_pointer.h"

#include "shared/hit_test.h"

ChooserPointer chooserPointer(ChooserGate& gate, const InputSnapshot& menuInput, sf::Vector2f menuScale, bool menuShown,
                              bool dialogOpen)
{
    if (dialogOpen)
        gate.leftReleasedSinceRunStart = false;
    else if (!menuInput.leftButton)
        gate.leftReleasedSinceRunStart = true;
    ChooserPointer pointer;
    pointer.designPoint = toDesign(menuInput.mouse, menuScale);
    pointer.leftHeld = menuInput.leftButton;
    pointer.widgetsMayAct = menuShown && menuInput.hasFocus && gate.leftReleasedSinceRunStart;
    return pointer;
}

bool pointerHolds(const ChooserPointer& pointer, const sf::FloatRect& bounds)
{
    return pointer.widgetsMayAct && pointer.leftHeld && bounds.contains(pointer.designPoint);
}
