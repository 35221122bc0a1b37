#pragma once
// A chooser page as plain data for the page's tests: rows 35 units apart and "Dodaj mapke" at the bottom.

#include "menu/chooser_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Rows 35 units apart, each a label at x 10, an edit icon at 330 and a bin at 360, and "Dodaj mapke" at
// the bottom; icons are 24 x 24, labels 200 x 30.
inline ChooserRow rowAt(int i, const std::string& name)
{
    ChooserRow row;
    row.name = name;
    row.index = i;
    row.line = i;
    row.labelColour = sf::Color::Red;
    row.labelPosition = {10, 12 + 35.f * i};
    row.labelBounds = {10, 12 + 35.f * i, 200, 30};
    row.editBounds = {330, 15 + 35.f * i, 24, 24};
    row.binBounds = {360, 15 + 35.f * i, 24, 24};
    return row;
}

inline ChooserRows pageOf(const std::vector<std::string>& names)
{
    ChooserRows page;
    for (std::size_t i = 0; i < names.size(); ++i)
        page.rows.push_back(rowAt(static_cast<int>(i), names[i]));
    page.addMapPosition = {225, 962};
    page.addMapBounds = {225, 962, 150, 25};
    page.addMapIndex = static_cast<int>(names.size());
    return page;
}

// 27 rows fit above "Powrot" and "Dodaj mapke" in a menu window 1000 units high.
inline ChooserScroll scrolledTo(int firstRow, int rowCount)
{
    return ChooserScroll{rowCount, 27, firstRow};
}

class ChooserPage : public ::testing::Test {
protected:
    ChooserRows widgets = pageOf({"Polska", "Europa", "Swiat"});
    ChooserScroll scroll = scrolledTo(0, 3);

    static ChooserPointer holdingAt(float x, float y)
    {
        ChooserPointer pointer;
        pointer.designPoint = {x, y};
        pointer.leftHeld = true;
        pointer.widgetsMayAct = true;
        return pointer;
    }
};
