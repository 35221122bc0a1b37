#include "menu/chooser_pointer.h"

#include "quiz/hit_test.h"

ChooserPointer chooserPointer(ChooserGate& gate, const InputSnapshot& menuInput, bool menuShown)
{
    if (!menuInput.leftButton)
        gate.leftReleasedSinceRunStart = true;
    ChooserPointer pointer;
    pointer.designPoint = toMenuDesign(menuInput.mouse);
    pointer.leftHeld = menuInput.leftButton;
    pointer.widgetsMayAct = menuShown && menuInput.hasFocus && gate.leftReleasedSinceRunStart;
    return pointer;
}

bool pointerHolds(const ChooserPointer& pointer, const sf::FloatRect& bounds)
{
    return pointer.widgetsMayAct && pointer.leftHeld && bounds.contains(pointer.designPoint);
}
