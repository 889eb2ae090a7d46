#pragma once
// The saved layouts of the city's buildings.
class ListMapBuildingGUI {
public:
    // Stores the layout being edited.
    static void saveCurrentData();
    // Layouts stored since the start.
    static int saves;
};
